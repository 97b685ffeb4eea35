// Tab-separated lines laid out for a person in aligned columns: a caption,
// a text and a unit, and whatever follows, each padded to its column's
// widest (counted in characters, not bytes: captions hold accented letters).
#pragma once

#include <string>
#include <string_view>

namespace cintrelle::cli {

void AppendAlignedLines(std::string& out, std::string_view lines);

}  // namespace cintrelle::cli
