#include <QApplication>
#include <csignal>

#include "lookup/Images.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "widgets/Application.h"
#include "widgets/ClassicLook.h"

int main(int argc, char** argv) {
    // A write beyond a file-size limit then fails with the engine's error box instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qtApplication(argc, argv);
    spravka::widgets::applyClassicLook();
    QApplication::setWindowIcon(spravka::lookup::applicationIcon());
    int exitCode = spravka::widgets::application().run([] { return std::make_unique<spravka::lookup::TfrmFiz>(); });
    spravka::lookup::addressKey.clear();
    return exitCode;
}
