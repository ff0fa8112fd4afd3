#include <QCoreApplication>
#include <QKeyEvent>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchContext.h"
#include "bench/Benchmarks.h"
#include "bench/LookupSession.h"
#include "bench/PaintCounter.h"
#include "bench/RawExactBranch.h"
#include "bench/RawNameOrder.h"
#include "bench/StatementCounter.h"
#include "data/DataSet.h"
#include "data/DataSource.h"
#include "data/Table.h"
#include "lookup/TfrmFiz.h"
#include "system/CodePage.h"
#include "widgets/DBCtrlGrid.h"
#include "widgets/Edit.h"
#include "widgets/SpeedButton.h"

namespace spravka::bench {

namespace {

// A walk with the Down key goes back to its start this often, long before it could reach the end of its records.
constexpr std::size_t walkLength = 10000;

// The list repaints itself before a change returns; should it ever stop doing so, the figure forces the repaint
// (and says so) rather than time a change whose paint comes later.
bool listRepaintsAtOnce(BenchContext& context, const std::function<void()>& change, const std::string& figure) {
    LookupSession& window = context.window();
    const int before = window.listPaints();
    change();
    if (window.listPaints() > before) return true;
    context.note(figure + ": the list did not repaint within the change; the figure forces DBCtrlGrid1->repaint()");
    return false;
}

// Runs the queued events until the widget has painted once more, as the user would see it: answers whether it did
// before the deadline, which only a widget that never repaints reaches.
bool untilPainted(const PaintCounter& paints, int before) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    while (paints.paints() == before) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return true;
}

// One change of an editor's text per iteration, each key in turn: the change handler's search, the window re-read,
// the list's repaint, and the editor's own repaint, which Qt runs from its queue once the change has returned. The
// clock stops when the editor has painted the new text.
void typeInto(benchmark::State& state, BenchContext& context, widgets::Edit* editor,
              const std::vector<AnsiString>& texts, const std::string& figure) {
    LookupSession& window = context.window();
    LookupSession::settle();
    PaintCounter editorPaints(editor);
    std::size_t next = 0;
    auto advance = [&] {
        next = (next + 1) % texts.size();
        if (texts[next] == editor->ansiText()) next = (next + 1) % texts.size();
    };
    if (texts[next] == editor->ansiText()) advance();
    const bool atOnce = listRepaintsAtOnce(
        context, [&] { editor->setAnsiText(texts[next]); }, figure);
    advance();
    LookupSession::settle();
    const int paints = window.listPaints();
    for (auto _ : state) {
        const int editorBefore = editorPaints.paints();
        const Clock::time_point start = Clock::now();
        editor->setAnsiText(texts[next]);
        if (!atOnce) window->DBCtrlGrid1->repaint();
        const bool painted = untilPainted(editorPaints, editorBefore);
        state.SetIterationTime(secondsBetween(start, Clock::now()));
        if (!painted) context.note(figure + ": the editor did not repaint its text within a second");
        advance();
        LookupSession::settle();
    }
    reportListPaints(state, window.listPaints() - paints);
}

void keystrokeName(benchmark::State& state, BenchContext& context) {
    LookupSession& window = context.window();
    window.chooseMode(1);
    typeInto(state, context, window->EditFam, context.keys().namePrefixes, "keystroke_name");
}

void keystrokeAddress(benchmark::State& state, BenchContext& context) {
    LookupSession& window = context.window();
    window.chooseMode(2);
    window->EditNul->setAnsiText(context.keys().street);
    window->EditNdom->setAnsiText(context.keys().house);
    typeInto(state, context, window->EditNkv, context.keys().apartments, "keystroke_address");
}

}  // namespace

