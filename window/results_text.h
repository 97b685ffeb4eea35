// The window's figures as text for the clipboard: one line per edit box, in
// the order of kBoxRoles (the inputs, the recommended dies, then the seven
// results), each line its caption, its text as shown and its unit, separated
// by tabs; a box whose background is red or silver has a fourth column saying
// why.
// Pasted into a spreadsheet the lines fill three or four columns; pasted into
// a mail they read as they stand.
//
//   Epaisseur<TAB>1<TAB>mm
//   ...
//   Taux de déformation<TAB>33<TAB>%<TAB>Fond rouge : taux de déformation ...
//   FORCE de PLIAGE<TAB>16<TAB>Tonnes<TAB>périmé : une entrée a changé ...
#pragma once

#include <string>

#include "window/window_fields.h"

namespace cintrelle {

std::string ResultsText(const WindowFields& window);

}  // namespace cintrelle
