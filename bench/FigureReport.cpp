/*
 * Prints the run's report: a verdict for each figure, then idle memory, then the notes. A constant
 * table names the benchmarks behind every figure, and the printing code looks those names up in
 * the map of medians, where times are in seconds and keys ending in ".statements" or
 * ".list_paints" hold counts. A name that is not in the map is treated as not measured, so the
 * table and the benchmark names have to change together. A missed target only shows as text;
 * nothing is returned or thrown.
 */
#include "bench/FigureReport.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace spravka::bench {

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;

// Chooses the rule printMemory applies. For None, printTimeFigure does not call it, and the line
// shows no memory at all.
enum class MemoryTarget {
    None,
    PeakWithinHeld,     // the peak on the way within 1.2x of what the result holds
    HeldAsRawBuffer,    // what the result holds within 2% of what the raw buffer holds (pages, a filling cache)
    HeldUnderMebibyte,  // the result holds 1 MiB at most
};

// Several rows of the table fill this by position, so a field inserted in the middle would shift
// their values. The named initializers also have to follow this order.
struct TimeFigure {
    const char* name;
    // The key of the raw benchmark in the medians. The ratio is the figure's median divided by
    // this one's, and the label is only printed.
    const char* anchor;
    const char* anchorLabel;
    double withinRatio;   // 0: no ratio target
    double underSeconds;  // 0: no absolute target
    const char* target;
    // For information only: the ratio to it never changes the verdict.
    const char* other = nullptr;  // a second anchor, shown with the figure's ratio to it
    const char* otherLabel = nullptr;
    MemoryTarget memory = MemoryTarget::None;
    // The benchmark that bears the target when it is not the figure's own: the figure's own (the same work in the
    // window, with the list's paints) is then shown beside it with its paint count.
    const char* judged = nullptr;
    // A row that sets a judged benchmark needs this label and the window's too, since both are
    // streamed without a null check.
    const char* judgedLabel = nullptr;
    const char* windowLabel = nullptr;
    // The same work as the anchor done another raw way: the ratio is to the faster of the two, and both are shown.
    const char* alternative = nullptr;
    // Needed whenever an alternative is set, because a std::string is built from it.
    const char* alternativeLabel = nullptr;
};

// A telephone figure: the query component alone against the raw statements that read the same first window, in the
// result's order, by the scan and (for a pattern with a literal start) by the prefix's index range, the faster of the
// two; beside it the window's search, or at 5,000,000 rows the component at 1,000,000.
constexpr TimeFigure firstWindow(const char* name, const char* component, const char* scan, const char* range,
                                 const char* target, MemoryTarget memory = MemoryTarget::None,
                                 const char* atOneMillion = nullptr) {
    // Null arguments switch parts off: without a component the figure's own median is judged,
    // without a range the scan is the sole anchor, and without a benchmark at one million rows no
    // second ratio is shown. The absolute limit is not named here, so it stays 0 and only the
    // ratio counts.
    return {.name = name,
            .anchor = scan,
            .anchorLabel = "the scan in rowid order, LIMIT 3",
            .withinRatio = 2.0,
            .target = target,
            .other = atOneMillion,
            .otherLabel = "the query component at 1,000,000 rows",
            .memory = memory,
            .judged = component,
            .judgedLabel = "the query component alone",
            .windowLabel = "SearchNtel in the window, with the list's repaint",
            .alternative = range,
            .alternativeLabel = "the prefix's index range put in rowid order, LIMIT 3"};
}

constexpr const char* firstWindowTarget =
    "the query component within 2x of the raw statements reading the same first window";
constexpr const char* heldTarget =
    "the query component within 2x of the raw statements reading the same first window, +1 MiB at most";
constexpr const char* atFiveMillionTarget =
    "at 5,000,000 rows too, the query component within 2x of the raw statements reading its first window";

