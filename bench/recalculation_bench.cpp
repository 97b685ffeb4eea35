// The recalculation and the thickness spinner on a started window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <string>

#include "bench/min_max.h"
#include "bench/started_window.h"
#include "calc/number_text.h"
#include "calc/thickness_steps.h"
#include "window/recalculation.h"

namespace cintrelle::bench {
namespace {

// A window that started with the design inputs shows these results for die 6.
bool ShowsStartUpResults(const CalculatorWindow& w) {
  return w.chosen_die.Text() == "6" && w.inner_radius.Text() == "1" &&
         w.bending_force.Text() == "9" && w.minimum_flange.Text() == "4.2" &&
         w.bend_deduction.Text() == "-1.9" && w.punch_depth.Text() == "2.17" &&
         w.angular_correction.Text() == "-0.02" && w.deformation_rate.Text() == "33" &&
         w.thickness_reduction.Text() == "2.9";
}

// One recalculation with the start-up inputs (V 6, e 1, Ri 1, α 90, L 1000,
// Re 235, A 33), called directly. Every result is rewritten with the text it
// already holds, as when a keystroke leaves the die unchanged.
void BM_Recalculate(benchmark::State& state) {
  StartedWindow s;
  CalculatorWindow& w = s.window;
  if (!ShowsStartUpResults(w)) state.SkipWithError("the window did not start as expected");
  for (auto _ : state) {
    Recalculate(w, w.Format());
    benchmark::ClobberMemory();
  }
  if (s.box.shown != 0 || !ShowsStartUpResults(w)) state.SkipWithError("a recalculation failed");
}
BENCHMARK(BM_Recalculate)->Apply(AddMinMax);

// As BM_Recalculate, but each run with another angle, 60° to 130° by steps of
// 10 in turn, typed in its box first (it has no change handler): none of the
// three half-angles (α/2, α/2 ± 1/2°) was asked for in the last runs, so each
// costs the C library's sine and cosine, with its long argument reduction
// above 45°. The time includes writing the angle's text.
void BM_RecalculateNewAngle(benchmark::State& state) {
  StartedWindow s;
  CalculatorWindow& w = s.window;
  const std::string angles[] = {"60", "70", "80", "90", "100", "110", "120", "130"};
  std::size_t next = 0;
  for (auto _ : state) {
    w.bend_angle.SetText(angles[next]);
    next = (next + 1) % std::size(angles);
    Recalculate(w, w.Format());
    benchmark::ClobberMemory();
  }
  w.bend_angle.SetText("90");
  Recalculate(w, w.Format());
  if (s.box.shown != 0 || !ShowsStartUpResults(w)) state.SkipWithError("a recalculation failed");
}
BENCHMARK(BM_RecalculateNewAngle)->Apply(AddMinMax);

// The die alternates between "8" and "6" through chosen_die's text: each write
// changes the text, so its change handler runs the recalculation (through the
// application's event delivery, the window being on screen) and the results
// change. Time per write, i.e. per recalculation.
void BM_RecalculateOnDieChange(benchmark::State& state) {
  StartedWindow s;
  CalculatorWindow& w = s.window;
  const std::string dies[2] = {"8", "6"};
  unsigned next = 0;
  for (auto _ : state) {
    w.chosen_die.SetText(dies[next]);
    next ^= 1U;
  }
  if (next == 1U) w.chosen_die.SetText(dies[1]);
  if (s.box.shown != 0 || !ShowsStartUpResults(w)) state.SkipWithError("a recalculation failed");
}
BENCHMARK(BM_RecalculateOnDieChange)->Apply(AddMinMax);

// One press on the thickness spinner that lands on step p (argument 1..20):
// an upper-arrow press from step p-1 (for step 1, a lower-arrow press from
// step 2), with the window as a user walking to that neighbour leaves it.
// Each iteration makes the measured press, then the opposite press back to
// the neighbour, untimed. The time reported is that of the measured press
// alone, read from steady_clock around it (manual time, wall clock); the CPU
// column covers both presses. Every press runs the recalculation once.
// PauseTiming would read the thread CPU clock, which costs microseconds on
// some virtual machines.
void BM_ThicknessArrow(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int p = static_cast<int>(state.range(0));
  StartedWindow s;
  CalculatorWindow& w = s.window;
  const bool from_below = p > 1;
  const Arrow into = from_below ? Arrow::kNext : Arrow::kPrevious;
  const Arrow back = from_below ? Arrow::kPrevious : Arrow::kNext;
  // Walk to step p as a user would (an arrow steps from the thickness shown),
  // then one press to the neighbour.
  while (w.thickness_spinner.Position() < p) w.thickness_spinner.Press(Arrow::kNext);
  while (w.thickness_spinner.Position() > p) w.thickness_spinner.Press(Arrow::kPrevious);
  w.thickness_spinner.Press(back);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    w.thickness_spinner.Press(into);
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    w.thickness_spinner.Press(back);
  }
  w.thickness_spinner.Press(into);
  if (s.box.shown != 0 || w.thickness_spinner.Position() != p ||
      w.thickness.Text() != FormatReal(ThicknessAt(p), w.Format())) {
    state.SkipWithError("a press did not land on its thickness step");
  }
}
BENCHMARK(BM_ThicknessArrow)->DenseRange(1, 20)->UseManualTime()->Apply(AddMinMax);

// The thickness spinner walked from step 1 to 20 and back, again and again:
// one press per iteration, ordinary timing, time per press. The mean over the
// 38 presses of a round trip (19 up, 19 down).
void BM_ThicknessSweep(benchmark::State& state) {
  StartedWindow s;
  CalculatorWindow& w = s.window;
  Arrow arrow = Arrow::kNext;
  for (auto _ : state) {
    const int at = w.thickness_spinner.Position();
    if (at == w.thickness_spinner.Max()) arrow = Arrow::kPrevious;
    if (at == w.thickness_spinner.Min()) arrow = Arrow::kNext;
    w.thickness_spinner.Press(arrow);
  }
  if (s.box.shown != 0) state.SkipWithError("a press failed");
}
BENCHMARK(BM_ThicknessSweep)->Apply(AddMinMax);

}  // namespace
}  // namespace cintrelle::bench
