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

struct sqlite3;

namespace spravka::bench {

class LookupSession;

// What a figure's result held in memory, each repetition's growth of the resident set, in bytes.
struct MemoryFigure {
    std::vector<std::size_t> held;   // once the result is there and the allocator has given back its free memory
    std::vector<std::size_t> peak;   // the highest it reached on the way (the kernel's high-water mark)
    std::vector<std::size_t> added;  // once the result is there, before the allocator gives anything back
    std::size_t buffer = 0;          // a raw anchor's own buffer, by its capacity
};

// Figures that are no times, and what the run noticed on the way.
struct SideMeasurements {
    std::map<std::string, MemoryFigure> memory;      // by benchmark name
    std::size_t idleLarge = 0;                       // after start-up, on the large directory
    std::size_t idleSmall = 0;                       // the same on the small one
    std::map<std::string, std::size_t> resultRows;   // rows each pattern query returned, by benchmark name
    std::vector<std::string> exactBranchStatements;  // the SQL the Search button's exact branch ran, once
    std::vector<std::string> notes;                  // anything that makes a figure mean less than it says
};

// What every benchmark of the run shares: the three directories, the raw connections to the large one (one with the
// program's LIKE, one with SQLite's own, which the sqlite3 shell runs) with the keys sampled from it, a raw connection
// with the program's LIKE to the huge one, and the lookup window on the large directory, built when a figure needs
// it (the start-up figure, which builds windows of its own, closes it).
class BenchContext {
public:
    // Each folder holds a directory "DBphone". The folders are kept with their symbolic links resolved, as the current
    // directory reads back once the run stands in one of them.
    BenchContext(std::filesystem::path largeFolder, std::filesystem::path smallFolder,
                 std::filesystem::path hugeFolder);
    ~BenchContext();

    const std::filesystem::path& largeFolder() const { return largeFolder_; }
    const std::filesystem::path& smallFolder() const { return smallFolder_; }
    std::filesystem::path largeDirectory() const { return largeFolder_ / "DBphone"; }
    std::filesystem::path hugeDirectory() const { return hugeFolder_ / "DBphone"; }
    // The program's connection to the large directory, whose statements the figures count: the one the window's
    // relative "DBphone" finds too, since the run stands in the large folder.
    sqlite3* largeConnection() const;

    const Utf8ToAnsi& toAnsi() const { return toAnsi_; }
    RawDatabase& raw() { return raw_; }
    RawDatabase& shellRaw() { return shellRaw_; }
    RawDatabase& hugeRaw() { return hugeRaw_; }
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
    std::filesystem::path hugeFolder_;
    Utf8ToAnsi toAnsi_;
    RawDatabase raw_;
    RawDatabase shellRaw_;
    RawDatabase hugeRaw_;
    SearchKeys keys_;
    std::unique_ptr<LookupSession> window_;
};

}  // namespace spravka::bench