void walkDown(benchmark::State& state, BenchContext& context, const std::function<void()>& restart,
              const std::string& figure) {
    LookupSession& window = context.window();
    widgets::DBCtrlGrid* list = window->DBCtrlGrid1;
    auto pressDown = [list] {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &down);
    };
    const bool atOnce = listRepaintsAtOnce(context, pressDown, figure);
    std::size_t walked = 0;
    int paints = 0;
    for (auto _ : state) {
        if (++walked == walkLength) {
            walked = 0;
            restart();
        }
        const int before = window.listPaints();
        const Clock::time_point start = Clock::now();
        pressDown();
        if (!atOnce) list->repaint();
        state.SetIterationTime(secondsBetween(start, Clock::now()));
        paints += window.listPaints() - before;
    }
    reportListPaints(state, paints);
    const data::DataSet* walkedOn = window->DataSource1->dataSet();
    if (walkedOn && walkedOn->eof()) context.note(figure + ": the walk reached the end of the list's records");
}

namespace {

// The Down key on the table in name mode, the walk starting in the middle of the name order.
void moveNext(benchmark::State& state, BenchContext& context) {
    LookupSession& window = context.window();
    window.chooseMode(1);
    const AnsiString& start = context.keys().middleName;
    window->EditFam->setAnsiText(start);
    walkDown(
        state, context, [&] { window->tblLico->seekNearest({start}); }, "move_next");
}

void moveNextRaw(benchmark::State& state, BenchContext& context) {
    RawNameOrder order(context.raw().handle(), context.toAnsi());
    const std::string start = system::utf8FromAnsi(context.keys().middleName);
    std::array<RawRecord, 3> window;
    RawRecord current;
    std::size_t walked = walkLength - 1;
    for (auto _ : state) {
        if (++walked == walkLength) {
            walked = 0;
            order.seek(start, window);
            current = window[2];
        }
        benchmark::DoNotOptimize(order.next(current, current));
    }
}

// The Search button in telephone mode with a number that is there: the exact branch (the list pointed at the table,
// tag IND_NTEL selected again, the exact search, the window re-read, the list repainted). Typing the number before it
// is not counted.
void seekExact(benchmark::State& state, BenchContext& context) {
    LookupSession& window = context.window();
    window.chooseMode(0);
    const std::vector<AnsiString>& numbers = context.keys().numbers;
    std::size_t next = 0;
    int paints = 0, statements = 0;
    for (auto _ : state) {
        window->EditTel->setAnsiText(numbers[next]);
        LookupSession::settle();
        const int before = window.listPaints();
        StatementCounter counter(context.largeConnection(), context.side.exactBranchStatements.empty() ? 100 : 0);
        const Clock::time_point start = Clock::now();
        window->btnSearchClick(window->btnSearch);
        state.SetIterationTime(secondsBetween(start, Clock::now()));
        paints += window.listPaints() - before;
        statements += counter.count();
        if (context.side.exactBranchStatements.empty()) context.side.exactBranchStatements = counter.statements();
        const data::Record* found = window->tblLico->currentRecord();
        if (!found || found->values[0] != numbers[next])
            context.note("seek_exact: the Search button did not land on " + system::utf8FromAnsi(numbers[next]));
        next = (next + 1) % numbers.size();
    }
    reportListPaints(state, paints);
    reportStatements(state, statements);
}

void seekExactRaw(benchmark::State& state, BenchContext& context) {
    RawExactBranch branch(context.raw().handle(), context.toAnsi());
    std::vector<std::string> numbers;
    for (const AnsiString& number : context.keys().numbers)
        numbers.push_back(system::utf8FromAnsi(number));
    // The table stands on the first number's record when the branch first runs.
    RawRecord current;
    branch.search(numbers.front(), current);
    std::size_t next = 0;
    const StatementCounter counter(context.raw().handle());
    for (auto _ : state) {
        benchmark::DoNotOptimize(branch.search(numbers[next], current));
        next = (next + 1) % numbers.size();
    }
    reportStatements(state, counter.count());
}

}  // namespace

void registerWindowBenchmarks(BenchContext& context) {
    registerFigure(context, "keystroke_name", keystrokeName, Timing::Manual);
    registerFigure(context, "keystroke_address", keystrokeAddress, Timing::Manual);
    registerFigure(context, "move_next.raw", moveNextRaw, Timing::Real);
    registerFigure(context, "move_next", moveNext, Timing::Manual);
    registerFigure(context, "seek_exact.raw", seekExactRaw, Timing::Real);
    registerFigure(context, "seek_exact", seekExact, Timing::Manual);
}

}  // namespace spravka::bench
