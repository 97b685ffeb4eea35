// A list given as one text, its items separated by commas ("50,100,50"), or
// by the separator of the CSV file it stands in ("50;100,5;50"): every item
// is a text of its own, read as the window reads a box, so that an empty
// item ("50,,50") or blanks around one are the window's business. An empty
// text is an empty list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"

namespace cintrelle::cli {

// The items, into `items` (its storage reused).
void SplitList(std::string_view text, std::vector<std::string>& items, char separator = ',');

std::size_t ListSize(std::string_view text, char separator = ',');

// Why a list of directions is none of `bends` bends, each h or b (case and
// blanks ignored): "2 angles et 3 sens ; il faut un sens par pli", "le sens
// du pli 2 « x » n'est ni h (vers le haut) ni b (vers le bas)"; nothing when
// it is. The letters are separated as a list of the CSV file is ("h;b").
std::optional<std::string> DirectionsProblem(std::string_view directions, std::size_t bends,
                                             char separator = ',',
                                             texts::Language language = texts::Language::kFrench);

// "aucune cote", "1 cote", "3 cotes"; "aucun angle"...; "aucun sens", "2 sens".
std::string DimensionCount(std::size_t n, texts::Language language);
std::string AngleCount(std::size_t n, texts::Language language);
std::string DirectionCount(std::size_t n, texts::Language language);

}  // namespace cintrelle::cli
