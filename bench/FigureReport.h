#pragma once

#include <map>
#include <ostream>
#include <string>

#include "bench/BenchContext.h"

namespace spravka::bench {

// One line a figure: its median, its ratio to its anchor, its target and whether it meets it ("ok" or "MISS"),
// then the notes of the run.
void printFigures(const std::map<std::string, double>& medians, const SideMeasurements& side, std::ostream& out);

}  // namespace spravka::bench
