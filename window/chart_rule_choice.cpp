#include "window/chart_rule_choice.h"

#include <utility>

#include "calc/errors.h"
#include "texts/catalogue.h"

namespace cintrelle {

std::string TensileStrengthOf(const Material& material) {
  return IntegerText(material.tensile_max != 0 ? material.tensile_max : material.tensile_min);
}

ChartRuleWords ChartRuleWordsIn(texts::Language language) {
  using texts::Key;
  const auto text = [language](Key key) { return texts::Text(language, key); };
  return {text(Key::kChartRuleCaption),  text(Key::kChartRuleName),
          text(Key::kChartRuleHint),     text(Key::kChartMaterialCaption),
          text(Key::kChartMaterialName), text(Key::kChartMaterialHint),
          text(Key::kChartRmCaption),    text(Key::kChartRmName),
          text(Key::kChartRmHint)};
}

ChartRuleChoice::ChartRuleChoice(const WindowFields& window, const NumberFormat& format,
                                 texts::Language language)
    : window_(window), format_(format), language_(language) {
  Refresh();
}

std::vector<std::string> ChartRuleChoice::RuleChoices() const {
  return {texts::Text(language_, texts::Key::kChartWindowRuleChoice),
          texts::Text(language_, texts::Key::kChartTensileRuleChoice)};
}

std::vector<std::string> ChartRuleChoice::MaterialChoices() const {
  std::vector<std::string> names = {texts::Text(language_, texts::Key::kNoChartMaterial)};
  for (const Material& material : kMaterials) names.emplace_back(material.designation);
  return names;
}

void ChartRuleChoice::ChooseRule(std::size_t choice) {
  rule_.tensile = choice == 1;
  Refresh();
}

void ChartRuleChoice::ChooseMaterial(std::size_t choice) {
  material_ = choice == 0 || choice > kMaterials.size() ? nullptr : &kMaterials[choice - 1];
  Refresh();
}

void ChartRuleChoice::TypeRm(std::string text) {
  typed_rm_ = std::move(text);
  Refresh();
}

void ChartRuleChoice::Refresh() {
  rule_.rm = !typed_rm_.empty() || material_ == nullptr ? typed_rm_ : TensileStrengthOf(*material_);
  chart_.reset();
  error_ = {};
  try {
    chart_ = ComputeBendingChart(window_, format_, rule_);
  } catch (const Exception& e) {
    error_ = {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
  }
}

}  // namespace cintrelle
