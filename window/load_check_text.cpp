/*
 * Turns a finished load check into rows of label, value and unit, into tab-separated text, or into
 * one line of notes. LoadCheckRows fixes which rows appear and in what order, and LoadCheckText
 * only hands its result to TabbedText, so a change to the rows reaches both. JoinedNotes reads the
 * check's notes directly.
 */
#include "window/load_check_text.h"

#include "texts/catalogue.h"

namespace cintrelle {

using texts::Key;

std::vector<ResultsRow> LoadCheckRows(const LoadCheck& check, texts::Language language) {
  const auto text = [language](Key key) { return texts::Text(language, key); };
  // These rows stay first, and their number must match kLoadCheckFigureRows, a constant written by
  // hand in the header.
  std::vector<ResultsRow> rows = {
      {"Rm", check.rm.empty() ? text(Key::kCheckRmUnknown) : check.rm, "N/mm²"},
      {text(Key::kCheckForceFromRm), check.tensile_force, "Tonnes"},
      {text(Key::kCheckWindowForce), check.window_force, "Tonnes"},
      {text(Key::kCheckForceHeld), check.held_force, "Tonnes"},
      {text(Key::kCheckLoadPerMetre), check.load_per_metre, "t/m"},
  };
  // The translated state takes the label's place here, with the sentence as the value.
  for (const CheckLine* line :
       {&check.press_check, &check.length_check, &check.die_check, &check.punch_check}) {
    rows.push_back({std::string(StateText(line->state, language)), line->sentence});
  }
  rows.push_back({text(Key::kCheckVerdict), std::string(StateText(check.verdict, language))});
  for (const std::string& note : check.notes) rows.push_back({text(Key::kCheckNote), note});
  std::string suiting;
  for (const std::string& name : check.suitable_dies) {
    if (!suiting.empty()) suiting += ", ";
    suiting += name;
  }
  // The row is written even when no die suits.
  rows.push_back(
      {text(Key::kCheckSuitableDies), suiting.empty() ? text(Key::kCheckNoSuitableDie) : suiting});
  return rows;
}

std::string LoadCheckText(const LoadCheck& check, texts::Language language) {
  return TabbedText(LoadCheckRows(check, language));
}

std::string JoinedNotes(const LoadCheck& check, texts::Language language) {
  const std::string_view separator = texts::Pattern(language, Key::kNotesSeparator);
  std::string text;
  for (const std::string& note : check.notes) {
    if (!text.empty()) text += separator;
    text += note;
  }
  return text;
}

}  // namespace cintrelle
