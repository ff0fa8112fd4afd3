#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "data/DataLink.h"
#include "widgets/NavigatorGlyphs.h"

namespace spravka::data {
class DataSet;
class DataSource;
}  // namespace spravka::data

namespace spravka::widgets {

// The navigator: first, prior, next and last buttons side by side that move the data source's dataset. A click
// leaves the keyboard focus where it was; given the focus from code, it moves its focused button with Left and
// Right and presses it with Space.
class DBNavigator : public QWidget, public data::DataLink {
    Q_OBJECT

public:
    static constexpr int buttonCount = 4;
    // Prior and next repeat while held: the first step after repeatDelay, then one every repeatInterval.
    static constexpr int repeatDelay = 400;
    static constexpr int repeatInterval = 100;

    explicit DBNavigator(QWidget* parent = nullptr);

    bool isButtonEnabled(NavigatorButton button) const { return enabled_[index(button)]; }
    NavigatorButton focusedButton() const { return NavigatorButton(focused_); }
    // The width is divided evenly among the buttons.
    QRect buttonRect(NavigatorButton button) const;

    void dataChanged() override;

protected:
    // The timer that repeats a held button's step.
    QTimer& repeatTimer() { return repeatTimer_; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static int index(NavigatorButton button) { return int(button); }
    std::optional<NavigatorButton> buttonAt(const QPoint& point) const;
    void press(NavigatorButton button);
    void repeatStep();
    void paintButton(QPainter& painter, NavigatorButton button) const;

    std::array<bool, buttonCount> enabled_{};
    // Each button's glyph and its greyed twin, made at their first paint.
    mutable std::array<QPixmap, 2 * buttonCount> glyphs_;
    int focused_ = 0;
    std::optional<NavigatorButton> held_;
    bool heldUnderPointer_ = false;
    QTimer repeatTimer_;
};

}  // namespace spravka::widgets
