#pragma once

#include <filesystem>
#include <memory>

#include "bench/PaintCounter.h"

namespace spravka::lookup {
class TfrmFiz;
}

namespace spravka::bench {

// The real lookup window on the directory "DBphone" of a folder, offscreen: built with the folder as the current
// directory, shown, and waited for until its first activation has opened the table and the list has painted its
// records. Freeing it closes the window and returns to the previous directory.
class LookupSession {
public:
    explicit LookupSession(const std::filesystem::path& folder);
    ~LookupSession();
    LookupSession(const LookupSession&) = delete;
    LookupSession& operator=(const LookupSession&) = delete;

    lookup::TfrmFiz& form() { return *form_; }
    lookup::TfrmFiz* operator->() { return form_.get(); }
    // Paints of the record list so far.
    int listPaints() const { return listPaints_->paints(); }

    // Picks a search mode as a click on the selector does (0 telephone, 1 name, 2 address).
    void chooseMode(int item);
    // Runs what Qt has queued, such as the editors' own deferred repaints.
    static void settle();

private:
    std::filesystem::path previousFolder_;
    std::unique_ptr<lookup::TfrmFiz> form_;
    std::unique_ptr<PaintCounter> listPaints_;
};

}  // namespace spravka::bench
