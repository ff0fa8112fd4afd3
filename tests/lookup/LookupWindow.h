#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lookup/TfrmFiz.h"
#include "support/SubscriberFile.h"
#include "support/TempDir.h"
#include "system/KeyboardState.h"
#include "widgets/RecordingPresenter.h"

class QWidget;

namespace spravka::test {

// The real lookup window, offscreen, started from a folder that holds a small directory "DBphone" (or none), with
// boxes recorded and the keyboard state kept in memory.
class LookupWindow {
public:
    explicit LookupWindow(const std::vector<Subscriber>& subscribers, bool withDirectory = true);
    ~LookupWindow();

    lookup::TfrmFiz& form() { return *form_; }
    lookup::TfrmFiz* operator->() { return form_.get(); }
    // Shows the window and waits until it is active, which runs its first activation.
    void show();
    std::filesystem::path tableFile() const { return folder_ / "DBphone" / "abon.adt"; }

    system::MemoryKeyboard& keyboard() { return *keyboard_; }
    const std::vector<widgets::ShownBox>& boxes() const { return boxes_.boxes(); }
    void clearBoxes() { boxes_.clear(); }
    // The texts of the boxes shown, as UTF-8.
    std::vector<std::string> boxTexts() const;

    // Types UTF-8 text into a control, one character at a time.
    void type(QWidget* control, const std::string& utf8);
    void key(QWidget* control, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickMode(int item);

    // The list as the user reads it: each panel's telephone number, the selected one in brackets; "-" for an empty
    // frame, "" for a panel of a record without number.
    std::string listed();
    // The current record's field of the list source, as UTF-8.
    std::string currentValue(const char* fieldName);

private:
    TempDir temp_;
    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
    widgets::RecordingPresenter boxes_;
    system::MemoryKeyboard* keyboard_;
    std::unique_ptr<system::Keyboard> previousKeyboard_;
    std::unique_ptr<lookup::TfrmFiz> form_;
};

// A directory of subscribers with numbers, owners and address keys that the tests name.
std::vector<Subscriber> smallCity();

}  // namespace spravka::test
