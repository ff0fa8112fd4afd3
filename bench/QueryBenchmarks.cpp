#include <QCoreApplication>
#include <QKeyEvent>
#include <string>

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
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"

namespace spravka::bench {

namespace {

// A walk with the Down key through a result goes back to its first record this often.
constexpr std::size_t walkLength = 10000;

enum class Anchor {
    WholeByShellLike,  // every matching row, by SQLite's own LIKE
    FirstThreeRows,    // the first three matching rows, by the program's LIKE
    IndexedRange,      // every matching row of the prefix's range on IND_NTEL, by the program's LIKE
};

struct PatternFigure {
    const char* name;
    bool byName;          // SearchFam on VLAD; otherwise SearchNtel on NTEL
    const char* pattern;  // UTF-8
    Anchor anchor;
    const char* low = nullptr;  // the prefix's range, for Anchor::IndexedRange
    const char* high = nullptr;
    bool memory = false;     // the resident growth while the result is held, and its peak on the way
    bool countRows = false;  // walk the window's result once to count its rows
};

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
    }
    if (figure.countRows || figure.byName) context.side.resultRows[figure.name] = resultRows(*window->qryPhone);
    if (!figure.countRows && !figure.byName) context.side.resultRows[figure.name] = window->qryPhone->window().size();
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

void rawQuery(benchmark::State& state, BenchContext& context, RawDatabase& database, const PatternFigure& figure,
              const std::string& rowsName) {
    RawDatabase& db = figure.anchor == Anchor::WholeByShellLike ? context.shellRaw() : database;
    RawPatternQuery query(db.handle(), context.toAnsi(), figure.byName ? "VLAD" : "NTEL");
    if (figure.anchor == Anchor::IndexedRange && !query.rangeSeeksIndex())
        context.note(rowsName + ": the raw range query does not seek IND_NTEL");
    auto run = [&] {
        switch (figure.anchor) {
            case Anchor::WholeByShellLike:
                return query.run(figure.pattern);
            case Anchor::FirstThreeRows:
                return query.run(figure.pattern, 3);
            case Anchor::IndexedRange:
                break;
        }
        return query.runInRange(figure.pattern, figure.low, figure.high);
    };
    std::size_t rows = 0;
    for (auto _ : state) {
        CompactRows result;
        Clock::time_point start, end;
        auto timed = [&] {
            start = Clock::now();
            result = run();
            end = Clock::now();
        };
        if (figure.memory) {
            measuredMemory(context.side.memory[rowsName], timed);
            context.side.memory[rowsName].buffer = result.bytes();
        } else {
            timed();
        }
        state.SetIterationTime(secondsBetween(start, end));
        rows = result.rows();
    }
    context.side.resultRows[rowsName] = rows;
}

// The Down key in the list that shows a telephone result, with its repaint: each step past the record window reads
// the next record of the result.
void moveThroughResult(benchmark::State& state, BenchContext& context, const PatternFigure& figure) {
    LookupSession& window = context.window();
    prepareWindow(window, figure);
    window->SearchNtel();
    widgets::DBCtrlGrid* list = window->DBCtrlGrid1;
    auto pressDown = [list] {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &down);
    };
    std::size_t walked = 0;
    for (auto _ : state) {
        if (++walked == walkLength) {
            walked = 0;
            window->qryPhone->first();
        }
        const Clock::time_point start = Clock::now();
        pressDown();
        state.SetIterationTime(secondsBetween(start, Clock::now()));
    }
    if (window->qryPhone->eof()) context.note(std::string(figure.name) + ": the walk reached the end of the result");
    window->qryPhone->close();
}

const PatternFigure figures[] = {
    {"query_name_substring", true, "%ИВАН%", Anchor::WholeByShellLike, nullptr, nullptr, true},
    {"query_everything", true, "%", Anchor::WholeByShellLike, nullptr, nullptr, true},
    {"query_tel_all", false, "%", Anchor::FirstThreeRows, nullptr, nullptr, true},
    {"query_tel_2", false, "2%", Anchor::FirstThreeRows, nullptr, nullptr, true},
    {"query_tel_12", false, "12%", Anchor::IndexedRange, "12", "13", false, true},
    {"query_tel_55", false, "55%", Anchor::IndexedRange, "55", "56", false, true},
};

benchmark::internal::Benchmark* registered(const std::string& name, int repetitions,
                                           std::function<void(benchmark::State&)> figure) {
    return repeated(benchmark::RegisterBenchmark(name.c_str(), std::move(figure)), repetitions, 0.5)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerQueryBenchmarks(BenchContext& context) {
    for (const PatternFigure& figure : figures) {
        const std::string name = figure.name;
        const int repetitions = name == "query_everything" ? 3 : 5;
        registered(name + ".raw", repetitions, [&context, &figure, name](benchmark::State& state) {
            rawQuery(state, context, context.raw(), figure, name + ".raw");
        });
        registered(name, repetitions,
                   [&context, &figure](benchmark::State& state) { windowQuery(state, context, figure); });
        if (figure.byName) continue;
        registered(name + ".component", repetitions, [&context, &figure](benchmark::State& state) {
            componentQuery(state, context.largeDirectory(), figure);
        });
        if (figure.anchor == Anchor::IndexedRange) {
            // The same at five times the rows: the cost follows the numbers that can match, not the table.
            registered(name + "_5m.raw", repetitions, [&context, &figure, name](benchmark::State& state) {
                rawQuery(state, context, context.hugeRaw(), figure, name + "_5m.raw");
            });
            registered(name + "_5m", repetitions, [&context, &figure](benchmark::State& state) {
                componentQuery(state, context.hugeDirectory(), figure);
            });
        } else {
            registered("move_tel_" + name.substr(std::string("query_tel_").size()), 5,
                       [&context, &figure](benchmark::State& state) { moveThroughResult(state, context, figure); });
        }
    }
}

}  // namespace spravka::bench
