#include "widgets/RadioGroup.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "widgets/AnsiText.h"

namespace spravka::widgets {

namespace {

// The whole of an item's place takes the click, not only its circle and text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

AnsiString RadioGroup::caption() const {
    return ansiFromQString(title());
}

void RadioGroup::setCaption(const AnsiString& caption) {
    setTitle(qStringFromAnsi(caption));
}

void RadioGroup::setItems(const std::vector<AnsiString>& items) {
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        QRadioButton* button = new RadioItem(qStringFromAnsi(items[i]), this);
        const int index = static_cast<int>(i);
        connect(button, &QAbstractButton::clicked, this, [this, index] { buttonClicked(index); });
        button->installEventFilter(this);
        button->show();
        buttons_.push_back(button);
    }
    if (itemIndex_ >= count()) itemIndex_ = -1;
    check(itemIndex_);
    arrange();
}

void RadioGroup::setColumns(int columns) {
    columns_ = std::max(columns, 1);
    arrange();
}

void RadioGroup::setItemIndex(int index) {
    itemIndex_ = index >= 0 && index < count() ? index : -1;
    check(itemIndex_);
}

// A click on the selected item leaves it selected and raises nothing.
void RadioGroup::buttonClicked(int index) {
    if (index == itemIndex_) return;
    itemIndex_ = index;
    check(index);
    emit itemChosen();
}

// An arrow key from an item that has the focus without the selection (a press released outside it) may land on the
// selected item: that changes nothing and raises nothing.
void RadioGroup::choose(int index) {
    const bool changed = index != itemIndex_;
    itemIndex_ = index;
    check(index);
    button(index)->setFocus(Qt::TabFocusReason);
    if (changed) emit itemChosen();
}

// Checks the item without Qt's click, and makes it the group's one tab stop; a mouse press still focuses the others.
void RadioGroup::check(int index) {
    for (int i = 0; i < count(); ++i) {
        QRadioButton* item = button(i);
        item->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
        if (i == index) {
            item->setChecked(true);
        } else if (item->isChecked()) {
            // An exclusive button does not let go of its check by itself.
            item->setAutoExclusive(false);
            item->setChecked(false);
            item->setAutoExclusive(true);
        }
    }
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    if (found == buttons_.end()) return QGroupBox::eventFilter(watched, event);
    const int focused = static_cast<int>(found - buttons_.begin());
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            choose((focused + 1) % count());
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            choose((focused + count() - 1) % count());
            return true;
        default:
            return QGroupBox::eventFilter(watched, event);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrange();
}

// An etched frame whose top line runs through the middle of the caption, the caption standing on it near the left.
void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

// Items fill the columns from top to bottom, in rows of equal height below the caption.
void RadioGroup::arrange() {
    if (buttons_.empty()) return;
    const int rows = (count() + columns_ - 1) / columns_;
    const int top = fontMetrics().height();
    const int areaHeight = std::max(height() - top - 4, rows);
    const int rowHeight = areaHeight / rows;
    const int columnWidth = std::max((width() - 10) / columns_, 1);
    for (int i = 0; i < count(); ++i)
        button(i)->setGeometry(8 + (i / rows) * columnWidth, top + (i % rows) * rowHeight, columnWidth, rowHeight);
}

}  // namespace spravka::widgets
