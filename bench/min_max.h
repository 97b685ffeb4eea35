// With --benchmark_repetitions, report the fastest and the slowest repetition
// besides the mean, median and standard deviation.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace cintrelle::bench {

inline double Fastest(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}
inline double Slowest(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

inline void AddMinMax(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", Fastest)->ComputeStatistics("max", Slowest);
}

}  // namespace cintrelle::bench
