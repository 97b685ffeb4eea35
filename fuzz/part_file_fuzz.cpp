// Fuzz target: the part file's reader.
//
// Input: a file's bytes. Example: the worked example's part file
// (corpus/part_file_fuzz/worked_example.json).
//
// Invariants:
// - ReadPartFile returns a part or a reason, a non-empty French sentence;
//   nothing escapes as an exception.
// - A part read has at least two dimensions, one angle fewer, one direction
//   per bend, and figures that read as numbers with "." (the die as an
//   integer).
// - A part read, written again (PartFileText) and read back is the same
//   part, and its text is the same text once more: the file is a fixed
//   point after one save.
// AddressSanitizer finds no leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "calc/number_text.h"
#include "window/part_file.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cintrelle;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::variant<PartFile, std::string> read = ReadPartFile(bytes);
  if (const std::string* reason = std::get_if<std::string>(&read)) {
    Check(!reason->empty());
    return 0;
  }
  const PartFile& part = std::get<PartFile>(read);
  Check(part.dimensions.size() >= 2);
  Check(part.angles.size() + 1 == part.dimensions.size());
  Check(part.directions.size() == part.angles.size());
  ReadReal(part.thickness, NumberFormat{});
  ReadInteger(part.die);
  ReadReal(part.radius, NumberFormat{});
  for (const std::string& text : part.dimensions) ReadReal(text, NumberFormat{});
  for (const std::string& text : part.angles) ReadReal(text, NumberFormat{});

  const std::string text = PartFileText(part);
  const std::variant<PartFile, std::string> again = ReadPartFile(text);
  Check(std::holds_alternative<PartFile>(again));
  const PartFile& back = std::get<PartFile>(again);
  // A text read from JSON is UTF-8 already: written again, it is the same.
  Check(back == part);
  Check(PartFileText(back) == text);
  return 0;
}
