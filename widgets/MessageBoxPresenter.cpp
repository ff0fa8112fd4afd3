#include "widgets/MessageBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

namespace spravka::widgets {

namespace {

// A box of the system is centred on the screen, not on the window it belongs to; QMessageBox sizes itself only
// when it is shown, so it is placed then.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (QScreen* shownOn = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(shownOn->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

QMessageBox::Icon iconOf(BoxKind kind) {
    return kind == BoxKind::Message ? QMessageBox::NoIcon : QMessageBox::Critical;
}

// As a program with a window logs what it shows: one line per box, whatever line breaks the text holds.
void logToStandardError(const ShownBox& box) {
    QString text = box.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QChar('\n'), QChar(' '));
    std::fprintf(stderr, "%s: %s\n", box.title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
}

}  // namespace

void MessageBoxPresenter::present(const ShownBox& box) {
    logToStandardError(box);
    // Owned by the active window so that the window takes the focus back when the box closes.
    ScreenCentredMessageBox dialog(iconOf(box.kind), box.title, box.text, QMessageBox::NoButton,
                                   QApplication::activeWindow());
    dialog.setTextFormat(Qt::PlainText);
    dialog.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    dialog.setDefaultButton(ok);
    dialog.setEscapeButton(ok);
    dialog.exec();
}

}  // namespace spravka::widgets
