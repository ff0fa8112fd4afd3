/*
 * Times each pattern search twice, through the lookup window's query and through a raw statement
 * on the shared connection. Both sides take the same PatternFigure, time only the search itself
 * with a manual clock, and leave their row counts in the context's side measurements, where the
 * report compares them. For the figure that reads the whole table they also record how much
 * resident memory grew.
 */
#include <string>

#include "bench/BenchContext.h"
#include "bench/Benchmarks.h"
#include "bench/LookupSession.h"
#include "bench/RawPatternQuery.h"
#include "bench/ResidentMemory.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "lookup/TfrmFiz.h"
#include "system/CodePage.h"
#include "widgets/Application.h"
#include "widgets/Edit.h"

namespace spravka::bench {

namespace {

struct PatternFigure {
    const char* name;
    const char* column;   // NTEL or VLAD
    const char* pattern;  // UTF-8
    bool measureMemory;
};

// What the list can reach of the query's result: its rows, counted by going to the last one.
std::size_t resultRows(data::Query& query) {
    // The last record's id is used as a zero-based position, so an id of 99 means 100 rows; no
    // current record means an empty result.
    query.last();
    const data::Record* last = query.currentRecord();
    return last ? std::size_t(last->id + 1) : 0;
}

// The sizes are unsigned, so a shrinking process must give 0 instead of wrapping round to a huge
// number.
std::size_t grownBy(std::size_t before, std::size_t after) {
    return after > before ? after - before : 0;
}

// The window's pattern search as the Search button runs it: the list pointed at the query, then SearchFam or
// SearchNtel with the pattern in the editor, which reads the whole result. Closing the previous result comes
// before the clock starts.
void windowQuery(benchmark::State& state, BenchContext& context, const PatternFigure& figure) {
    LookupSession& window = context.window();
    const bool byName = std::string(figure.column) == "VLAD";
    window.chooseMode(byName ? 1 : 0);
    (byName ? window->EditFam : window->EditTel)->setAnsiText(system::ansiFromUtf8(figure.pattern));
    window->DataSource1->setDataSet(window->qryPhone.get());
    std::size_t rows = 0;
    for (auto _ : state) {
        window->qryPhone->close();
        widgets::application().clearCursorHistory();
        // Memory left free by the previous result is given back before the baseline is read;
        // otherwise the new result could reuse it and appear to take less than it does.
        releaseFreedMemory();
        const std::size_t residentBefore = residentBytes();
        const Clock::time_point start = Clock::now();
        byName ? window->SearchFam() : window->SearchNtel();
        state.SetIterationTime(secondsBetween(start, Clock::now()));
        // Sampled after the clock has stopped, and in this order: first the growth including free
        // memory the allocator still keeps, then the growth once that is returned.
        if (figure.measureMemory) {
            context.side.everythingAdded.push_back(grownBy(residentBefore, residentBytes()));
            releaseFreedMemory();
            context.side.everythingHeld.push_back(grownBy(residentBefore, residentBytes()));
        }
        // Counting moves the query to its last record, so it happens outside the timed span. An
        // inactive query counts as 0 rows.
        rows = window->qryPhone->active() ? resultRows(*window->qryPhone) : 0;
    }
    window->qryPhone->close();
    context.side.resultRows[figure.name] = rows;
}

// The raw counterpart. The result is local to the loop body: it is still alive when memory is
// sampled, and is freed before the next iteration takes its baseline.
void rawQuery(benchmark::State& state, BenchContext& context, const PatternFigure& figure) {
    RawPatternQuery query(context.raw().handle(), context.toAnsi(), figure.column);
    std::size_t rows = 0;
    for (auto _ : state) {
        releaseFreedMemory();
        const std::size_t residentBefore = residentBytes();
        const Clock::time_point start = Clock::now();
        CompactRows result = query.run(figure.pattern);
        state.SetIterationTime(secondsBetween(start, Clock::now()));
        if (figure.measureMemory) {
            releaseFreedMemory();
            context.side.everythingRawHeld.push_back(grownBy(residentBefore, residentBytes()));
            context.side.everythingRawBuffer = result.bytes();
        }
        rows = result.rows();
    }
    context.side.resultRows[std::string(figure.name) + ".raw"] = rows;
}

// The registered lambdas keep references to these elements, which works because the array has
// static storage and outlives the registration. The names tie in with the report's table.
const PatternFigure figures[] = {
    {"query_name_substring", "VLAD", "%ИВАН%", false},
    {"query_tel_prefix", "NTEL", "12%", false},
    {"query_everything", "VLAD", "%", true},
};

}  // namespace

void registerQueryBenchmarks(BenchContext& context) {
    for (const PatternFigure& figure : figures) {
        // The memory figure gets fewer repetitions. Its samples are added once per iteration of
        // the loop, so their number need not equal the repetitions.
        const int repetitions = figure.measureMemory ? 3 : 5;
        repeated(benchmark::RegisterBenchmark(
                     (std::string(figure.name) + ".raw").c_str(),
                     [&context, &figure](benchmark::State& state) { rawQuery(state, context, figure); }),
                 repetitions, 0.5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        repeated(
            benchmark::RegisterBenchmark(
                figure.name, [&context, &figure](benchmark::State& state) { windowQuery(state, context, figure); }),
            repetitions, 0.5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace spravka::bench
