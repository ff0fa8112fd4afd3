#include <string>
#include <vector>

#include "bench/BenchContext.h"
#include "bench/Benchmarks.h"
#include "bench/ListedQuery.h"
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
    // SearchFam on VLAD, against every matching row read by SQLite's own LIKE; otherwise SearchNtel on NTEL, against
    // the first three matching rows in the result's order read by the program's LIKE: by the scan, and by the index
    // range of the pattern's literal start where it has one.
    bool byName;
    const char* pattern;        // UTF-8
    const char* low = nullptr;  // the range of the pattern's literal start
    const char* high = nullptr;
    bool memory = false;  // the resident growth while the result is held, and its peak on the way
    // The Down key walked through the result, whose rows are then not counted (the walk to the end of "%" would read
    // the whole table); without, the figures at 5,000,000 rows too.
    bool moves = false;
};

// The sizes are unsigned, so a shrinking process must give 0 instead of wrapping round to a huge
// number.
std::size_t grownBy(std::size_t before, std::size_t after) {
    return after > before ? after - before : 0;
}

// The rows the list can reach: a whole result knows its size, one read in parts is walked to its end.
std::size_t resultRows(data::Query& query) {
    if (query.reading() == data::ResultReading::Whole) {
        query.last();
        const data::Record* last = query.currentRecord();
        return last ? std::size_t(last->id + 1) : 0;
    }
    std::size_t rows = 0;
    for (query.first(); !query.eof(); query.next())
        ++rows;
    return rows;
}

// Records the growth of the resident set around a step: `held` once the allocator has given back its free memory,
// `peak` the highest on the way.
template <typename Step>
void measuredMemory(MemoryFigure& memory, const Step& step) {
    releaseFreedMemory();
    const std::size_t before = residentBytes();
    resetResidentPeak();
    step();
    memory.added.push_back(grownBy(before, residentBytes()));
    memory.peak.push_back(grownBy(before, residentPeakBytes()));
    releaseFreedMemory();
    memory.held.push_back(grownBy(before, residentBytes()));
}

void prepareWindow(LookupSession& window, const PatternFigure& figure) {
    window.chooseMode(figure.byName ? 1 : 0);
    (figure.byName ? window->EditFam : window->EditTel)->setAnsiText(system::ansiFromUtf8(figure.pattern));
    window->DataSource1->setDataSet(window->qryPhone.get());
}

// The window's pattern search as the Search button runs it: the list pointed at the query, then SearchFam or
// SearchNtel with the pattern in the editor. The clock stops when the method returns, by when the list has repainted
// with the result. Closing the previous result comes before the clock starts.
void windowQuery(benchmark::State& state, BenchContext& context, const PatternFigure& figure) {
    LookupSession& window = context.window();
    prepareWindow(window, figure);
    auto search = [&] { figure.byName ? window->SearchFam() : window->SearchNtel(); };
    int painted = 0;
    for (auto _ : state) {
        window->qryPhone->close();
        widgets::application().clearCursorHistory();
        LookupSession::settle();
        const int paints = window.listPaints();
        Clock::time_point start, end;
        auto timed = [&] {
            start = Clock::now();
            search();
            end = Clock::now();
        };
        if (figure.memory) {
            measuredMemory(context.side.memory[figure.name], timed);
        } else {
            timed();
        }
        state.SetIterationTime(secondsBetween(start, end));
        if (window.listPaints() == paints) context.note(std::string(figure.name) + ": the list did not repaint");
        painted += window.listPaints() - paints;
    }
    reportListPaints(state, painted);
    if (!figure.moves) context.side.resultRows[figure.name] = resultRows(*window->qryPhone);
    window->qryPhone->close();
}

// The query component alone, without widgets: the two lines, the open and the first window. Closing the previous
// result comes before the clock starts.
void componentQuery(benchmark::State& state, const std::filesystem::path& directory, const PatternFigure& figure) {
    ListedQuery listed(directory);
    const AnsiString pattern = system::ansiFromUtf8(figure.pattern);
    for (auto _ : state) {
        listed.query().close();
        const Clock::time_point start = Clock::now();
        listed.searchNumbers(pattern);
        state.SetIterationTime(secondsBetween(start, Clock::now()));
    }
}

// The numbers of the query component's first window for a telephone pattern.
std::vector<std::string> componentWindow(const std::filesystem::path& directory, const AnsiString& pattern) {
    ListedQuery listed(directory);
    listed.searchNumbers(pattern);
    std::vector<std::string> numbers;
    for (const data::Record& record : listed.query().window())
        numbers.push_back(record.values[std::size_t(listed.query().fieldByName("NTEL").index)]);
    return numbers;
}

enum class RawWay { Whole, Scan, Range };

