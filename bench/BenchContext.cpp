/*
 * Builds what the benchmarks share in the order the header declares its members: the folders are
 * resolved first, the raw connections open paths made from them, and the search keys are sampled
 * through one of those connections.
 */
#include "bench/BenchContext.h"

#include <algorithm>

#include "bench/LookupSession.h"
#include "data/Connection.h"

namespace spravka::bench {

namespace {
constexpr std::size_t sampledKeys = 2000;
}  // namespace

BenchContext::BenchContext(std::filesystem::path largeFolder, std::filesystem::path smallFolder,
                           std::filesystem::path hugeFolder)
    : largeFolder_(std::filesystem::canonical(largeFolder)),
      smallFolder_(std::filesystem::canonical(smallFolder)),
      hugeFolder_(std::filesystem::canonical(hugeFolder)),
      raw_(largeDirectory() / "abon.adt"),
      shellRaw_(largeDirectory() / "abon.adt"),
      hugeRaw_(hugeDirectory() / "abon.adt"),
      keys_(sampleSearchKeys(raw_, sampledKeys)) {
    raw_.useProgramLike();
    hugeRaw_.useProgramLike();
}

// Defined here, where LookupSession is a complete type, as the unique_ptr needs to delete it.
BenchContext::~BenchContext() {
    closeWindow();
}

sqlite3* BenchContext::largeConnection() const {
    return data::Connection::forDirectory(largeDirectory().string())->handle();
}

LookupSession& BenchContext::window() {
    if (!window_) window_ = std::make_unique<LookupSession>(largeFolder_);
    return *window_;
}

void BenchContext::closeWindow() {
    window_.reset();
}

// A text already listed is dropped, so repetitions meeting the same condition leave one note.
void BenchContext::note(std::string text) {
    if (std::find(side.notes.begin(), side.notes.end(), text) == side.notes.end())
        side.notes.push_back(std::move(text));
}

}  // namespace spravka::bench
