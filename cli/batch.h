// calcul --lot: a batch of parts (cli/batch_engine.h) whose columns are
// calcul's inputs and the material, each row worked out as the window's
// recalculation and written with calcul's keys (cli/output_keys.h). An
// empty cell is an input not given.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/batch_engine.h"
#include "texts/language.h"

namespace cintrelle::cli {

int RunBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
             BatchFormat format, unsigned jobs,
             texts::Language language = texts::Language::kFrench);

int RunBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
             BatchFormat format, const BatchPlan& plan,
             texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
