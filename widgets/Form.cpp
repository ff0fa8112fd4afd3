/*
 * Hosts a window's controls on a client widget inside a scroll area, and scales stored layout
 * positions to the actual font. Bounds are stored before showing; the first show corrects them for
 * the frame and may centre the window, and the first activation then runs onActivate.
 */
#include "widgets/Form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "widgets/AnsiText.h"
#include "widgets/Binding.h"
#include "widgets/WindowFont.h"

namespace spravka::widgets {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    setFont(windowFont());
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The client fills the window but never shrinks below its minimum size, which is what brings
    // up the scroll bars.
    scrollArea_->setWidgetResizable(true);
    client_ = new QWidget;
    client_->setAutoFillBackground(true);
    scrollArea_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

void Form::setCaption(const AnsiString& caption) {
    setWindowTitle(qStringFromAnsi(caption));
}

void Form::setStoredBounds(int left, int top, int width, int height) {
    storedSize_ = QSize(width, height);
    setGeometry(left, top, width, height);
}

double Form::layoutScale() const {
    return double(QFontMetrics(font()).height()) / layoutTextHeight;
}

int Form::scaled(int value) const {
    // Rounds to the nearest pixel: with a font 16 high, a stored 7 becomes 7 * 16 / 13 = 8.6, so
    // 9.
    return int(std::lround(value * layoutScale()));
}

void Form::fitClientToControls() {
    QRect extent;
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent = extent.united(control->geometry());
    // QRect's right() is the last pixel inside, hence the 1: a control at 10 with width 90 ends at
    // 99 and needs 100. Call this after the controls are placed, since later moves are not
    // followed.
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    // The stored size counts the frame and the title bar; a window manager adds them around the client area.
    QSize frame = frameGeometry().size() - geometry().size();
    if (storedSize_.isValid() && !frame.isEmpty()) resize(storedSize_ - frame);
    if (centred_ && windowState() == Qt::WindowNoState) {
        QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
        // Centres by the outer size, as move() places the frame: 800 by 600 on a 1920 by 1080
        // screen at the origin goes to 560, 240.
        move(screen.left() + (screen.width() - storedSize_.width()) / 2,
             screen.top() + (screen.height() - storedSize_.height()) / 2);
    }
    // Showing a window activates it, with or without a window manager to do so.
    if (!(windowState() & Qt::WindowMinimized)) activateWindow();
}

bool Form::event(QEvent* event) {
    bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        // Set before the handler runs, so a modal box opened there cannot start it a second time
        // when it closes.
        activated_ = true;
        // The focus arrives in the window before the activation runs.
        if (!focusWidget()) focusNextPrevChild(true);
        if (onActivate) guarded(onActivate);
    }
    return handled;
}

}  // namespace spravka::widgets
