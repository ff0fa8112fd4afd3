#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RawDatabase.h"
#include "bench/SearchKeys.h"
#include "bench/Utf8ToAnsi.h"
#include "widgets/RecordingPresenter.h"

namespace spravka::bench {

class LookupSession;

// Figures that are no times: resident memory, in bytes, and what the run noticed on the way.
struct SideMeasurements {
    // Each run's growth of resident memory while the whole table is held, measured once the allocator has given
    // back its free memory (so: what the result holds), and for the query also before that.
    std::vector<std::size_t> everythingHeld;
    std::vector<std::size_t> everythingAdded;
    std::vector<std::size_t> everythingRawHeld;
    std::size_t everythingRawBuffer = 0;            // the raw buffer's own size
    std::size_t idleLarge = 0;                      // after start-up, on the large directory
    std::size_t idleSmall = 0;                      // the same on the small one
    std::map<std::string, std::size_t> resultRows;  // rows each pattern query returned, by benchmark name
    std::vector<std::string> notes;                 // anything that makes a figure mean less than it says
};

// What every benchmark of the run shares: the two directories, the raw connection to the large one with the keys
// sampled from it, and the lookup window on the large directory, built when a figure needs it (the start-up figure,
// which builds windows of its own, closes it).
class BenchContext {
public:
    // Each folder holds a directory "DBphone".
    BenchContext(std::filesystem::path largeFolder, std::filesystem::path smallFolder);
    ~BenchContext();

    const std::filesystem::path& largeFolder() const { return largeFolder_; }
    const std::filesystem::path& smallFolder() const { return smallFolder_; }
    std::filesystem::path largeDirectory() const { return largeFolder_ / "DBphone"; }

    const Utf8ToAnsi& toAnsi() const { return toAnsi_; }
    RawDatabase& raw() { return raw_; }
    const SearchKeys& keys() const { return keys_; }

    LookupSession& window();
    // Frees the window (before the application object goes).
    void closeWindow();

    SideMeasurements side;
    void note(std::string text);
    // Every box the window showed instead raised an error or a "not found": none is expected.
    const widgets::RecordingPresenter& boxes() const { return boxes_; }

private:
    widgets::RecordingPresenter boxes_;
    std::filesystem::path largeFolder_;
    std::filesystem::path smallFolder_;
    Utf8ToAnsi toAnsi_;
    RawDatabase raw_;
    SearchKeys keys_;
    std::unique_ptr<LookupSession> window_;
};

}  // namespace spravka::bench