// The raw statements, timed: the whole result, or the first window both ways, each of which must give the query
// component's window. Only the whole result's memory is read, beside the window's; the previous iteration's result is
// freed before the clock and the reading start.
void rawQuery(benchmark::State& state, BenchContext& context, RawDatabase& database,
              const std::filesystem::path& directory, const PatternFigure& figure, RawWay way,
              const std::string& rawName) {
    RawPatternQuery query(database.handle(), context.toAnsi(), figure.byName ? "VLAD" : "NTEL");
    if (way == RawWay::Range && !query.rangeSeeksIndex())
        context.note(rawName + ": the raw range query does not seek IND_NTEL");
    constexpr int window = 3;
    auto run = [&] {
        switch (way) {
            case RawWay::Whole:
                return query.run(figure.pattern);
            case RawWay::Scan:
                return query.run(figure.pattern, window);
            case RawWay::Range:
                break;
        }
        return query.runInRange(figure.pattern, figure.low, figure.high, window);
    };
    const bool measuresMemory = figure.memory && way == RawWay::Whole;
    CompactRows result;
    for (auto _ : state) {
        result = CompactRows();
        Clock::time_point start, end;
        auto timed = [&] {
            start = Clock::now();
            result = run();
            end = Clock::now();
        };
        if (measuresMemory) {
            measuredMemory(context.side.memory[rawName], timed);
            context.side.memory[rawName].buffer = result.bytes();
        } else {
            timed();
        }
        state.SetIterationTime(secondsBetween(start, end));
    }
    if (way == RawWay::Whole) {
        context.side.resultRows[rawName] = result.rows();
        return;
    }
    std::vector<std::string> numbers;
    constexpr std::size_t columns = 9;
    for (std::size_t row = 0; row < result.rows(); ++row)
        numbers.emplace_back(result.value(row * columns));
    if (numbers != componentWindow(directory, system::ansiFromUtf8(figure.pattern)))
        context.note(rawName + ": the raw statements read another first window than the query component");
}

// The Down key in the list that shows a telephone result, with its repaint: each step past the record window reads
// the next record of the result.
void moveThroughResult(benchmark::State& state, BenchContext& context, const PatternFigure& figure) {
    LookupSession& window = context.window();
    prepareWindow(window, figure);
    window->SearchNtel();
    walkDown(
        state, context, [&] { window->qryPhone->first(); }, figure.name);
    window->qryPhone->close();
}

const PatternFigure figures[] = {
    {"query_name_substring", true, "%ИВАН%", nullptr, nullptr, true},
    {"query_everything", true, "%", nullptr, nullptr, true},
    {"query_tel_all", false, "%", nullptr, nullptr, true, true},
    {"query_tel_2", false, "2%", "2", "3", true, true},
    {"query_tel_12", false, "12%", "12", "13"},
    {"query_tel_55", false, "55%", "55", "56"},
};

benchmark::internal::Benchmark* registered(const std::string& name, int repetitions,
                                           std::function<void(benchmark::State&)> figure) {
    return repeated(benchmark::RegisterBenchmark(name.c_str(), std::move(figure)), repetitions, 0.5)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

// The raw anchors of a figure on one directory: the whole result by SQLite's own LIKE (`database` the connection that
// runs it), or the first window by the scan and by the range.
void registerRaw(BenchContext& context, const PatternFigure& figure, const std::string& name, int repetitions,
                 RawDatabase& database, const std::filesystem::path& directory) {
    auto add = [&](const std::string& rawName, RawWay way) {
        registered(rawName, repetitions,
                   [&context, &figure, &database, directory, way, rawName](benchmark::State& state) {
                       rawQuery(state, context, database, directory, figure, way, rawName);
                   });
    };
    if (figure.byName) {
        add(name + ".raw", RawWay::Whole);
        return;
    }
    add(name + ".raw_scan", RawWay::Scan);
    if (figure.low) add(name + ".raw_range", RawWay::Range);
}

}  // namespace

void registerQueryBenchmarks(BenchContext& context) {
    for (const PatternFigure& figure : figures) {
        const std::string name = figure.name;
        const int repetitions = name == "query_everything" ? 3 : 5;
        registerRaw(context, figure, name, repetitions, figure.byName ? context.shellRaw() : context.raw(),
                    context.largeDirectory());
        registered(name, repetitions,
                   [&context, &figure](benchmark::State& state) { windowQuery(state, context, figure); });
        if (figure.byName) continue;
        registered(name + ".component", repetitions, [&context, &figure](benchmark::State& state) {
            componentQuery(state, context.largeDirectory(), figure);
        });
        if (figure.moves) {
            registered("move_tel_" + name.substr(std::string("query_tel_").size()), 5,
                       [&context, &figure](benchmark::State& state) { moveThroughResult(state, context, figure); });
        } else {
            // The same at five times the rows: the cost follows the numbers that can match, not the table.
            registerRaw(context, figure, name + "_5m", repetitions, context.hugeRaw(), context.hugeDirectory());
            registered(name + "_5m", repetitions, [&context, &figure](benchmark::State& state) {
                componentQuery(state, context.hugeDirectory(), figure);
            });
        }
    }
}

}  // namespace spravka::bench
