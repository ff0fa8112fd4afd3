/*
 * Prints the benchmark medians as figures judged against their targets. A table names each time
 * figure, its anchor and its limits; printTimeFigure looks both medians up by benchmark name, and
 * idle memory is judged separately from the side measurements. A figure lacking its median or its
 * anchor is printed as a miss, so a partial run cannot pass unnoticed. Row counts that differ
 * between the window's query and the raw one are added to the notes at the end.
 */
#include "bench/FigureReport.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace spravka::bench {

namespace {

// Resident memory is counted in pages and the engine's page cache may fill on the way: a result may hold this much
// more than the raw buffer and still count as no more.
constexpr double memorySlack = 1.02;

// One line of the report. The names must equal the registered benchmark names, since they are the
// keys into the medians; a name that matches none prints as not measured.
struct TimeFigure {
    const char* name;
    const char* anchor;
    const char* anchorLabel;
    double withinRatio;   // 0: no ratio target
    double underSeconds;  // 0: no absolute target
    const char* target;
    const char* part = nullptr;  // a benchmark of part of the same work, shown with its own ratio to the anchor
    const char* partLabel = nullptr;
};

const TimeFigure timeFigures[] = {
    {"seek_nearest", "seek_nearest.raw", "anchor", 2.0, 0, "within 2x of the raw keyset statements"},
    {"keystroke_name", "seek_nearest.raw", "seek_nearest's anchor", 0, 1e-3, "under 1 ms"},
    {"keystroke_address", "seek_nearest.raw", "seek_nearest's anchor", 0, 1e-3, "under 1 ms"},
    {"move_next", "move_next.raw", "anchor", 0, 0.5e-3, "under 0.5 ms"},
    {"seek_exact", "seek_exact.raw", "anchor", 2.0, 0, "within 2x of raw WHERE NTEL = ?", "seek_exact.table",
     "the table component alone"},
    {"query_name_substring", "query_name_substring.raw", "anchor", 1.3, 0, "within 1.3x of the raw SELECT"},
    {"query_tel_prefix", "query_tel_prefix.raw", "anchor", 1.3, 0, "within 1.3x of the raw SELECT"},
    {"query_everything", "query_everything.raw", "anchor", 1.3, 0,
     "within 1.3x of the raw SELECT, no more memory than its buffer"},
    {"startup", "startup.small", "the 100-subscriber start-up", 1.2, 0, "within 1.2x of the 100-subscriber start-up"},
};

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Three significant digits in the unit that suits the value.
std::string duration(double seconds) {
    // Fewer decimals as the value grows: 0.00123 s prints as "1.23 ms", 0.0123 s as "12.3 ms" and
    // 0.123 s as "123 ms".
    auto threeDigits = [](double value, const char* unit) {
        return printed(value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value) + " " + unit;
    };
    if (seconds < 1e-3) return threeDigits(seconds * 1e6, "us");
    if (seconds < 1) return threeDigits(seconds * 1e3, "ms");
    return threeDigits(seconds, "s");
}

std::string mebibytes(std::size_t bytes) {
    return printed("%.1f", double(bytes) / (1024.0 * 1024.0)) + " MiB";
}

std::string times(double ratio) {
    return printed("%.2fx", ratio);
}

std::optional<double> find(const std::map<std::string, double>& medians, const std::string& name) {
    auto found = medians.find(name);
    if (found == medians.end()) return std::nullopt;
    return found->second;
}

// Takes a copy because it sorts. With an even count this is the upper of the two middle values:
// {10, 20, 30, 40} gives 30. An empty list gives 0, which the memory check treats as not measured.
std::size_t middleOf(std::vector<std::size_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool ok) {
    return ok ? "ok" : "MISS";
}

void printTimeFigure(const TimeFigure& figure, const std::map<std::string, double>& medians,
                     const SideMeasurements& side, std::ostream& out) {
    const std::optional<double> median = find(medians, figure.name);
    const std::optional<double> anchor = find(medians, figure.anchor);
    out << figure.name << ": ";
    // A zero anchor is turned away here too, as the ratio below divides by it.
    if (!median || !anchor || *anchor <= 0) {
        out << "not measured  target: " << figure.target << "  MISS\n";
        return;
    }
    const double ratio = *median / *anchor;
    // A limit of 0 switches its test off. The ratio may equal its limit, but the absolute time
    // must stay below its own. The unrounded ratio decides, so 1.304 against a limit of 1.3 prints
    // as "1.30x" and still misses.
    bool ok = (figure.withinRatio <= 0 || ratio <= figure.withinRatio) &&
              (figure.underSeconds <= 0 || *median < figure.underSeconds);
    out << duration(*median) << "  (" << times(ratio) << " to " << figure.anchorLabel << " " << duration(*anchor)
        << ")";
    // The part is informative only: it does not affect the verdict, and is left out when it has no
    // median.
    if (figure.part) {
        if (const std::optional<double> part = find(medians, figure.part))
            out << "  [" << figure.partLabel << ": " << duration(*part) << ", " << times(*part / *anchor) << "]";
    }
    if (auto rows = side.resultRows.find(figure.name); rows != side.resultRows.end())
        out << "  " << rows->second << " rows";
    // Only this figure has a memory target besides its time. If the raw buffer grew by 100 MiB,
    // the query may hold up to 102 MiB. Without a raw reference the ratio prints as "?" and the
    // figure misses, however fast it was.
    if (std::string(figure.name) == "query_everything") {
        const std::size_t held = middleOf(side.everythingHeld);
        const std::size_t reference = middleOf(side.everythingRawHeld);
        const bool memoryOk = reference > 0 && double(held) <= double(reference) * memorySlack;
        out << "  memory +" << mebibytes(held) << " ("
            << (reference > 0 ? times(double(held) / double(reference)) : std::string("?")) << " to the raw buffer's +"
            << mebibytes(reference) << ", itself " << mebibytes(side.everythingRawBuffer) << "; +"
            << mebibytes(middleOf(side.everythingAdded)) << " before free memory is given back)";
        ok = ok && memoryOk;
    }
    out << "  target: " << figure.target << "  " << verdict(ok) << "\n";
}

void printIdleMemory(const SideMeasurements& side, std::ostream& out) {
    out << "idle_memory: ";
    // Zero is the initial value of both fields and so means not measured; it would also make the
    // division below meaningless.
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

    // Copied because side is const and the row mismatches are appended to the list.
    std::vector<std::string> notes = side.notes;
    // Each pair is compared once: for "query_tel_prefix" the partner "query_tel_prefix.raw" is
    // looked up, while the raw entry itself would need a ".raw.raw" partner and finds none.
    for (const auto& [name, rows] : side.resultRows) {
        auto raw = side.resultRows.find(name + ".raw");
        if (raw != side.resultRows.end() && raw->second != rows)
            notes.push_back(name + ": the window's query returned " + std::to_string(rows) + " rows, the raw SELECT " +
                            std::to_string(raw->second));
    }
    for (const std::string& note : notes)
        out << "note: " << note << "\n";
}

}  // namespace spravka::bench
