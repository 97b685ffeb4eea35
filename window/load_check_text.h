// The load check as rows of cells, for a person: what the dialog's Copier
// puts on the clipboard (cells separated by tabs, a line each) and what
// verifier prints after calcul's sheet, aligned.
//
//   Rm	750	N/mm²
//   Force sur Rm	81.4	Tonnes
//   Force de la fenêtre	43.1	Tonnes
//   Force retenue	81.4	Tonnes
//   Charge par mètre	27.1	t/m
//   attention	Presse PPE 100 : 81.4 t dans la marge de 20 % (80 t à 100 t)
//   ...
//   Verdict	attention
//   Note	La force de la fenêtre, sur Re (43.1 t), sous-estime ce matériau : ...
//   Matrices qui conviennent	V12, V16 88°
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "texts/language.h"
#include "window/load_check.h"
#include "window/results_text.h"

namespace cintrelle {

std::vector<ResultsRow> LoadCheckRows(const LoadCheck& check,
                                      texts::Language language = texts::Language::kFrench);
// The rows of figures that come first: Rm, the forces and the load.
inline constexpr std::size_t kLoadCheckFigureRows = 5;
std::string LoadCheckText(const LoadCheck& check,
                          texts::Language language = texts::Language::kFrench);

// The notes as one text, joined by " ; " ("; " in English).
std::string JoinedNotes(const LoadCheck& check,
                        texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
