#include "widgets/Form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "system/FrameExtents.h"
#include "widgets/AnsiText.h"
#include "widgets/Binding.h"
#include "widgets/WindowFont.h"

namespace spravka::widgets {

namespace {

// What the window manager says it will put around the window once it maps it; a bare X server, or a platform
// without a window manager, puts nothing.
QMargins frameBeforeMapping(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    std::optional<system::FrameExtents> extents = system::frameExtentsBeforeMapping(window.winId());
    if (!extents) return {};
    return {extents->left, extents->top, extents->right, extents->bottom};
}

// What escaped the activation goes to the application's default exception handling, as from any handler.
void handOn(const std::exception_ptr& failure) {
    if (failure) guarded([&] { std::rethrow_exception(failure); });
}

}  // namespace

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
    storedBounds_ = QRect(left, top, width, height);
    setGeometry(storedBounds_);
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

void Form::placeAroundFrame(const QMargins& frame) {
    QRect outer = storedBounds_;
    if (centred_) {
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
        outer.moveTo(screen.left() + (screen.width() - outer.width()) / 2,
                     screen.top() + (screen.height() - outer.height()) / 2);
    }
    // The client area's own place and size: the window manager keeps it where it is and builds the frame around.
    const QRect clientArea = outer - frame;
    if (geometry() != clientArea) setGeometry(clientArea);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    // Shown, but not mapped yet: the window is given its size now, so that no frame of another size ever shows.
    placedAtFirstShow_ = storedBounds_.isValid() && windowState() == Qt::WindowNoState;
    if (placedAtFirstShow_) placeAroundFrame(frameBeforeMapping(*this));
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    // Showing a window activates it, with or without a window manager to do so.
    if (!(windowState() & Qt::WindowMinimized)) activateWindow();
}

// The first exposure of the window: the frame is known now, and nothing of the window has been painted yet.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle() || event->type() != QEvent::Expose || exposedBefore_ || !windowHandle()->isExposed())
        return QWidget::eventFilter(watched, event);
    exposedBefore_ = true;
    watched->removeEventFilter(this);
    // A window manager that mis-estimated its frame, or made none known beforehand, is corrected here.
    if (placedAtFirstShow_ && windowState() == Qt::WindowNoState) placeAroundFrame(windowHandle()->frameMargins());
    std::exception_ptr failure = activated_ ? nullptr : activateFirstTime();
    // The first frame painted shows what the activation left; its error box then opens over it.
    watched->event(event);
    handOn(failure);
    return true;
}

bool Form::event(QEvent* event) {
    bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) handOn(activateFirstTime());
    return handled;
}

std::exception_ptr Form::activateFirstTime() {
    activated_ = true;
    // The focus arrives in the window before the activation runs.
    if (!focusWidget()) focusNextPrevChild(true);
    if (!onActivate) return nullptr;
    try {
        onActivate();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace spravka::widgets
