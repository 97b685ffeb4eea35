// The benchmark program: the floating-point settings of the calculator, then
// Google Benchmark's usual command line.
#include <benchmark/benchmark.h>

#include "calc/floating_point.h"

int main(int argc, char** argv) {
  cintrelle::InitialiseFloatingPoint();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