// The report follows the order of these rows. In the positional ones the two numbers are the ratio
// limit and the limit in seconds: keystroke_name has 0 and 1e-3, so its ratio is shown but only
// the time is judged.
const TimeFigure timeFigures[] = {
    {"seek_nearest", "seek_nearest.one_statement", "one keyset statement", 1.5, 0,
     "within 1.5x of one keyset statement reading the window", "seek_nearest.raw",
     "the same statements in one read transaction"},
    {"keystroke_name", "seek_nearest.raw", "seek_nearest's statements", 0, 1e-3, "under 1 ms"},
    {"keystroke_address", "seek_nearest.raw", "seek_nearest's statements", 0, 1e-3, "under 1 ms"},
    {"move_next", "move_next.raw", "anchor", 0, 0.5e-3, "under 0.5 ms"},
    {.name = "seek_exact",
     .anchor = "seek_exact.raw",
     .anchorLabel = "the branch's statements",
     .withinRatio = 2.0,
     .target = "the table component's part of the branch within 2x of the statements the branch runs",
     .judged = "seek_exact.table",
     .judgedLabel = "the table component alone",
     .windowLabel = "the Search button in the window, with the list's repaints"},
    {"query_name_substring", "query_name_substring.raw", "SQLite's own LIKE", 1.15, 0,
     "within 1.15x of the SELECT with SQLite's own LIKE, peak memory within 1.2x of the result", nullptr, nullptr,
     MemoryTarget::PeakWithinHeld},
    {"query_everything", "query_everything.raw", "SQLite's own LIKE", 1.3, 0,
     "within 1.3x of the SELECT with SQLite's own LIKE, no more memory than its buffer", nullptr, nullptr,
     MemoryTarget::HeldAsRawBuffer},
    firstWindow("query_tel_all", "query_tel_all.component", "query_tel_all.raw_scan", nullptr, heldTarget,
                MemoryTarget::HeldUnderMebibyte),
    firstWindow("query_tel_2", "query_tel_2.component", "query_tel_2.raw_scan", "query_tel_2.raw_range", heldTarget,
                MemoryTarget::HeldUnderMebibyte),
    {"move_tel_all", "move_next", "move_next on the table", 2.0, 0, "within 2x of move_next"},
    {"move_tel_2", "move_next", "move_next on the table", 2.0, 0, "within 2x of move_next"},
    firstWindow("query_tel_12", "query_tel_12.component", "query_tel_12.raw_scan", "query_tel_12.raw_range",
                firstWindowTarget),
    firstWindow("query_tel_55", "query_tel_55.component", "query_tel_55.raw_scan", "query_tel_55.raw_range",
                firstWindowTarget),
    // The figure itself is the component's.
    firstWindow("query_tel_12_5m", nullptr, "query_tel_12_5m.raw_scan", "query_tel_12_5m.raw_range",
                atFiveMillionTarget, MemoryTarget::None, "query_tel_12.component"),
    firstWindow("query_tel_55_5m", nullptr, "query_tel_55_5m.raw_scan", "query_tel_55_5m.raw_range",
                atFiveMillionTarget, MemoryTarget::None, "query_tel_55.component"),
    {"startup", "startup.small", "the 100-subscriber start-up", 1.2, 0, "within 1.2x of the 100-subscriber start-up"},
};

// The format has to take exactly one double. Text beyond 63 characters is cut, not written past
// the buffer.
std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Three significant digits in the unit that suits the value.
std::string duration(double seconds) {
    // The number of decimals falls as the value grows: 0.00234 s prints as "2.34 ms", 0.0123 s as
    // "12.3 ms" and 0.000346 s as "346 us".
    auto threeDigits = [](double value, const char* unit) {
        return printed(value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value) + " " + unit;
    };
    if (seconds < 1e-3) return threeDigits(seconds * 1e6, "us");
    if (seconds < 1) return threeDigits(seconds * 1e3, "ms");
    return threeDigits(seconds, "s");
}

std::string mebibytes(std::size_t bytes) {
    return printed("%.1f", double(bytes) / double(mebibyte)) + " MiB";
}

std::string times(double ratio) {
    return printed("%.2fx", ratio);
}

// An absent name stays distinct from a median of 0, which callers rely on to leave out a part or
// report "not measured".
std::optional<double> find(const std::map<std::string, double>& medians, const std::string& name) {
    auto found = medians.find(name);
    if (found == medians.end()) return std::nullopt;
    return found->second;
}

// Takes its argument by value, so sorting leaves the recorded order alone. An even count gives the
// upper of the two middle values: 1, 2, 3, 4 yields 3. No values yield 0.
std::size_t middleOf(std::vector<std::size_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool ok) {
    return ok ? "ok" : "MISS";
}

