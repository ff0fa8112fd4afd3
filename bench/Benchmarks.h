#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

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

// Manual: the figure times its step itself; Real: the whole loop body is the step.
enum class Timing { Manual, Real };

using Figure = void (*)(benchmark::State&, BenchContext&);

// A figure repeated as `repeated` says, in microseconds.
inline void registerFigure(BenchContext& context, const char* name, Figure figure, Timing timing) {
    auto* benchmark = repeated(benchmark::RegisterBenchmark(name, [&context, figure](benchmark::State& state) {
                          figure(state, context);
                      }))->Unit(benchmark::kMicrosecond);
    timing == Timing::Manual ? benchmark->UseManualTime() : benchmark->UseRealTime();
}

// How often the list painted, per iteration, shown beside the time in Google Benchmark's table.
inline void reportListPaints(benchmark::State& state, int paints) {
    state.counters["list_paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}

// How many statements the connection started, per iteration, likewise.
inline void reportStatements(benchmark::State& state, int statements) {
    state.counters["statements"] = benchmark::Counter(double(statements), benchmark::Counter::kAvgIterations);
}

// One Down key sent to the window's list per iteration, with its repaint, the paints reported; every few thousand
// steps `restart`, untimed, takes the walk back to its start, long before it could reach the end of its records.
void walkDown(benchmark::State& state, BenchContext& context, const std::function<void()>& restart,
              const std::string& figure);

using Clock = std::chrono::steady_clock;

inline double secondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace spravka::bench
