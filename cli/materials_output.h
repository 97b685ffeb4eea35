// The material table written out: csv with a header line, json one object
// per line, or a list for a person. The keys, in order:
//   designation norme re allongement rm_min rm_max valeurs_pour source
//   non_confirme
// (rm_max empty when the standard gives no maximum; non_confirme the figures
// no source confirms and what was taken instead, empty when all are cited).
#pragma once

#include <string>

#include "texts/language.h"

namespace cintrelle::cli {

void AppendMaterialsCsv(std::string& out);
void AppendMaterialsJson(std::string& out);
void AppendMaterialsText(std::string& out, texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
