#include "lookup/ProgramRun.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <fstream>

#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "widgets/Application.h"

namespace spravka::test {

ProgramRun::ProgramRun() : previousFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(temp_.path());
    auto keyboard = std::make_unique<system::MemoryKeyboard>();
    keyboard_ = keyboard.get();
    previousKeyboard_ = system::setKeyboard(std::move(keyboard));
    lookup::addressKey.clear();
}

ProgramRun::~ProgramRun() {
    lookup::addressKey.clear();
    system::setKeyboard(std::move(previousKeyboard_));
    std::filesystem::current_path(previousFolder_);
}

void ProgramRun::writeDirectory(const std::vector<Subscriber>& subscribers) {
    writeSubscriberFile(folder() / "DBphone", subscribers);
}

void ProgramRun::writeAliasFile(const std::string& databasesLines) {
    std::ofstream(folder() / "ads.ini") << "[Databases]\n" << databasesLines << "\n";
}

int ProgramRun::run(std::function<void(lookup::TfrmFiz&)> user) {
    QPointer<lookup::TfrmFiz> built;
    // A run that the window never ends must not hang the tests; no program answers this code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(unendedRunCode); });
    guard.start(30000);
    const int exitCode = widgets::application().run([&]() -> std::unique_ptr<QWidget> {
        auto form = std::make_unique<lookup::TfrmFiz>();
        built = form.get();
        lookup::TfrmFiz* window = form.get();
        auto activate = form->onActivate;
        // The user acts once the activation has run, from the message loop, as a click or a key would; also after an
        // activation that failed.
        form->onActivate = [window, activate, user] {
            QMetaObject::invokeMethod(
                window, [window, user] { user(*window); }, Qt::QueuedConnection);
            if (activate) activate();
        };
        return form;
    });
    windowFreed_ = built.isNull();
    return exitCode;
}

}  // namespace spravka::test
