// Fuzz target: the command line's words, parsed and run.
//
// Input: the words after the program's name, separated by NUL bytes (at most
// 16 words). A command that would open a file (--lot with a file name, -o
// with one, a shop's with --atelier or a calibration's) is parsed only;
// "--lot -" reads a fixed three-row batch. The default shop is a folder with
// no shop in it.
//
// Invariants:
// - Parsing throws nothing; the run returns 0, 1 or 2, and 2 exactly when the
//   parser refused the words. Then nothing is written on standard output,
//   and standard error starts with "projet_cintrelle : " and ends with the
//   pointer to --help.
// - Help and version: status 0, nothing on standard error.
// - One part says what the window shows when a user types its texts
//   (testing_support::TypeAsAUser): on a failure, status 1, nothing on
//   standard output and the error box's text on standard error; otherwise
//   status 0 and, in csv, exactly the window's texts under the keys. A
//   --rayon that the window replaced with its die's table radius is noted on
//   standard error first, in one line.
// - A développé: on a failure, status 1, nothing on standard output and a
//   message ending with "."; otherwise status 0 and, in csv, the lists as
//   given, a flat length and no error (flat_length_fuzz checks the figures).
// - The fixed batch, for calcul --lot or developpe --lot, gives its header
//   and three rows; the chart as csv 23
//   rows of 21 fields; the chart as a PDF, with no painter here (as in the
//   Windows console program), status 2 and one line saying so;
//   the material table status 0.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/floating_point.h"
#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/csv_reader.h"
#include "cli/output_keys.h"
#include "cli/quoted_text.h"
#include "fuzz_support.h"
#include "tests/support/csv_records.h"
#include "tests/support/typed_window.h"

using namespace cintrelle;
using namespace cintrelle::fuzz;

