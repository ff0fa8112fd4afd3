#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace spravka::bench {

class BenchContext;

// The repetitions of these run interleaved in random order: each benchmark sets up the window state it needs.
void registerStartupBenchmarks(BenchContext& context);
void registerTableBenchmarks(BenchContext& context);
void registerWindowBenchmarks(BenchContext& context);
void registerQueryBenchmarks(BenchContext& context);

// The median of several repetitions is what the figures report; each repetition runs for at least `seconds`.
inline benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* benchmark, int repetitions = 5,
                                                double seconds = 0.3) {
    return benchmark->Repetitions(repetitions)->ReportAggregatesOnly(true)->MinTime(seconds);
}

// How often the list painted, per iteration, shown beside the time in Google Benchmark's table.
inline void reportListPaints(benchmark::State& state, int paints) {
    state.counters["list_paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}

using Clock = std::chrono::steady_clock;

inline double secondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace spravka::bench
