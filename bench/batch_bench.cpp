// A batch of parts (calcul --lot) run in memory: time per row, on this thread
// and on two.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>

#include "bench/min_max.h"
#include "cli/batch.h"

namespace cintrelle::bench {
namespace {

constexpr std::size_t kRows = 20000;

// Every row types the six inputs with the window's start-up texts, so that
// each row recalculates exactly what BM_Recalculate does.
std::string StartUpRows() {
  std::string text = "epaisseur,angle,longueur,re,allongement,ve\n";
  for (std::size_t i = 0; i < kRows; ++i) text += "1,90,1000,235,33,6\n";
  return text;
}

// Rows as a workshop's list has them: thickness steps, dies of the table,
// angles, lengths and materials that vary from row to row.
std::string VariedRows() {
  static constexpr const char* kThicknesses[] = {"0.8", "1.5", "2", "3", "6", "10", "20"};
  static constexpr const char* kDies[] = {"8", "12", "16", "25", "50", "80", "160"};
  static constexpr const char* kMaterials[] = {"S235JR", "S355JR", "1.4301", "EN AW-5754 H111"};
  std::string text = "epaisseur,angle,longueur,ve,materiau\n";
  for (std::size_t i = 0; i < kRows; ++i) {
    text += kThicknesses[i % 7];
    text += ',' + std::to_string(60 + i % 120) + ',' + std::to_string(100 + (i * 37) % 3900) + ',';
    text += kDies[(i / 7) % 7];
    text += ',';
    text += kMaterials[i % 4];
    text += '\n';
  }
  return text;
}

// Takes the output and keeps none of it.
class Discard : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
  int overflow(int c) override { return c; }
};

void RunRows(benchmark::State& state, const std::string& input) {
  const auto jobs = static_cast<unsigned>(state.range(0));
  Discard discard;
  std::ostream out(&discard);
  int status = 0;
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream err;
    status = cli::RunBatch(in, "« lot »", out, err, cli::BatchFormat::kCsv, jobs);
  }
  if (status != 0) state.SkipWithError("a row of the batch failed");
  state.counters["per_row"] =
      benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_BatchStartUpRows(benchmark::State& state) { RunRows(state, StartUpRows()); }
BENCHMARK(BM_BatchStartUpRows)->Arg(1)->Arg(2)->UseRealTime()->Apply(AddMinMax);

void BM_BatchVariedRows(benchmark::State& state) { RunRows(state, VariedRows()); }
BENCHMARK(BM_BatchVariedRows)->Arg(1)->Arg(2)->UseRealTime()->Apply(AddMinMax);

}  // namespace
}  // namespace cintrelle::bench
