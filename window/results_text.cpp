#include "window/results_text.h"

#include "window/accessible_text.h"

#include "texts/catalogue.h"

namespace cintrelle {

namespace {

// The copied results are French, as the command line prints them.
constexpr texts::Language kFrench = texts::Language::kFrench;

}  // namespace

std::vector<ResultsRow> ResultsRows(const WindowFields& window) {
  std::vector<ResultsRow> rows;
  rows.reserve(kBoxRoles.size());
  for (const BoxRole& role : kBoxRoles) {
    const EditBox& box = window.*role.box;
    ResultsRow& row = rows.emplace_back();
    row = {CaptionOf(role, kFrench), box.Text(), UnitOf(role, kFrench)};
    if (box.GetColor() == kSilver) {
      row.emplace_back(StaleWarning(kFrench));
    } else if (box.GetColor() == kRed) {
      row.emplace_back(role.red_warning ? texts::Text(kFrench, *role.red_warning)
                                        : std::string("Fond rouge"));
    }
  }
  return rows;
}

std::string TabbedText(const std::vector<ResultsRow>& rows) {
  std::string text;
  for (const ResultsRow& row : rows) {
    for (const std::string& cell : row) {
      if (&cell != &row.front()) text += '\t';
      text += cell;
    }
    text += '\n';
  }
  return text;
}

std::string ResultsText(const WindowFields& window) { return TabbedText(ResultsRows(window)); }

}  // namespace cintrelle
