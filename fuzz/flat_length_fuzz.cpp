// Fuzz target: the développé's lists, as the command line's words and as the
// cells of a batch.
//
// Input: up to five texts separated by NUL bytes: the dimensions, the angles,
// the thickness, the die and the radius (a missing or empty one of the last
// three is not given). Example: "50,100,50\090,90\02\016".
//
// Invariants:
// - "developpe --cotes C --angles A [...] --format csv" returns 2 exactly
//   when C has no item or A has not one item fewer (items counted at the
//   commas), with nothing on standard output. Otherwise it says what the
//   window's own model says once its boxes are typed by hand, the die last
//   (WorkOutFlatLength on a started window): on a failure status 1, nothing
//   on standard output and the error box's text ending standard error; else
//   status 0 and exactly the model's texts under the keys, one ΔL per angle,
//   never "-0", "nan" or "inf", a flat length above 0 and no flange's
//   straight part below 0.
// - The same texts as the one row of a batch (cells written by the CSV
//   rules), on this thread as csv and on two as json: a row whose every cell
//   is empty is no part; a row whose texts hold a line break, which no
//   input's value can, is the quote left open on line 2, the lines after it
//   rows of their own; a row the command line refused is refused naming
//   line 2, with the texts it gave; any other row is the command line's row
//   to the character, and the json line is the command's json line.
// Nothing escapes as an exception; AddressSanitizer finds no leak.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/errors.h"
#include "calc/floating_point.h"
#include "cli/command_line.h"
#include "cli/csv_field.h"
#include "fuzz_support.h"
#include "tests/support/csv_records.h"
#include "tests/support/recording_error_box.h"
#include "window/application.h"
#include "window/calculator_window.h"
#include "window/flat_length.h"

using namespace cintrelle;
using namespace cintrelle::fuzz;

