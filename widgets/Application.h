#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "system/AnsiString.h"
#include "widgets/MessageBoxPresenter.h"

class QWidget;

namespace spravka::widgets {

class MessagePresenter;

// Show commands the program can be started with, numbered as on the system it was written for.
inline constexpr int swShowNormal = 1;
inline constexpr int swShowMaximized = 3;
inline constexpr int swShowMinNoActive = 7;

// The one application object: its title, the boxes it shows, the screen pointer and the run of the main form.
// It stands beside the QApplication, which must exist before any of its operations is used.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The program sets no title, so it comes from the program file: the name after the last "/" or "\", cut
    // before its first ".", each character after the first in lower case.
    static QString titleOfProgramFile(const QString& programFile);
    QString title() const;

    // The message of an error as its box shows it: a full stop is added when the last character sorts after ".".
    static AnsiString withFullStop(const AnsiString& message);

    // The box for an exception that escaped a handler: error icon, OK, titled with the title. The caller goes on.
    void handleException(const std::exception& error);
    // The simple message box: no icon, OK, titled with the title.
    void messageBox(const AnsiString& text);

    // The screen pointer id (crDefault, crArrow, crHourGlass, crSQLWait). It overrides every control's pointer
    // until it is set again, and shows at once, also while no events are processed. Every id passed to
    // setCursor is recorded, repeats included, although setting the current id again changes nothing.
    int cursor() const { return cursor_; }
    void setCursor(int id);
    const std::vector<int>& cursorHistory() const { return cursorHistory_; }
    void clearCursorHistory() { cursorHistory_.clear(); }

    // Installs a presenter for every box to come and returns the one it replaces; nullptr stands for the real
    // boxes. The application does not own it.
    MessagePresenter* setPresenter(MessagePresenter* presenter);

    // Creates the main form, shows it as the show command asks and runs the message loop until the form closes;
    // then frees the form and answers 0. When the form cannot be created, shows the "Application Error" box and
    // answers 1, the program's exit code.
    int run(const std::function<std::unique_ptr<QWidget>()>& createMainForm, int showCommand = swShowNormal);

private:
    void present(const ShownBox& box);
    void showOverrideCursor();

    int cursor_ = 0;
    bool overridden_ = false;
    std::vector<int> cursorHistory_;
    MessageBoxPresenter realBoxes_;
    MessagePresenter* presenter_ = nullptr;
};

Application& application();

}  // namespace spravka::widgets
