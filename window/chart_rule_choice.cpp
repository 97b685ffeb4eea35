#include "window/chart_rule_choice.h"

#include <utility>

#include "calc/errors.h"

namespace cintrelle {

std::string TensileStrengthOf(const Material& material) {
  return IntegerText(material.tensile_max != 0 ? material.tensile_max : material.tensile_min);
}

ChartRuleChoice::ChartRuleChoice(const WindowFields& window, const NumberFormat& format)
    : window_(window), format_(format) {
  Refresh();
}

std::vector<std::string> ChartRuleChoice::RuleChoices() const {
  return {std::string(kWindowRuleChoice), std::string(kTensileRuleChoice)};
}

std::vector<std::string> ChartRuleChoice::MaterialChoices() const {
  std::vector<std::string> names = {std::string(kNoChartMaterial)};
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
