// The chart dialog's choice of the cells' force, without a screen: the
// window's rule on Re, as the chart always was, or the force from the
// tensile strength (window/bending_chart.h), its Rm typed or a material's of
// the cited table (the upper bound of its range, the safe side for a force;
// its lower bound when it has none). A typed Rm wins over the material's.
//
// Each choice works the chart out again; an Rm that does not read gives its
// message, once, and no chart to print. The window's own rule, chosen, gives
// the chart the window gave before, byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/materials.h"
#include "calc/number_text.h"
#include "texts/language.h"
#include "window/application.h"
#include "window/bending_chart.h"
#include "window/colors.h"
#include "window/window_fields.h"

namespace cintrelle {

// The choice's captions, names for screen readers and hints, in the
// window's language.
struct ChartRuleWords {
  std::string rule_caption;  // "Force :"
  std::string rule_name;
  std::string rule_hint;
  std::string material_caption;
  std::string material_name;
  std::string material_hint;
  std::string rm_caption;
  std::string rm_name;
  std::string rm_hint;
};
ChartRuleWords ChartRuleWordsIn(texts::Language language);
inline constexpr Color kChartRuleMessageColor{176, 0, 0};

// A material's Rm for a force: its upper bound, or its lower one.
std::string TensileStrengthOf(const Material& material);

class ChartRuleChoice {
 public:
  // The window's own rule, and its chart; its lists in `language`.
  ChartRuleChoice(const WindowFields& window, const NumberFormat& format,
                  texts::Language language = texts::Language::kFrench);

  std::vector<std::string> RuleChoices() const;
  // None (Rm typed), then the cited table's designations.
  std::vector<std::string> MaterialChoices() const;

  // By position in their lists; out of range is the first.
  void ChooseRule(std::size_t choice);
  void ChooseMaterial(std::size_t choice);
  void TypeRm(std::string text);

  // The material and the Rm box mean something: the rule on Rm is chosen.
  bool TensileChosen() const { return rule_.tensile; }
  // The chart as last worked out; null when the Rm does not read.
  const BendingChart* Chart() const { return chart_ ? &*chart_ : nullptr; }
  // The failure's message as the window's error box would show it; empty
  // when the chart was worked out.
  const ErrorText& Error() const { return error_; }

 private:
  void Refresh();

  const WindowFields& window_;
  NumberFormat format_;
  texts::Language language_;
  ChartRule rule_;
  std::string typed_rm_;
  const Material* material_ = nullptr;
  std::optional<BendingChart> chart_;
  ErrorText error_;
};

}  // namespace cintrelle
