/*
 * Turns clicks, held buttons and the Left, Right and Space keys into steps of the linked dataset,
 * and draws the four buttons. Mouse, timer and keys all end in press(), which steps whatever
 * dataset is active at that moment. The way back is dataChanged(), which works out from the
 * dataset's two ends which buttons are enabled; input and painting read that result. A held button
 * stays in held_ from its press to its release, and the release stops the repeat timer.
 */
#include "widgets/DBNavigator.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "data/DataSet.h"
#include "data/DataSource.h"
#include "widgets/Binding.h"
#include "widgets/Focus.h"

namespace spravka::widgets {

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    // Clicks leave the focus in the control that has it; only code gives the navigator the focus.
    setFocusPolicy(Qt::NoFocus);
    connect(&repeatTimer_, &QTimer::timeout, this, &DBNavigator::repeatStep);
}

// Without an active dataset the array stays all false, which greys the four buttons.
void DBNavigator::dataChanged() {
    std::array<bool, buttonCount> enabled{};
    if (const data::DataSet* dataSet = activeDataSet()) {
        enabled[index(NavigatorButton::First)] = enabled[index(NavigatorButton::Prior)] = !dataSet->bof();
        enabled[index(NavigatorButton::Next)] = enabled[index(NavigatorButton::Last)] = !dataSet->eof();
    }
    // Most moves within the records leave both ends as they were, so the comparison spares a
    // repaint for each of them.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    repaint();
}

QRect DBNavigator::buttonRect(NavigatorButton button) const {
    // Multiplying before dividing spreads the rounding and gives neighbours a common edge, with no
    // gap or overlap: a width of 90 puts the edges at 0, 22, 45, 67 and 90.
    const int left = index(button) * width() / buttonCount;
    const int right = (index(button) + 1) * width() / buttonCount;
    return QRect(left, 0, right - left, height());
}

std::optional<NavigatorButton> DBNavigator::buttonAt(const QPoint& point) const {
    for (int i = 0; i < buttonCount; ++i)
        if (buttonRect(NavigatorButton(i)).contains(point)) return NavigatorButton(i);
    return std::nullopt;
}

// A button's step; a closed dataset takes none.
void DBNavigator::press(NavigatorButton button) {
    // The dataset is looked up at each step, not kept from the press, and guarded() keeps an
    // exception from the step out of Qt's event handling.
    guarded([&] {
        data::DataSet* dataSet = activeDataSet();
        if (!dataSet) return;
        switch (button) {
            case NavigatorButton::First:
                dataSet->first();
                break;
            case NavigatorButton::Prior:
                dataSet->prior();
                break;
            case NavigatorButton::Next:
                dataSet->next();
                break;
            case NavigatorButton::Last:
                dataSet->last();
                break;
        }
    });
}

void DBNavigator::mousePressEvent(QMouseEvent* event) {
    // A second press is ignored while a button is held, so held_ goes on naming the button whose
    // release is awaited.
    if (event->button() != Qt::LeftButton || held_) return;
    const std::optional<NavigatorButton> button = buttonAt(event->position().toPoint());
    if (!button || !isButtonEnabled(*button)) return;
    held_ = button;
    heldUnderPointer_ = true;
    // The keyboard's button follows the click, so a later Left, Right or Space starts from here.
    focused_ = index(*button);
    if (*button == NavigatorButton::Prior || *button == NavigatorButton::Next) repeatTimer_.start(repeatDelay);
    repaint();
}

void DBNavigator::mouseMoveEvent(QMouseEvent* event) {
    if (!held_) return;
    const bool under = buttonRect(*held_).contains(event->position().toPoint());
    if (under == heldUnderPointer_) return;
    heldUnderPointer_ = under;
    repaint();
}

// The button acts when it is released over it.
void DBNavigator::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_) return;
    repeatTimer_.stop();
    const NavigatorButton button = *held_;
    const bool act = buttonRect(button).contains(event->position().toPoint()) && isButtonEnabled(button);
    // The held state is cleared before press(), so the button is already up if the step opens an
    // error box. A button that repeated steps once more here: Next released after 550 ms has moved
    // at 400, at 500 and on release.
    held_.reset();
    heldUnderPointer_ = false;
    repaint();
    if (act) press(button);
}

// The timer runs on while the pointer is off the button; the steps pause until it comes back.
void DBNavigator::repeatStep() {
    // Shortens the wait for the following steps; the next mouse press starts the timer with the
    // longer delay again.
    repeatTimer_.setInterval(repeatInterval);
    if (held_ && heldUnderPointer_ && isButtonEnabled(*held_)) press(*held_);
}

void DBNavigator::keyPressEvent(QKeyEvent* event) {
    // Keys that the navigator does not use end here, as in any focused control.
    event->accept();
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // The ends do not wrap: Left on button 0 gives -1, which is clamped back to 0 and
            // changes nothing.
            const int focused = std::clamp(focused_ + (event->key() == Qt::Key_Left ? -1 : 1), 0, buttonCount - 1);
            if (focused == focused_) return;
            focused_ = focused;
            repaint();
            break;
        }
        case Qt::Key_Space:
            // Left and Right also stop on greyed buttons, so Space has to check the state itself.
            if (enabled_[std::size_t(focused_)]) press(NavigatorButton(focused_));
            break;
        default:
            break;
    }
}

void DBNavigator::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void DBNavigator::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void DBNavigator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < buttonCount; ++i)
        paintButton(painter, NavigatorButton(i));
}

void DBNavigator::paintButton(QPainter& painter, NavigatorButton button) const {
    const QRect rect = buttonRect(button);
    const bool down = held_ == button && heldUnderPointer_;
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect, palette(), down, &face);
    // Each button has two neighbouring slots, enabled first: button 2 uses slots 4 and 5. The
    // reference lets the glyph made below stay in the cache.
    QPixmap& glyph = glyphs_[std::size_t(index(button) * 2 + (isButtonEnabled(button) ? 0 : 1))];
    if (glyph.isNull()) glyph = navigatorGlyph(button, isButtonEnabled(button));
    QRect place(QPoint(), glyph.deviceIndependentSize().toSize());
    place.moveCenter(rect.center());
    if (down) place.translate(1, 1);
    painter.drawPixmap(place, glyph);
    if (hasFocus() && index(button) == focused_)
        drawFocusRect(painter, rect.adjusted(3, 3, -3, -3), palette().color(QPalette::ButtonText));
}

}  // namespace spravka::widgets
