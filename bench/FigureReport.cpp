#include "bench/FigureReport.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace spravka::bench {

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;

enum class MemoryTarget {
    None,
    PeakWithinHeld,     // the peak on the way within 1.2x of what the result holds
    HeldAsRawBuffer,    // what the result holds within 2% of what the raw buffer holds (pages, a filling cache)
    HeldUnderMebibyte,  // the result holds 1 MiB at most
};

struct TimeFigure {
    const char* name;
    const char* anchor;
    const char* anchorLabel;
    double withinRatio;   // 0: no ratio target
    double underSeconds;  // 0: no absolute target
    const char* target;
    const char* part = nullptr;  // a benchmark of part of the same work, shown with its own ratio to the anchor
    const char* partLabel = nullptr;
    const char* other = nullptr;  // a second anchor, shown with the figure's ratio to it
    const char* otherLabel = nullptr;
    MemoryTarget memory = MemoryTarget::None;
};

const TimeFigure timeFigures[] = {
    {"seek_nearest", "seek_nearest.one_statement", "one keyset statement", 1.5, 0,
     "within 1.5x of one keyset statement reading the window", nullptr, nullptr, "seek_nearest.raw",
     "the same statements in one read transaction"},
    {"keystroke_name", "seek_nearest.raw", "seek_nearest's statements", 0, 1e-3, "under 1 ms"},
    {"keystroke_address", "seek_nearest.raw", "seek_nearest's statements", 0, 1e-3, "under 1 ms"},
    {"move_next", "move_next.raw", "anchor", 0, 0.5e-3, "under 0.5 ms"},
    {"seek_exact", "seek_exact.raw", "the branch's statements", 2.0, 0, "within 2x of the statements the branch runs",
     "seek_exact.table", "the table component alone"},
    {"query_name_substring", "query_name_substring.raw", "SQLite's own LIKE", 1.15, 0,
     "within 1.15x of the SELECT with SQLite's own LIKE, peak memory within 1.2x of the result", nullptr, nullptr,
     nullptr, nullptr, MemoryTarget::PeakWithinHeld},
    {"query_everything", "query_everything.raw", "SQLite's own LIKE", 1.3, 0,
     "within 1.3x of the SELECT with SQLite's own LIKE, no more memory than its buffer", nullptr, nullptr, nullptr,
     nullptr, MemoryTarget::HeldAsRawBuffer},
    {"query_tel_all", "query_tel_all.raw", "the first three rows read raw", 2.0, 0,
     "within 2x of reading the first three matching rows, +1 MiB at most", "query_tel_all.component",
     "the query component alone", nullptr, nullptr, MemoryTarget::HeldUnderMebibyte},
    {"query_tel_2", "query_tel_2.raw", "the first three rows read raw", 2.0, 0,
     "within 2x of reading the first three matching rows, +1 MiB at most", "query_tel_2.component",
     "the query component alone", nullptr, nullptr, MemoryTarget::HeldUnderMebibyte},
    {"move_tel_all", "move_next", "move_next on the table", 2.0, 0, "within 2x of move_next"},
    {"move_tel_2", "move_next", "move_next on the table", 2.0, 0, "within 2x of move_next"},
    {"query_tel_12", "query_tel_12.raw", "the raw range query", 2.0, 0,
     "within 2x of the raw indexed range query for \"12\"", "query_tel_12.component", "the query component alone"},
    {"query_tel_55", "query_tel_55.raw", "the raw range query", 2.0, 0,
     "within 2x of the raw indexed range query for \"55\"", "query_tel_55.component", "the query component alone"},
    {"query_tel_12_5m", "query_tel_12_5m.raw", "the raw range query", 2.0, 0,
     "the query component at 5,000,000 rows within 2x of the raw indexed range query"},
    {"query_tel_55_5m", "query_tel_55_5m.raw", "the raw range query", 2.0, 0,
     "the query component at 5,000,000 rows within 2x of the raw indexed range query"},
    {"startup", "startup.small", "the 100-subscriber start-up", 1.2, 0, "within 1.2x of the 100-subscriber start-up"},
};

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Three significant digits in the unit that suits the value.
std::string duration(double seconds) {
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

std::optional<double> find(const std::map<std::string, double>& medians, const std::string& name) {
    auto found = medians.find(name);
    if (found == medians.end()) return std::nullopt;
    return found->second;
}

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
    auto memoryOf = [&](const std::string& name) {
        auto found = side.memory.find(name);
        return found == side.memory.end() ? MemoryFigure{} : found->second;
    };
    const MemoryFigure memory = memoryOf(figure.name);
    const std::size_t held = middleOf(memory.held), peak = middleOf(memory.peak);
    out << "  memory +" << mebibytes(held) << " held, +" << mebibytes(peak) << " at the peak";
    switch (figure.memory) {
        case MemoryTarget::PeakWithinHeld:
            out << " (" << (held > 0 ? times(double(peak) / double(held)) : std::string("?")) << ")";
            return held > 0 && double(peak) <= 1.2 * double(held);
        case MemoryTarget::HeldAsRawBuffer: {
            const MemoryFigure raw = memoryOf(figure.anchor);
            const std::size_t rawHeld = middleOf(raw.held);
            out << " (" << (rawHeld > 0 ? times(double(held) / double(rawHeld)) : std::string("?"))
                << " to the raw buffer's +" << mebibytes(rawHeld) << ", itself " << mebibytes(raw.buffer) << "; +"
                << mebibytes(middleOf(memory.added)) << " before free memory is given back)";
            return rawHeld > 0 && double(held) <= double(rawHeld) * 1.02;
        }
        case MemoryTarget::HeldUnderMebibyte:
            return !memory.held.empty() && held <= mebibyte;
        case MemoryTarget::None:
            break;
    }
    return true;
}

