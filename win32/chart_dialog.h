// The "Abaque de pliage" dialog: the page as it will print, and the buttons
// "Imprimer…" (the system's print dialog, loaded on first use),
// "Enregistrer en PDF…" (the system's save dialog) and "Fermer". Modal: the
// page is the window's inputs at the moment it was opened.
#pragma once

#include <windows.h>

#include "texts/language.h"
#include "window/bending_chart.h"

namespace cintrelle::win32 {

// In `language`, the window's.
void ShowChartDialog(HWND owner, BendingChart chart, texts::Language language);

}  // namespace cintrelle::win32
