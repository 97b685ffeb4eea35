// The window's figures as text for the clipboard: one row per edit box, in
// the order of kBoxRoles (the inputs, the recommended dies, then the seven
// results), each row its caption, its text as shown and its unit; a box whose
// background is red or silver has a fourth cell saying why. The text is the
// rows' cells separated by tabs, a line each.
// Pasted into a spreadsheet the lines fill three or four columns; pasted into
// a mail they read as they stand.
//
//   Epaisseur<TAB>1<TAB>mm
//   ...
//   Taux de déformation<TAB>33<TAB>%<TAB>Fond rouge : taux de déformation ...
//   FORCE de PLIAGE<TAB>16<TAB>Tonnes<TAB>périmé : une entrée a changé ...
#pragma once

#include <string>
#include <vector>

#include "window/window_fields.h"

namespace cintrelle {

using ResultsRow = std::vector<std::string>;

std::vector<ResultsRow> ResultsRows(const WindowFields& window);
std::string ResultsText(const WindowFields& window);

// Rows as clipboard text: cells separated by tabs, a line each.
std::string TabbedText(const std::vector<ResultsRow>& rows);

}  // namespace cintrelle