namespace {

using Record = std::vector<std::string>;

struct Run {
  int status = -1;
  std::string out, err;
};

Run RunWords(const std::vector<std::string>& words, const std::string& input = {},
             unsigned jobs = 1) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> views(words.begin(), words.end());
  const cli::Environment environment{in, out, err, "0", {}, jobs};
  Run run;
  run.status = cli::RunCommandLine(views, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  if (list.empty()) return items;
  for (std::size_t begin = 0;;) {
    const std::size_t comma = list.find(',', begin);
    items.emplace_back(list.substr(begin, comma - begin));
    if (comma == std::string_view::npos) return items;
    begin = comma + 1;
  }
}

std::vector<Record> Records(const std::string& csv) {
  auto rows = testing_support::FieldsOf(csv);
  REQUIRE(rows.has_value(), "well-formed csv out", Quoted(csv));
  return *rows;
}

// The row the window's model gives, by the keys; its error, if any, last.
Record AsTheWindowSays(const std::array<std::string, 5>& texts) {
  testing_support::RecordingErrorBox box;
  Application application(box, "projet_cintrelle");
  CalculatorWindow w(application);
  StartUp(w);
  w.Show();
  if (!texts[2].empty()) w.thickness.UserEdit(texts[2]);
  if (!texts[4].empty()) w.inner_radius.UserEdit(texts[4]);
  w.chosen_die.UserEdit(texts[3].empty() ? w.chosen_die.Text() : texts[3]);
  Record row = {w.thickness.Text(),
                w.chosen_die.Text(),
                w.inner_radius.Text(),
                "",
                texts[0],
                texts[1],
                "",
                "",
                ""};
  try {
    const FlatLength flat = WorkOutFlatLength(w, Items(texts[0]), Items(texts[1]), w.Format());
    for (const std::string& text : flat.deduction_texts) {
      REQUIRE(text != "-0" && !ContainsNoCase(text, "nan") && !ContainsNoCase(text, "inf"),
              "a ΔL is a figure", text);
      row[6] += (row[6].empty() ? "" : ",") + text;
    }
    REQUIRE(flat.total_text != "-0" && !ContainsNoCase(flat.total_text, "nan") &&
                !ContainsNoCase(flat.total_text, "inf"),
            "the flat length is a figure", flat.total_text);
    REQUIRE(flat.total > 0, "a part that passes is longer than 0", flat.total_text);
    for (const long double straight : flat.straights) {
      REQUIRE(straight >= 0, "every flange holds its bends", flat.total_text);
    }
    row[7] = flat.total_text;
  } catch (const Exception& e) {
    row[8] = ErrorBoxText(e.Message());
  }
  return row;
}

void Check(std::string_view input) {
  std::array<std::string, 5> texts;
  for (std::size_t i = 0, begin = 0; i < texts.size() && begin <= input.size(); ++i) {
    const std::size_t end = std::min(input.find('\0', begin), input.size());
    texts[i] = std::string(input.substr(begin, end - begin));
    begin = end + 1;
  }
  std::vector<std::string> words = {"developpe", "--format", "csv",   "--cotes",
                                    texts[0],    "--angles", texts[1]};
  static constexpr const char* kOptions[] = {"--epaisseur", "--ve", "--rayon"};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!texts[2 + i].empty()) words.insert(words.end(), {kOptions[i], texts[2 + i]});
  }
  const Run csv = RunWords(words);
  const std::size_t dimensions = Items(texts[0]).size();
  const bool misuse = dimensions == 0 || Items(texts[1]).size() + 1 != dimensions;
  REQUIRE(csv.status == (misuse ? 2 : csv.status), "a misuse is status 2");
  REQUIRE(misuse || csv.status != 2, "lists that fit are no misuse", csv.err);

  Record expected;
  if (!misuse) {
    expected = AsTheWindowSays(texts);
    const std::string& error = expected[8];
    if (!error.empty()) {
      REQUIRE(csv.status == 1 && csv.out.empty(), "a failure writes nothing, status 1");
      REQUIRE(csv.err.ends_with(error + "\n"), "a failure says the error box's text",
              Quoted(csv.err) + " vs " + Quoted(error));
    } else {
      REQUIRE(csv.status == 0, "a développé worked out is status 0", csv.err);
      const std::vector<Record> records = Records(csv.out);
      REQUIRE(records.size() == 2 && records[1] == expected, "the command says the model's row",
              Quoted(csv.out));
      REQUIRE(Items(expected[6]).size() + 1 == dimensions, "one ΔL per bend");
    }
  } else {
    REQUIRE(csv.out.empty(), "a misuse writes nothing");
  }

  // The same texts as a batch's row.
  std::string batch = "cotes,angles,epaisseur,ve,rayon\n";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i != 0) batch += ',';
    cli::AppendCsvField(batch, texts[i]);
  }
  batch += '\n';
  const Run csv_batch = RunWords({"developpe", "--lot", "-"}, batch);
  const Run json_batch = RunWords({"developpe", "--lot", "-", "--format", "json"}, batch, 2);
  REQUIRE(csv_batch.status == json_batch.status, "both formats end alike");
  REQUIRE(csv_batch.err.empty() && json_batch.err.empty(), "rows say their errors in the output",
          csv_batch.err);
  const std::vector<Record> rows = Records(csv_batch.out);
  const bool blank = std::all_of(texts.begin(), texts.end(), [](auto& t) { return t.empty(); });
  if (blank) {
    REQUIRE(rows.size() == 1 && json_batch.out.empty(), "an empty row is no part");
    return;
  }
  const bool broken = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find_first_of("\r\n") != std::string::npos;
  });
  if (broken) {
    REQUIRE(rows.size() >= 2 && rows[1][8] == "ligne 2 : guillemet ouvert jamais fermé" &&
                csv_batch.status == 1,
            "a line break in an input is a quote left open", Quoted(csv_batch.out));
    return;
  }
  REQUIRE(rows.size() == 2, "one row out", Quoted(csv_batch.out));
  if (misuse) {
    REQUIRE(csv_batch.status == 1 && rows[1][8].starts_with("ligne 2 : ") && rows[1][6].empty() &&
                rows[1][7].empty(),
            "a misuse is a refused row", rows[1][8]);
    const Record given = {texts[2], texts[3], texts[4], "", texts[0], texts[1]};
    REQUIRE(std::equal(given.begin(), given.end(), rows[1].begin()),
            "a refused row keeps its texts");
    return;
  }
  REQUIRE(rows[1] == expected, "the batch says the command's row", Quoted(csv_batch.out));
  REQUIRE(csv_batch.status == (expected[8].empty() ? 0 : 1), "the batch's status");
  if (expected[8].empty()) {
    words[2] = "json";
    REQUIRE(RunWords(words).out == json_batch.out, "the batch's json line is the command's",
            Quoted(json_batch.out));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiseFloatingPoint();
  UseNoShopOfTheUsers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckInputText(data, size, "nothing escapes the développé", Check);
}
