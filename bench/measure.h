// How every benchmark is measured: several short repetitions, run in shuffled order with the
// others (main turns that on), so both sides of a figure meet the same machine load. The
// figures use the fastest repetition, the one least disturbed by other work on the machine.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

inline constexpr const char* kFastest = "min";
inline constexpr const char* kSlowest = "max";

// Repetitions and their fastest and slowest, for a benchmark that fixes its own iterations.
inline void repeated(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics(
        kFastest, [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(kSlowest, [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

inline void measured(benchmark::internal::Benchmark* b) {
    b->MinTime(0.1);
    repeated(b);
}

}  // namespace bench
