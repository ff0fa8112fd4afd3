#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/BenchContext.h"
#include "bench/Benchmarks.h"
#include "bench/ListedTable.h"
#include "bench/RawNameOrder.h"
#include "bench/StatementCounter.h"
#include "system/CodePage.h"

namespace spravka::bench {

namespace {

// Converts the keys ahead of the loop, so that the raw figure does not include their conversion.
std::vector<std::string> inUtf8(const std::vector<AnsiString>& keys) {
    std::vector<std::string> utf8;
    for (const AnsiString& key : keys)
        utf8.push_back(system::utf8FromAnsi(key));
    return utf8;
}

// The same keys must land the table and the raw readers on the same three records, or the figures compare
// different work.
void checkSameWindows(BenchContext& context, ListedTable& listed, RawNameOrder& raw) {
    const std::vector<AnsiString>& keys = context.keys().namePrefixes;
    std::array<RawRecord, 3> window;
    using Seek = int (RawNameOrder::*)(std::string_view, std::array<RawRecord, 3>&);
    for (auto [seek, reader] : {std::pair<Seek, const char*>{&RawNameOrder::seek, "the raw statements"},
                                std::pair<Seek, const char*>{&RawNameOrder::seekInOneStatement, "the one statement"}}) {
        for (std::size_t i = 0; i < keys.size() && i < 50; ++i) {
            listed.table().seekNearest({keys[i]});
            const int found = (raw.*seek)(system::utf8FromAnsi(keys[i]), window);
            const auto& listedWindow = listed.table().window();
            bool same = int(listedWindow.size()) == found;
            for (int r = 0; same && r < found; ++r)
                same = listedWindow[std::size_t(r)].id == window[std::size_t(r)].rowid;
            if (!same) {
                context.note(std::string("seek_nearest: the table and ") + reader + " read different windows for \"" +
                             system::utf8FromAnsi(keys[i]) + "\"");
                break;
            }
        }
    }
}

// Each key in turn, as seek_nearest searches them.
template <typename Seek>
void seekNearestRawBy(benchmark::State& state, BenchContext& context, Seek seek) {
    RawNameOrder order(context.raw().handle(), context.toAnsi());
    const std::vector<std::string> keys = inUtf8(context.keys().namePrefixes);
    std::array<RawRecord, 3> window;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize((order.*seek)(keys[next], window));
        next = (next + 1) % keys.size();
    }
}

void seekNearestRaw(benchmark::State& state, BenchContext& context) {
    seekNearestRawBy(state, context, &RawNameOrder::seek);
}

void seekNearestInOneStatement(benchmark::State& state, BenchContext& context) {
    seekNearestRawBy(state, context, &RawNameOrder::seekInOneStatement);
}

void seekNearest(benchmark::State& state, BenchContext& context) {
    ListedTable listed(context.largeDirectory(), "IND_VLAD");
    {
        // The raw reader lives only in this block, so its statements are finalized before the
        // timing starts.
        RawNameOrder raw(context.raw().handle(), context.toAnsi());
        checkSameWindows(context, listed, raw);
    }
    const std::vector<AnsiString>& keys = context.keys().namePrefixes;
    std::size_t next = 0;
    for (auto _ : state) {
        listed.table().seekNearest({keys[next]});
        next = (next + 1) % keys.size();
    }
}

// The data work of the Search button's exact branch, without the window: the list's source pointed at the table,
// the tag selected again, then the exact search with its window re-read, as the branch runs them; the statements
// counted. It tells what of seek_exact is the table's and what the list's repaints.
void seekExactOnTable(benchmark::State& state, BenchContext& context) {
    ListedTable listed(context.largeDirectory(), "IND_NTEL");
    const std::vector<AnsiString>& numbers = context.keys().numbers;
    // The table stands on the first number's record when the branch first runs, as the raw anchor's does.
    listed.table().seekExact({numbers.front()});
    std::size_t next = 0;
    const StatementCounter counter(context.largeConnection());
    for (auto _ : state) {
        listed.pointSourceAtTable();
        listed.table().setIndexName("IND_NTEL");
        benchmark::DoNotOptimize(listed.table().seekExact({numbers[next]}));
        next = (next + 1) % numbers.size();
    }
    reportStatements(state, counter.count());
}

}  // namespace

void registerTableBenchmarks(BenchContext& context) {
    registerFigure(context, "seek_nearest.raw", seekNearestRaw, Timing::Real);
    registerFigure(context, "seek_nearest.one_statement", seekNearestInOneStatement, Timing::Real);
    registerFigure(context, "seek_nearest", seekNearest, Timing::Real);
    registerFigure(context, "seek_exact.table", seekExactOnTable, Timing::Real);
}

}  // namespace spravka::bench
