#include "window/load_check_text.h"

namespace cintrelle {

std::vector<ResultsRow> LoadCheckRows(const LoadCheck& check) {
  std::vector<ResultsRow> rows = {
      {"Rm", check.rm.empty() ? "inconnue" : check.rm, "N/mm²"},
      {"Force sur Rm", check.tensile_force, "Tonnes"},
      {"Force de la fenêtre", check.window_force, "Tonnes"},
      {"Force retenue", check.held_force, "Tonnes"},
      {"Charge par mètre", check.load_per_metre, "t/m"},
  };
  for (const CheckLine* line :
       {&check.press_check, &check.length_check, &check.die_check, &check.punch_check}) {
    rows.push_back({std::string(StateText(line->state)), line->sentence});
  }
  rows.push_back({"Verdict", std::string(StateText(check.verdict))});
  for (const std::string& note : check.notes) rows.push_back({"Note", note});
  std::string suiting;
  for (const std::string& name : check.suitable_dies) {
    if (!suiting.empty()) suiting += ", ";
    suiting += name;
  }
  rows.push_back({"Matrices qui conviennent", suiting.empty() ? "aucune" : suiting});
  return rows;
}

std::string LoadCheckText(const LoadCheck& check) { return TabbedText(LoadCheckRows(check)); }

std::string JoinedNotes(const LoadCheck& check) {
  std::string text;
  for (const std::string& note : check.notes) {
    if (!text.empty()) text += " ; ";
    text += note;
  }
  return text;
}

}  // namespace cintrelle