namespace {

constexpr std::size_t kMaxWords = 16;
// For calcul --lot the lists are copied columns; for developpe --lot, inputs.
constexpr std::string_view kBatch =
    "epaisseur,ve,materiau,cotes,angles\n2,16,,\"50,50\",90\nx,8,,\"50,50\",90\n"
    "3,25,S355JR,\"50,100,50\",\"90,90\"\n";

// The records of a csv output; a malformed one breaks an invariant.
std::vector<std::vector<std::string>> Records(const std::string& csv) {
  auto rows = testing_support::FieldsOf(csv);
  REQUIRE(rows.has_value(), "well-formed csv out", Quoted(csv));
  return *rows;
}

// The développé: its own target (flat_length_fuzz) checks its figures.
void CheckFlatLength(const cli::Arguments& arguments, int status, const std::string& out,
                     const std::string& err) {
  if (status == 1) {
    REQUIRE(out.empty() && err.ends_with(".\n"), "a failed développé says the error box's text",
            Quoted(err));
    return;
  }
  REQUIRE(status == 0 && !out.empty(), "a développé worked out is status 0", Quoted(err));
  if (arguments.format != cli::Format::kCsv) return;
  const auto rows = Records(out);
  REQUIRE(rows.size() == 2 && rows[1].size() == 9, "a développé's csv: the keys and one row");
  REQUIRE(rows[1][4] == arguments.dimensions && rows[1][5] == arguments.angles,
          "the lists as given");
  REQUIRE(rows[1][7] != "" && rows[1][8] == "", "a flat length and no error");
}

void CheckPart(const cli::Arguments& arguments, int status, const std::string& out,
               std::string err) {
  std::array<std::optional<std::string>, cli::kInputCount> texts = arguments.texts;
  const testing_support::TypedWindow shown =
      testing_support::TypeAsAUser(texts, arguments.material);
  // A radius the die's table radius stands in for is noted first.
  constexpr std::size_t kDie = 5;
  constexpr std::size_t kRadius = 6;
  if (texts[kRadius] && *texts[kRadius] != shown.values[kRadius]) {
    const std::string note = "projet_cintrelle : le vé " + shown.values[kDie] +
                             " est un vé de la table : son rayon " + shown.values[kRadius] +
                             " est pris, --rayon " + cli::QuotedText(*texts[kRadius]) +
                             " ne compte pas\n";
    REQUIRE(err.starts_with(note), "a radius not taken is noted", Quoted(err));
    err.erase(0, note.size());
  }
  if (!shown.error.empty()) {
    REQUIRE(status == 1 && out.empty(), "a failed part writes nothing and ends with 1");
    REQUIRE(err == shown.error + "\n", "a failed part says the error box's text",
            Quoted(err) + " vs " + Quoted(shown.error));
    return;
  }
  REQUIRE(status == 0 && err.empty() && !out.empty(), "a part worked out ends with 0");
  if (arguments.format != cli::Format::kCsv) return;
  const auto records = Records(out);
  REQUIRE(records.size() == 2, "csv: the keys and one row");
  for (std::size_t k = 0; k + 1 < cli::kOutputKeys.size(); ++k) {
    REQUIRE(records[1][k] == shown.values[k], "a part says what the window shows",
            std::string(cli::kOutputKeys[k].name) + ": " + Quoted(records[1][k]) + " vs " +
                Quoted(shown.values[k]));
  }
  REQUIRE(records[1].back().empty(), "no error for a part worked out");
}

void Check(std::string_view input) {
  std::vector<std::string> words;
  std::size_t begin = 0;
  while (begin <= input.size() && words.size() < kMaxWords) {
    const std::size_t end = std::min(input.find('\0', begin), input.size());
    words.emplace_back(input.substr(begin, end - begin));
    begin = end + 1;
  }
  if (input.empty()) words.clear();
  const std::vector<std::string_view> views(words.begin(), words.end());
  // As the program reads them: --langue taken out first, its fault a usage
  // error like any other.
  const cli::LanguageOption language = cli::ReadLanguageOption(views, texts::Language::kFrench);
  const std::variant<cli::Arguments, cli::UsageError> parsed =
      language.error ? std::variant<cli::Arguments, cli::UsageError>(*language.error)
                     : cli::ParseArguments(language.rest, {},
                                           language.language.value_or(texts::Language::kFrench));
  const auto* arguments = std::get_if<cli::Arguments>(&parsed);
  if (arguments != nullptr) {
    // Never a file of the machine's.
    if ((arguments->command == cli::Command::kBatch ||
         arguments->command == cli::Command::kFlatLengthBatch) &&
        arguments->batch_file != "-") {
      return;
    }
    if (arguments->output_file != "-") return;
    // They read or write the machine's own shop file: a calibration, or
    // any command given one.
    if (arguments->command == cli::Command::kCheck ||
        arguments->command == cli::Command::kCheckBatch ||
        arguments->command == cli::Command::kShop ||
        arguments->command == cli::Command::kCalibration || arguments->shop_file) {
      return;
    }
  } else {
    const std::string& message = std::get<cli::UsageError>(parsed).message;
    REQUIRE(!message.empty(), "a usage error says what");
    for (const char c : message) {
      REQUIRE(static_cast<unsigned char>(c) >= 0x20, "a usage error is one line", Quoted(message));
    }
  }

  std::istringstream in{std::string(kBatch)};
  std::ostringstream out;
  std::ostringstream err;
  const cli::Environment environment{in, out, err, "1.0.0", {}, 2};
  const int status = cli::RunCommandLine(views, environment);
  const std::string o = out.str();
  const std::string e = err.str();
  REQUIRE(status >= 0 && status <= 2, "a status of 0, 1 or 2");
  const bool pdf_without_painter = arguments != nullptr &&
                                   arguments->command == cli::Command::kChart &&
                                   arguments->format == cli::Format::kPdf;
  REQUIRE((status == 2) == (arguments == nullptr || pdf_without_painter),
          "status 2 exactly for a usage error or a PDF with no painter",
          std::to_string(status) + " " + Quoted(e));
  if (arguments == nullptr) {
    REQUIRE(o.empty(), "a usage error writes nothing on standard output");
    REQUIRE(e.starts_with("projet_cintrelle : ") && e.ends_with("Aide : projet_cintrelle --help\n"),
            "a usage error says what and where the help is", Quoted(e));
    return;
  }
  switch (arguments->command) {
    case cli::Command::kHelp:
    case cli::Command::kVersion:
    case cli::Command::kMaterials:
      REQUIRE(status == 0 && e.empty() && !o.empty(), "help, version and materials just work");
      break;
    case cli::Command::kPart:
      CheckPart(*arguments, status, o, e);
      break;
    case cli::Command::kFlatLength:
      CheckFlatLength(*arguments, status, o, e);
      break;
    case cli::Command::kCheck:
    case cli::Command::kCheckBatch:
    case cli::Command::kShop:
    case cli::Command::kCalibration:
      break;
    case cli::Command::kBatch:
    case cli::Command::kFlatLengthBatch:
      REQUIRE(status == 1, "the fixed batch has one failing row");
      if (arguments->format == cli::Format::kCsv) {
        REQUIRE(Records(o).size() == 4, "the fixed batch: the keys and three rows");
      } else {
        REQUIRE(std::count(o.begin(), o.end(), '\n') == 3, "the fixed batch: three json lines");
      }
      break;
    case cli::Command::kChart:
      if (arguments->format == cli::Format::kPdf) {
        REQUIRE(status == 2 && o.empty() && std::count(e.begin(), e.end(), '\n') == 1,
                "no PDF without a painter, in one line");
        break;
      }
      {
        const auto rows = Records(o);
        REQUIRE(rows.size() == 23, "the chart: 23 rows");
        for (const auto& row : rows) REQUIRE(row.size() == 21, "the chart: 21 fields a row");
        REQUIRE((status == 1) == !e.empty(), "a chart with a failing cell says so and ends with 1");
      }
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiseFloatingPoint();
  UseNoShopOfTheUsers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckInputText(data, size, "nothing escapes the command line", Check);
}
