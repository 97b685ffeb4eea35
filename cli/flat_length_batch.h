// developpe --lot: a batch of parts (cli/batch_engine.h) whose columns are
// among epaisseur, ve, rayon, materiau, cotes and angles, each cell a text
// as the command's option takes it (a list quoted by the CSV rules:
// "50,100,50", or "50;100,5;50" in the dialect of semicolons). An empty
// cell is an input not given: the start-up text of a
// box, an empty list. A row without dimensions, or whose angles are not one
// fewer than them, is refused naming its line.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/batch_engine.h"
#include "texts/language.h"
#include "window/shop.h"

namespace cintrelle::cli {

// The shop gives its own materials and its measured deductions; the keys
// are deltal_source's too when it holds any (cli/flat_length_keys.h).
int RunFlatLengthBatch(std::istream& in, std::string_view source, std::ostream& out,
                       std::ostream& err, BatchFormat format, const BatchPlan& plan,
                       const Shop& shop, texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
