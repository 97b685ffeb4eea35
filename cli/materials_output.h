// The material table written out: csv with a header line, json one object
// per line, or a list for a person. The keys, in order:
//   designation norme re allongement rm_min rm_max valeurs_pour source
// (rm_max empty when the standard gives no maximum).
#pragma once

#include <string>

namespace cintrelle::cli {

void AppendMaterialsCsv(std::string& out);
void AppendMaterialsJson(std::string& out);
void AppendMaterialsText(std::string& out);

}  // namespace cintrelle::cli
