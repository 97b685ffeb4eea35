// Le développé: one part of ten bends worked out by the window model's rule,
// and by the command line's calculator; and developpe --lot per part; each
// also on a shop whose measured deductions some bends take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench/min_max.h"
#include "bench/started_window.h"
#include "cli/flat_length_batch.h"
#include "cli/flat_length_calculator.h"
#include "window/flat_length.h"
#include "window/measured_deductions.h"
#include "window/shop.h"

namespace cintrelle::bench {
namespace {

// Eleven flanges and ten bends, square, open and acute; 2 mm on die 16.
const std::vector<std::string> kDimensions = {"50", "100", "75.5", "20", "40", "60",
                                              "80", "25",  "30",   "45", "50"};
const std::vector<std::string> kAngles = {"90", "135", "45", "120", "90",
                                          "60", "150", "90", "100", "30"};
constexpr const char* kDimensionList = "50,100,75.5,20,40,60,80,25,30,45,50";
constexpr const char* kAngleList = "90,135,45,120,90,60,150,90,100,30";

// WorkOutFlatLength on a started window whose thickness and die were typed:
// every text read, ten bend deductions, the sum and the eleven texts.
void BM_FlatLengthTenBends(benchmark::State& state) {
  StartedWindow s;
  CalculatorWindow& w = s.window;
  w.thickness.UserEdit("2");
  w.chosen_die.UserEdit("16");
  const std::string expected = WorkOutFlatLength(w, kDimensions, kAngles, w.Format()).total_text;
  std::string total;
  for (auto _ : state) {
    FlatLength part = WorkOutFlatLength(w, kDimensions, kAngles, w.Format());
    benchmark::DoNotOptimize(part);
    total = std::move(part.total_text);
  }
  if (s.box.shown != 0 || total != expected || total.empty()) {
    state.SkipWithError("the développé did not work out");
  }
}
BENCHMARK(BM_FlatLengthTenBends)->Apply(AddMinMax);

// A shop of 200 measured deductions, of which the part's square, 120° and
// 135° bends (five of ten) find theirs in the last rows: every row is looked
// at for the others, then the sum is made exactly.
Shop MeasuredShop() {
  Shop shop;
  std::vector<ShopRow>& rows = shop.Rows(ShopTable::kMeasuredDeductions);
  for (int i = 0; i < 197; ++i) {
    rows.push_back({i % 2 == 0 ? "DC01" : "S235JR", "2", std::to_string(20 + i % 50),
                    std::to_string(30 + i % 150), "-4.3", ""});
  }
  for (const char* angle : {"90", "120", "135"}) {
    rows.push_back({"S235JR", "2", "16", angle, "-4.05", "essai"});
  }
  return shop;
}

void BM_FlatLengthTenBendsMeasured(benchmark::State& state) {
  StartedWindow s;
  CalculatorWindow& w = s.window;
  w.thickness.UserEdit("2");
  w.chosen_die.UserEdit("16");
  const Shop shop = MeasuredShop();
  const MeasuredDeductions measured(shop, "S235JR");
  std::size_t taken = 0;
  for (auto _ : state) {
    FlatLength part = WorkOutFlatLength(w, kDimensions, kAngles, w.Format(), measured);
    benchmark::DoNotOptimize(part);
    taken = static_cast<std::size_t>(std::count(part.measured.begin(), part.measured.end(), true));
  }
  if (s.box.shown != 0 || taken != 5) state.SkipWithError("the measured bends were not taken");
}
BENCHMARK(BM_FlatLengthTenBendsMeasured)->Apply(AddMinMax);

// The same part as the command line works it out: the window put back to
// start-up, the texts typed, the lists cut at their commas, then the rule.
void BM_FlatLengthCalculatorTenBends(benchmark::State& state) {
  cli::FlatLengthCalculator calculator;
  cli::FlatLengthInputs inputs;
  inputs.thickness = "2";
  inputs.die = "16";
  inputs.dimensions = kDimensionList;
  inputs.angles = kAngleList;
  bool worked = true;
  for (auto _ : state) worked = calculator.Compute(inputs) && worked;
  if (!worked) state.SkipWithError(calculator.Error().c_str());
}
BENCHMARK(BM_FlatLengthCalculatorTenBends)->Apply(AddMinMax);

constexpr std::size_t kRows = 20000;

// A workshop's list: thickness steps and dies of the table, two to eight
// flanges, dimensions and angles that vary from row to row. Every flange is
// 100 mm at least, more than two bends take of it on the widest die (2 × 46).
std::string VariedParts(const char* material = nullptr) {
  static constexpr const char* kThicknesses[] = {"0.8", "1.5", "2", "3", "6", "10", "20"};
  static constexpr const char* kDies[] = {"8", "12", "16", "25", "50", "80", "160"};
  std::string text = material == nullptr ? "ref,epaisseur,ve,cotes,angles\n"
                                         : "ref,epaisseur,ve,cotes,angles,materiau\n";
  for (std::size_t i = 0; i < kRows; ++i) {
    const std::size_t flanges = 2 + i % 7;
    std::string dimensions, angles;
    for (std::size_t f = 0; f < flanges; ++f) {
      if (f != 0) dimensions += ',';
      dimensions += std::to_string(100 + (i * 37 + f * 53) % 400);
      if (f + 1 == flanges) break;
      if (f != 0) angles += ',';
      angles += std::to_string(30 + (i * 11 + f * 29) % 151);
    }
    text += "P" + std::to_string(i) + ',' + kThicknesses[i % 7] + ',' + kDies[(i / 7) % 7] + ",\"" +
            dimensions + "\",\"" + angles + "\"" +
            (material == nullptr ? std::string() : "," + std::string(material)) + "\n";
  }
  return text;
}

class Discard : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
  int overflow(int c) override { return c; }
};

// developpe --lot in memory, the csv output thrown away: wall time per part,
// on this thread (j = 1) or on two worker threads (j = 2).
void RunBatch(benchmark::State& state, const std::string& input, const Shop& shop) {
  const auto jobs = static_cast<unsigned>(state.range(0));
  Discard discard;
  std::ostream out(&discard);
  int status = 0;
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream err;
    status = cli::RunFlatLengthBatch(in, "« lot »", out, err, cli::BatchFormat::kCsv,
                                     cli::BatchPlan::ForJobs(jobs), shop);
  }
  if (status != 0) state.SkipWithError("a part of the batch failed");
  state.counters["per_part"] =
      benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
void BM_FlatLengthBatch(benchmark::State& state) { RunBatch(state, VariedParts(), Shop{}); }
BENCHMARK(BM_FlatLengthBatch)->Arg(1)->Arg(2)->UseRealTime()->Apply(AddMinMax);

// The same parts of S235JR, on the shop of 200 measured deductions: its
// 2 mm parts on die 16 take some of them; deltal_source is written.
void BM_FlatLengthBatchMeasured(benchmark::State& state) {
  RunBatch(state, VariedParts("S235JR"), MeasuredShop());
}
BENCHMARK(BM_FlatLengthBatchMeasured)->Arg(1)->Arg(2)->UseRealTime()->Apply(AddMinMax);

}  // namespace
}  // namespace cintrelle::bench
