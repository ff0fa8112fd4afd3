#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/SubscriberFile.h"
#include "support/TempDir.h"
#include "system/KeyboardState.h"
#include "widgets/RecordingPresenter.h"

namespace spravka::lookup {
class TfrmFiz;
}

namespace spravka::test {

// A whole run of the program, Application::run with the lookup window as main form, started from a folder of its
// own, with boxes recorded and the keyboard state kept in memory.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();

    const std::filesystem::path& folder() const { return temp_.path(); }
    // The directory "DBphone" in the start folder.
    void writeDirectory(const std::vector<Subscriber>& subscribers);
    // An alias file "ads.ini" in the start folder with these lines in section [Databases].
    void writeAliasFile(const std::string& databasesLines);

    static constexpr int unendedRunCode = 99;

    // Runs the program; once the window's first activation has run (or failed), `user` acts on the window, and whatever
    // it leaves open keeps the loop running. Answers the program's exit code, or unendedRunCode when the window has not
    // ended the run within half a minute.
    int run(std::function<void(lookup::TfrmFiz&)> user);
    // Whether the window the last run built still existed when the run ended.
    bool windowFreed() const { return windowFreed_; }

    const std::vector<widgets::ShownBox>& boxes() const { return boxes_.boxes(); }
    system::MemoryKeyboard& keyboard() { return *keyboard_; }

private:
    TempDir temp_;
    std::filesystem::path previousFolder_;
    widgets::RecordingPresenter boxes_;
    system::MemoryKeyboard* keyboard_;
    std::unique_ptr<system::Keyboard> previousKeyboard_;
    bool windowFreed_ = false;
};

}  // namespace spravka::test