// The memory line of a figure, and whether it meets its target.
bool printMemory(const TimeFigure& figure, const SideMeasurements& side, std::ostream& out) {
    // A name without a record gives an empty MemoryFigure, whose medians then come out as 0.
    auto memoryOf = [&](const std::string& name) {
        auto found = side.memory.find(name);
        return found == side.memory.end() ? MemoryFigure{} : found->second;
    };
    const MemoryFigure memory = memoryOf(figure.name);
    // The two medians are taken separately and may come from different repetitions.
    const std::size_t held = middleOf(memory.held), peak = middleOf(memory.peak);
    out << "  memory +" << mebibytes(held) << " held, +" << mebibytes(peak) << " at the peak";
    switch (figure.memory) {
        case MemoryTarget::PeakWithinHeld:
            // With 10 MiB held, a peak of 11.8 MiB is 1.18x and passes, while 12.5 MiB misses. If
            // nothing was held there is no ratio to form, so "?" is printed and the target is
            // missed.
            out << " (" << (held > 0 ? times(double(peak) / double(held)) : std::string("?")) << ")";
            return held > 0 && double(peak) <= 1.2 * double(held);
        case MemoryTarget::HeldAsRawBuffer: {
            // The raw side is recorded under the anchor's name. A raw result holding 50 MiB allows
            // the figure 51 MiB; the buffer's size and the growth before free memory is given back
            // are shown but not judged.
            const MemoryFigure raw = memoryOf(figure.anchor);
            const std::size_t rawHeld = middleOf(raw.held);
            out << " (" << (rawHeld > 0 ? times(double(held) / double(rawHeld)) : std::string("?"))
                << " to the raw buffer's +" << mebibytes(rawHeld) << ", itself " << mebibytes(raw.buffer) << "; +"
                << mebibytes(middleOf(memory.added)) << " before free memory is given back)";
            return rawHeld > 0 && double(held) <= double(rawHeld) * 1.02;
        }
        case MemoryTarget::HeldUnderMebibyte:
            // Growth of 0 is a valid result here, so the samples themselves are checked to tell it
            // from a figure that was never measured.
            return !memory.held.empty() && held <= mebibyte;
        case MemoryTarget::None:
            break;
    }
    return true;
}

void printTimeFigure(const TimeFigure& figure, const std::map<std::string, double>& medians,
                     const SideMeasurements& side, std::ostream& out) {
    // The target applies to this benchmark. When it differs from the figure's name, the figure's
    // own median is only shown beside it.
    const std::string judgedName = figure.judged ? figure.judged : figure.name;
    const std::optional<double> median = find(medians, judgedName);
    std::optional<double> anchor = find(medians, figure.anchor);
    const char* anchorLabel = figure.anchorLabel;
    std::string otherWay;
    if (figure.alternative) {
        const std::optional<double> alternative = find(medians, figure.alternative);
        // The alternative becomes the anchor when it is faster or the scan was not measured; a tie
        // keeps the scan. With the scan at 40 us and the range at 25 us, the ratio is to 25 us and
        // the scan is named as the other way.
        if (alternative && (!anchor || *alternative < *anchor)) {
            // Has to come before the anchor is replaced, as it prints the old value and label.
            if (anchor) otherWay = std::string(anchorLabel) + " " + duration(*anchor);
            anchor = alternative;
            anchorLabel = figure.alternativeLabel;
        } else if (alternative) {
            otherWay = std::string(figure.alternativeLabel) + " " + duration(*alternative);
        }
    }
    out << figure.name << ": ";
    // Also keeps the division below from meeting a zero anchor. The early return leaves out the
    // counts, rows and memory, and counts as a miss.
    if (!median || !anchor || *anchor <= 0) {
        out << "not measured  target: " << figure.target << "  MISS\n";
        return;
    }
    const double ratio = *median / *anchor;
    // A limit of 0 is not applied. The ratio may equal its limit, but the time has to stay below
    // its own: at 2.0, a ratio of exactly 2.0 passes, while at 1e-3 a median of exactly 1 ms
    // misses.
    bool ok = (figure.withinRatio <= 0 || ratio <= figure.withinRatio) &&
              (figure.underSeconds <= 0 || *median < figure.underSeconds);
    if (figure.judged) out << figure.judgedLabel << " ";
    out << duration(*median) << "  (" << times(ratio) << " to " << (figure.alternative ? "the faster raw way, " : "")
        << anchorLabel << " " << duration(*anchor) << (otherWay.empty() ? "" : "; the other, " + otherWay) << ")";
    if (figure.other) {
        if (const std::optional<double> other = find(medians, figure.other))
            out << "  [" << times(*median / *other) << " to " << figure.otherLabel << " " << duration(*other) << "]";
    }
    // Counts are looked up under the judged benchmark's name, to match the time shown, and printed
    // only when both sides have one.
    const std::optional<double> statements = find(medians, judgedName + ".statements");
    const std::optional<double> anchorStatements = find(medians, std::string(figure.anchor) + ".statements");
    if (statements && anchorStatements)
        out << "  statements " << printed("%.0f", *statements) << ", the anchor's "
            << printed("%.0f", *anchorStatements);
    // Looked up under the figure's own name even when another benchmark is judged, since the
    // paints belong to the run in the window.
    const std::optional<double> paints = find(medians, std::string(figure.name) + ".list_paints");
    if (figure.judged) {
        if (const std::optional<double> window = find(medians, figure.name))
            out << "  [" << figure.windowLabel << ": " << duration(*window) << ", list paints "
                << printed("%.1f", paints.value_or(0)) << "]";
    } else if (paints) {
        out << "  list paints " << printed("%.1f", *paints);
    }
    if (auto rows = side.resultRows.find(figure.name); rows != side.resultRows.end())
        out << "  " << rows->second << " rows";
    // printMemory stands on the left because it also prints: after "ok &&" its text would vanish
    // whenever the time had already missed.
    if (figure.memory != MemoryTarget::None) ok = printMemory(figure, side, out) && ok;
    out << "  target: " << figure.target << "  " << verdict(ok) << "\n";
}

