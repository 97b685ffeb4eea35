#include "cli/materials_output.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "calc/materials.h"
#include "cli/csv_field.h"
#include "cli/json_string.h"
#include "texts/catalogue.h"

namespace cintrelle::cli {

namespace {

constexpr std::array<std::string_view, 9> kKeys = {"designation",  "norme",  "re",
                                                   "allongement",  "rm_min", "rm_max",
                                                   "valeurs_pour", "source", "non_confirme"};

std::array<std::string, kKeys.size()> Values(const Material& m) {
  return {std::string(m.designation),
          std::string(m.standard),
          std::to_string(m.yield_strength),
          std::to_string(m.elongation),
          std::to_string(m.tensile_min),
          m.tensile_max == 0 ? std::string() : std::to_string(m.tensile_max),
          std::string(m.figures_for),
          std::string(m.source),
          std::string(m.unverified)};
}

}  // namespace

void AppendMaterialsCsv(std::string& out) {
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    if (k != 0) out += ',';
    out += kKeys[k];
  }
  out += '\n';
  for (const Material& m : kMaterials) {
    const auto values = Values(m);
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      if (k != 0) out += ',';
      AppendCsvField(out, values[k]);
    }
    out += '\n';
  }
}

void AppendMaterialsJson(std::string& out) {
  for (const Material& m : kMaterials) {
    const auto values = Values(m);
    out += '{';
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      if (k != 0) out += ',';
      AppendJsonString(out, kKeys[k]);
      out += ':';
      AppendJsonString(out, values[k]);
    }
    out += "}\n";
  }
}

void AppendMaterialsText(std::string& out, texts::Language language) {
  using texts::Key;
  std::size_t name_width = 0;
  std::size_t standard_width = 0;
  for (const Material& m : kMaterials) {
    name_width = std::max(name_width, m.designation.size());
    standard_width = std::max(standard_width, m.standard.size());
  }
  for (const Material& m : kMaterials) {
    out += m.designation;
    out.append(name_width - m.designation.size() + 2, ' ');
    out += m.standard;
    out.append(standard_width - m.standard.size() + 2, ' ');
    const std::string tensile =
        m.tensile_max == 0
            ? texts::Text(language, Key::kMaterialTensileAtLeast, {std::to_string(m.tensile_min)})
            : texts::Text(language, Key::kMaterialTensileRange,
                          {std::to_string(m.tensile_min), std::to_string(m.tensile_max)});
    out += texts::Text(language, Key::kMaterialFigures,
                       {std::to_string(m.yield_strength), std::to_string(m.elongation), tensile});
    out += "\n    ";
    out += texts::Text(language, Key::kMaterialFiguresFor, {m.figures_for});
    out += "\n    ";
    out += texts::Text(language, Key::kMaterialSource, {m.source});
    if (!m.unverified.empty()) {
      out += "\n    ";
      out += texts::Text(language, Key::kMaterialUnverified, {m.unverified});
    }
    out += '\n';
  }
}

}  // namespace cintrelle::cli