void printTimeFigure(const TimeFigure& figure, const std::map<std::string, double>& medians,
                     const SideMeasurements& side, std::ostream& out) {
    const std::optional<double> median = find(medians, figure.name);
    const std::optional<double> anchor = find(medians, figure.anchor);
    out << figure.name << ": ";
    if (!median || !anchor || *anchor <= 0) {
        out << "not measured  target: " << figure.target << "  MISS\n";
        return;
    }
    const double ratio = *median / *anchor;
    bool ok = (figure.withinRatio <= 0 || ratio <= figure.withinRatio) &&
              (figure.underSeconds <= 0 || *median < figure.underSeconds);
    out << duration(*median) << "  (" << times(ratio) << " to " << figure.anchorLabel << " " << duration(*anchor)
        << ")";
    if (figure.other) {
        if (const std::optional<double> other = find(medians, figure.other))
            out << "  [" << times(*median / *other) << " to " << figure.otherLabel << " " << duration(*other) << "]";
    }
    if (figure.part) {
        if (const std::optional<double> part = find(medians, figure.part))
            out << "  [" << figure.partLabel << ": " << duration(*part) << ", " << times(*part / *anchor) << "]";
    }
    const std::optional<double> statements = find(medians, std::string(figure.name) + ".statements");
    const std::optional<double> anchorStatements = find(medians, std::string(figure.anchor) + ".statements");
    if (statements && anchorStatements)
        out << "  statements " << printed("%.0f", *statements) << ", the anchor's "
            << printed("%.0f", *anchorStatements);
    if (const std::optional<double> paints = find(medians, std::string(figure.name) + ".list_paints"))
        out << "  list paints " << printed("%.1f", *paints);
    if (auto rows = side.resultRows.find(figure.name); rows != side.resultRows.end())
        out << "  " << rows->second << " rows";
    if (figure.memory != MemoryTarget::None) ok = printMemory(figure, side, out) && ok;
    out << "  target: " << figure.target << "  " << verdict(ok) << "\n";
}

void printIdleMemory(const SideMeasurements& side, std::ostream& out) {
    out << "idle_memory: ";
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

    std::vector<std::string> notes = side.notes;
    for (const auto& [name, rows] : side.resultRows) {
        auto raw = side.resultRows.find(name + ".raw");
        if (raw != side.resultRows.end() && raw->second != rows)
            notes.push_back(name + ": the window's query returned " + std::to_string(rows) + " rows, the raw SELECT " +
                            std::to_string(raw->second));
    }
    if (auto statements = medians.find("seek_exact.statements"), raw = medians.find("seek_exact.raw.statements");
        statements != medians.end() && raw != medians.end() && statements->second != raw->second)
        notes.push_back("seek_exact: the branch ran " + printed("%.0f", statements->second) +
                        " statements, the anchor " + printed("%.0f", raw->second));
    for (const std::string& note : notes)
        out << "note: " << note << "\n";
}

}  // namespace spravka::bench
