#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace spravka::bench {

// Shows Google Benchmark's usual table and keeps each benchmark's median over its repetitions, in seconds, and the
// median of each of its counters under "<benchmark>.<counter>".
class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    const std::map<std::string, double>& medians() const { return medians_; }

private:
    std::map<std::string, double> medians_;
};

}  // namespace spravka::bench