void printIdleMemory(const SideMeasurements& side, std::ostream& out) {
    out << "idle_memory: ";
    // 0 is the initial value of both sizes, so it means no measurement; the check also protects
    // the division.
    if (side.idleLarge == 0 || side.idleSmall == 0) {
        out << "not measured  target: within 1.2x of the 100-subscriber start-up  MISS\n";
        return;
    }
    const double ratio = double(side.idleLarge) / double(side.idleSmall);
    out << mebibytes(side.idleLarge) << "  (" << times(ratio) << " to the 100-subscriber start-up "
        << mebibytes(side.idleSmall) << ")  target: within 1.2x of the 100-subscriber start-up  "
        << verdict(ratio <= 1.2) << "\n";
}

}  // namespace

void printFigures(const std::map<std::string, double>& medians, const SideMeasurements& side, std::ostream& out) {
    for (const TimeFigure& figure : timeFigures)
        printTimeFigure(figure, medians, side, out);
    printIdleMemory(side, out);

    // A copy, since the measurements are const and the notes found below belong to this report
    // alone.
    std::vector<std::string> notes = side.notes;
    // Pairs each name with the same name plus ".raw": query_everything is compared with
    // query_everything.raw. A count without such a partner is passed over.
    for (const auto& [name, rows] : side.resultRows) {
        auto raw = side.resultRows.find(name + ".raw");
        if (raw != side.resultRows.end() && raw->second != rows)
            notes.push_back(name + ": the window's query returned " + std::to_string(rows) + " rows, the raw SELECT " +
                            std::to_string(raw->second));
    }
    // The anchor's count is the reference, so without it neither comparison is made. A difference
    // adds a note and leaves the verdict printed above as it is.
    if (const std::optional<double> raw = find(medians, "seek_exact.raw.statements")) {
        for (const auto& [counted, who] : {std::pair{"seek_exact.statements", "the branch in the window"},
                                           std::pair{"seek_exact.table.statements", "the table component"}}) {
            const std::optional<double> statements = find(medians, counted);
            if (statements && *statements != *raw)
                notes.push_back(std::string("seek_exact: ") + who + " ran " + printed("%.0f", *statements) +
                                " statements, the anchor " + printed("%.0f", *raw));
        }
    }
    // The list repaints at each change the branch makes: let go of the table, shown again, the tag, the search.
    if (const std::optional<double> paints = find(medians, "seek_exact.list_paints"); paints && *paints != 4)
        notes.push_back("seek_exact: the list painted " + printed("%.1f", *paints) +
                        " times a search, where the branch's four changes need four");
    for (const std::string& note : notes)
        out << "note: " << note << "\n";
}

}  // namespace spravka::bench
