// Qt's own texts (the edit boxes' context menu, the buttons of its message
// boxes and print dialog) in the window's language: French where Qt's French
// translation is installed, Qt's English otherwise.
#pragma once

#include "texts/language.h"

namespace cintrelle::qt {

// Switches them over at once; every widget then hears of the change.
void SpeakQtTexts(texts::Language language);

}  // namespace cintrelle::qt
