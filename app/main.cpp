#include <QApplication>

#include "lookup/Images.h"
#include "lookup/TfrmFiz.h"
#include "lookup/unitFiz.h"
#include "widgets/Application.h"
#include "widgets/ClassicLook.h"
#include "widgets/ToolkitTranslations.h"

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    spravka::widgets::applyClassicLook();
    spravka::widgets::installToolkitTranslations();
    QApplication::setWindowIcon(spravka::lookup::applicationIcon());
    int exitCode = spravka::widgets::application().run([] { return std::make_unique<spravka::lookup::TfrmFiz>(); });
    spravka::lookup::addressKey.clear();
    return exitCode;
}
