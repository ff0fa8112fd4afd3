/*
 * Filters the reported runs down to error-free median aggregates and stores them under the bare
 * function name, converted to seconds (1.5 ms / 1000 = 0.0015), then passes all runs on for
 * printing.
 */
#include "bench/MedianCollector.h"

namespace spravka::bench {

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred) continue;
        medians_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters)
            medians_[run.run_name.function_name + "." + counter] = value.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

}  // namespace spravka::bench
