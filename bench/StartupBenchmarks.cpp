#include <memory>

#include "bench/BenchContext.h"
#include "bench/Benchmarks.h"
#include "bench/LookupSession.h"

namespace spravka::bench {

namespace {

// From nothing to the list showing the first records: the window built from its layout, shown, activated (which
// opens the table and applies the telephone mode) and painted. Closing it is not counted.
double timedStartUp(const std::filesystem::path& folder) {
    const Clock::time_point start = Clock::now();
    auto session = std::make_unique<LookupSession>(folder);
    const double seconds = secondsBetween(start, Clock::now());
    session.reset();
    return seconds;
}

// The two start-ups take turns, so that whatever else the machine does weighs on both alike: the large one is
// the benchmark's time, the small one its counter "small".
void startUp(benchmark::State& state, BenchContext& context) {
    // The shared window holds the directory "DBphone" that each start-up finds anew.
    context.closeWindow();
    double smallSeconds = 0;
    for (auto _ : state) {
        state.SetIterationTime(timedStartUp(context.largeFolder()));
        smallSeconds += timedStartUp(context.smallFolder());
    }
    state.counters["small"] = benchmark::Counter(smallSeconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

void registerStartupBenchmarks(BenchContext& context) {
    // The first window of the process also loads fonts and images: the warm-up keeps that out of the figure.
    repeated(benchmark::RegisterBenchmark("startup", [&context](benchmark::State& state) { startUp(state, context); }),
             7)
        ->UseManualTime()
        ->MinWarmUpTime(0.3)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace spravka::bench
