#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

// Every figure of the report gives its spread: the fastest and the slowest repetition beside the
// median and mean that Google Benchmark works out. Use: BENCHMARK(...)->Repetitions(n)->Apply(AddSpread).
inline void AddSpread(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
