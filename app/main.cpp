#include <QApplication>
#include <csignal>

#include "lookup/Images.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "widgets/Application.h"
#include "widgets/ClassicLook.h"
#include "widgets/ToolkitTranslations.h"

int main(int argc, char** argv) {
    // A write beyond a file-size limit then fails with the engine's error box instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program reads no command line, and neither does the toolkit: it gets the program's name alone, so that
    // options such as -qwindowtitle or -reverse change nothing. The display and the platform come from the
    // environment.
    static char unnamed[] = "spravka";
    char* toolkitArguments[] = {argc > 0 && argv[0] ? argv[0] : unnamed, nullptr};
    int toolkitArgumentCount = 1;
    QApplication qtApplication(toolkitArgumentCount, toolkitArguments);
    spravka::widgets::applyClassicLook();
    spravka::widgets::installToolkitTranslations();
    QApplication::setWindowIcon(spravka::lookup::applicationIcon());
    int exitCode = spravka::widgets::application().run([] { return std::make_unique<spravka::lookup::TfrmFiz>(); });
    spravka::lookup::addressKey.clear();
    return exitCode;
}
