#include "window/results_text.h"

#include "window/accessible_text.h"

namespace cintrelle {

std::vector<ResultsRow> ResultsRows(const WindowFields& window) {
  std::vector<ResultsRow> rows;
  rows.reserve(kBoxRoles.size());
  for (const BoxRole& role : kBoxRoles) {
    const EditBox& box = window.*role.box;
    ResultsRow& row = rows.emplace_back();
    row = {CaptionOf(role), box.Text(), UnitOf(role)};
    if (box.GetColor() == kSilver) {
      row.emplace_back(kStaleWarning);
    } else if (box.GetColor() == kRed) {
      row.emplace_back(role.red_warning.empty() ? std::string_view("Fond rouge")
                                                : role.red_warning);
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
