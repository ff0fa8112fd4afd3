#pragma once

#include <QWidget>
#include <exception>
#include <functional>

#include "system/AnsiString.h"

class QScrollArea;

namespace spravka::widgets {

// A window of the program built from a stored layout: controls stand on its client area at fixed places, and
// scroll bars appear when the window is made smaller than its contents.
class Form : public QWidget {
public:
    explicit Form(QWidget* parent = nullptr);

    // The parent of the window's own controls.
    QWidget* client() const { return client_; }

    void setCaption(const AnsiString& caption);
    // The outer size, frame and title bar included, and the place of the frame's top-left corner, which centring
    // overrides. The window manager's frame is taken off the client area when the window is first shown.
    void setStoredBounds(int left, int top, int width, int height);
    // Placed in the middle of the screen when it is shown for the first time.
    void setCentredAtFirstShow(bool centred) { centred_ = centred; }

    // The stored layout's positions are for a font of this height; the actual font's height scales them.
    static constexpr int layoutTextHeight = 13;
    double layoutScale() const;
    int scaled(int value) const;

    // Raised when the window first becomes the application's active window, with the keyboard focus already in
    // it, and at the latest before the window is first painted. Qt activates a window again after every modal box
    // it opened; that is no activation of its own.
    std::function<void()> onActivate;
    bool hasBeenActivated() const { return activated_; }

    // Lets the client area grow to hold every control, so that smaller windows scroll.
    void fitClientToControls();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gives the window its stored outer size around a frame of these margins, at its stored or centred place.
    void placeAroundFrame(const QMargins& frame);
    // The first activation; answers what escaped it, if anything.
    std::exception_ptr activateFirstTime();

    QScrollArea* scrollArea_;
    QWidget* client_;
    QRect storedBounds_;
    bool centred_ = false;
    bool shownBefore_ = false;
    bool placedAtFirstShow_ = false;
    bool exposedBefore_ = false;
    bool activated_ = false;
};

}  // namespace spravka::widgets
