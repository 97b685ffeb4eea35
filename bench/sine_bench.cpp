// The correctly rounded sine and cosine beside the C library's sinl and
// cosl, on the angles the formulas pass and on arguments up to 2^62.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/min_max.h"
#include "calc/angles.h"
#include "calc/correctly_rounded_sine.h"

namespace cintrelle::bench {
namespace {

// 1024 arguments, taken in turn: half angles (α/2, α/2 ± 1/2°) of bends from
// 0 to 180° with three decimals, in radians; or m × 2^e with e from -20 to 62.
std::vector<long double> Arguments(bool wide) {
  std::mt19937_64 random(1);
  std::vector<long double> arguments;
  while (arguments.size() < 1024) {
    if (wide) {
      const std::uint64_t m = random() | (std::uint64_t{1} << 63);
      const int e = static_cast<int>(random() % 83) - 20;
      arguments.push_back(std::ldexp(static_cast<long double>(m), e - 63));
    } else {
      const Real alpha = static_cast<long double>(random() % 180001) / 1000;
      for (const Real half : {alpha / 2, (alpha + 1) / 2, (alpha - 1) / 2}) {
        arguments.push_back(DegreesToRadians(half).value());
      }
    }
  }
  arguments.resize(1024);
  return arguments;
}

template <class Function>
void Run(benchmark::State& state, bool wide, Function function) {
  const std::vector<long double> arguments = Arguments(wide);
  std::size_t i = 0;
  for (auto _ : state) {
    long double x = arguments[i];
    benchmark::DoNotOptimize(x);
    auto y = function(x);
    benchmark::DoNotOptimize(y);
    i = (i + 1) % arguments.size();
  }
}

[[maybe_unused]] const bool registered = [] {
  for (const bool wide : {false, true}) {
    const std::string range = wide ? "/wide" : "/angles";
    AddMinMax(benchmark::RegisterBenchmark(("Sine" + range).c_str(), [wide](benchmark::State& s) {
      Run(s, wide, [](long double x) { return Sine(x); });
    }));
    AddMinMax(benchmark::RegisterBenchmark(
        ("SineAndCosine" + range).c_str(), [wide](benchmark::State& s) {
          Run(s, wide, [](long double x) { return CorrectlyRoundedSineAndCosine(x); });
        }));
    AddMinMax(benchmark::RegisterBenchmark(("sinl" + range).c_str(), [wide](benchmark::State& s) {
      Run(s, wide, [](long double x) { return sinl(x); });
    }));
    AddMinMax(
        benchmark::RegisterBenchmark(("sinl+cosl" + range).c_str(), [wide](benchmark::State& s) {
          Run(s, wide, [](long double x) { return sinl(x) + cosl(x); });
        }));
  }
  return true;
}();

}  // namespace
}  // namespace cintrelle::bench
