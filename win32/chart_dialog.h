// The "Abaque de pliage" dialog: the page as it will print, and the buttons
// "Imprimer…" (the system's print dialog, loaded on first use),
// "Enregistrer en PDF…" (the system's save dialog) and "Fermer". Modal: the
// page is the window's inputs at the moment it was opened. Given the window,
// it offers above the page the choice of the cells' force
// (window/chart_rule_choice.h), as the Linux dialog does.
#pragma once

#include <windows.h>

#include "calc/number_text.h"
#include "texts/language.h"
#include "window/bending_chart.h"
#include "window/window_fields.h"

namespace cintrelle::win32 {

// In `language`, the window's.
void ShowChartDialog(HWND owner, BendingChart chart, texts::Language language,
                     const WindowFields* window = nullptr, const NumberFormat& format = {});

}  // namespace cintrelle::win32
