/*
 * Writes the load check's results after calcul's own, as csv, json or a sheet, and runs a batch
 * that checks its rows against one shop. The csv and json writers let calcul's writer finish its
 * line, cut the end off and append the check's keys, so both commands share the same first
 * columns. In a batch, RunCheckBatch hands the engine a factory of CheckRows; a CheckRows computes
 * the part, then the check, and writes one line through the same writers. The rows report a limit
 * passed through one shared flag, which becomes the exit status once the batch is over.
 */
#include "cli/check_output.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "calc/errors.h"
#include "cli/aligned_lines.h"
#include "cli/check_keys.h"
#include "cli/csv_field.h"
#include "cli/json_string.h"
#include "cli/output_keys.h"
#include "cli/part_calculator.h"
#include "window/application.h"
#include "window/load_check_text.h"

namespace cintrelle::cli {

namespace {

// One text per key, in the order of kCheckKeyNames: the list below must follow that order, since
// the compiler checks no more than that it is not too long. A part that failed (null check) gives
// all texts empty, and a failed check gives its notes alone, so a row has the same number of
// fields in each case.
std::array<std::string, kCheckKeyNames.size()> Values(const LoadCheck* check, bool checked) {
  if (check == nullptr) return {};
  if (!checked) {
    std::array<std::string, kCheckKeyNames.size()> failed{};
    failed.back() = JoinedNotes(*check);
    return failed;
  }
  const auto word = [](CheckState state) { return std::string(StateWord(state)); };
  return {check->rm,
          check->tensile_force,
          check->held_force,
          check->load_per_metre,
          check->press,
          check->capacity,
          check->margin,
          check->working_length,
          word(check->press_check.state),
          word(check->length_check.state),
          check->die,
          check->die_load,
          check->die_angle,
          word(check->die_check.state),
          check->punch,
          check->punch_load,
          check->punch_angle,
          word(check->punch_check.state),
          word(check->verdict),
          JoinedNotes(*check)};
}

// calcul's line without its end, then the check's.
void DropLineEnd(std::string& out, std::size_t bytes) { out.resize(out.size() - bytes); }

}  // namespace

// Relies on AppendCsvHeader ending its line with a single "\n", which is cut off and written again
// after the check's keys. The keys go out unquoted, as they hold just letters and "_".
void AppendCheckCsvHeader(std::string& out, std::span<const std::string> copied_names,
                          const CsvDialect& dialect) {
  AppendCsvHeader(out, copied_names, dialect);
  DropLineEnd(out, 1);
  for (const std::string_view key : kCheckKeyNames) {
    out += dialect.separator;
    out += key;
  }
  out += '\n';
}

void AppendCheckCsvRow(std::string& out, const PartRow& part, const LoadCheck* check, bool checked,
                       const CsvDialect& dialect) {
  AppendCsvRow(out, part, dialect);
  DropLineEnd(out, 1);
  // The values are quoted where the separator requires it, unlike the header's keys: notes are
  // free text, and a figure may hold a decimal comma.
  for (const std::string& value : Values(check, checked)) {
    out += dialect.separator;
    AppendCsvField(out, value, dialect.separator);
  }
  out += '\n';
}

void AppendCheckJsonRow(std::string& out, const PartRow& part, const LoadCheck* check, bool checked,
                        const CsvDialect& dialect) {
  AppendJsonRow(out, part, dialect);
  // Two bytes, the closing brace and the line end: {"a":"1"} loses its brace, takes ,"rm":"..."
  // and the other keys, and is closed again below.
  DropLineEnd(out, 2);
  const auto values = Values(check, checked);
  for (std::size_t k = 0; k < kCheckKeyNames.size(); ++k) {
    out += ",\"";
    out += kCheckKeyNames[k];
    out += "\":";
    AppendJsonString(out, values[k]);
  }
  out += "}\n";
}

void AppendCheckSheet(std::string& out, const WindowFields& fields, const LoadCheck& check,
                      texts::Language language) {
  AppendSheet(out, fields, language);
  out += '\n';
  // The figures in their columns, then the checks' sentences, which would
  // push the units far to the right.
  const std::vector<ResultsRow> rows = LoadCheckRows(check);
  // The list must hold at least kLoadCheckFigureRows rows. The two parts are aligned by separate
  // calls, so the width of one does not act on the other.
  const auto sentences = rows.begin() + kLoadCheckFigureRows;
  AppendAlignedRows(out, std::vector<ResultsRow>(rows.begin(), sentences));
  AppendAlignedRows(out, std::vector<ResultsRow>(sentences, rows.end()));
}

// Reads the overall verdict and not the separate states, so it holds as long as the verdict is
// kExceeded whenever one of them is.
bool AnyExceeded(const LoadCheck& check) { return check.verdict == CheckState::kExceeded; }

namespace {

// calcul's inputs, then the check's, as the batch's columns.
constexpr std::array<std::string_view, kInputCount + kCheckInputCount> kColumns = [] {
  // A check input's column is its own index plus kInputCount: "presse", index 1, stands at
  // kInputCount + 1. CheckRows::Work adds the same offset when it fetches the texts.
  std::array<std::string_view, kInputCount + kCheckInputCount> names{};
  for (std::size_t i = 0; i < kInputCount; ++i) names[i] = kInputNames[i];
  for (std::size_t i = 0; i < kCheckInputCount; ++i) names[kInputCount + i] = kCheckInputNames[i];
  return names;
}();

// The names a copied column may not take: calcul's keys and the check's. Some are inputs as well,
// which ReadBatchHeader recognises before it looks here.
constexpr std::array<std::string_view, kOutputKeyNames.size() + kCheckKeyNames.size()> kKeys = [] {
  std::array<std::string_view, kOutputKeyNames.size() + kCheckKeyNames.size()> names{};
  for (std::size_t i = 0; i < kOutputKeyNames.size(); ++i) names[i] = kOutputKeyNames[i];
  for (std::size_t i = 0; i < kCheckKeyNames.size(); ++i) {
    names[kOutputKeyNames.size() + i] = kCheckKeyNames[i];
  }
  return names;
}();

constexpr std::size_t kReInput = 3;
constexpr std::size_t kElongationInput = 4;
// Stops the build if calcul's inputs are reordered, which would otherwise put a shop material's
// figures into other inputs.
static_assert(kInputNames[kReInput] == "re" && kInputNames[kElongationInput] == "allongement");

// Computes and writes a batch's rows. An object has its own calculator, whose fields are
// overwritten by the next row, while the shop and the exceeded flag are references shared with the
// other objects and must outlive them.
class CheckRows : public BatchRows {
 public:
  CheckRows(BatchFormat format, const CsvDialect& dialect, const Shop& shop,
            std::atomic<bool>& exceeded, texts::Language language)
      : format_(format),
        dialect_(dialect),
        language_(language),
        shop_(shop),
        exceeded_(exceeded),
        calculator_(dialect.Numbers(), language) {}

  // Two stages, with three outcomes: the part fails and its error is written; the part works but
  // the check fails, and its message goes into the notes; or both work. True is returned for the
  // last one alone, though a line is written each time.
  bool Work(const BatchRowTexts& row, const Material* material, std::string& out) override {
    PartInputs inputs;
    for (std::size_t i = 0; i < kInputCount; ++i) {
      // An empty cell stays unset rather than becoming an empty text, so that a material can still
      // fill it.
      if (!row.given[i].empty()) inputs.texts[i] = row.given[i];
    }
    inputs.material = material;
    // The name must be one for which OwnMaterial answers true, because RowNamed gives null for a
    // name the shop does not have.
    if (material == nullptr && !row.material.empty()) {
      // One of the shop's own: its Re and A%, unless the row gives them.
      const ShopRow& own = *RowNamed(shop_, ShopTable::kShopMaterials, row.material);
      for (const auto& [input, column] :
           {std::pair{kReInput, shop_material::kYield},
            std::pair{kElongationInput, shop_material::kElongation}}) {
        if (!inputs.texts[input] && !own[column].empty()) inputs.texts[input] = own[column];
      }
    }
    const bool worked = calculator_.Compute(inputs);
    std::string error = worked ? std::string() : calculator_.Error();
    LoadCheck check;
    bool checked = false;
    if (worked) {
      const auto given = [&](std::size_t i) { return std::string(row.given[kInputCount + i]); };
      LoadCheckInputs check_inputs;
      check_inputs.rm = given(check_input::kRm);
      check_inputs.material = std::string(row.material);
      check_inputs.press = given(check_input::kPress);
      check_inputs.die = given(check_input::kDie);
      check_inputs.punch = given(check_input::kPunch);
      check_inputs.capacity = given(check_input::kCapacity);
      check_inputs.working_length = given(check_input::kWorkingLength);
      check_inputs.margin = given(check_input::kMargin);
      check_inputs.die_load = given(check_input::kDieLoad);
      check_inputs.die_angle = given(check_input::kDieAngle);
      check_inputs.punch_load = given(check_input::kPunchLoad);
      check_inputs.punch_angle = given(check_input::kPunchAngle);
      try {
        // Json's figures have "." whatever the file's dialect, in the
        // sentences too.
        const NumberFormat shown =
            format_ == BatchFormat::kJson ? NumberFormat{} : dialect_.Numbers();
        // The row's figures are read in the file's dialect, whatever format they are shown in:
        // with a decimal comma, "2,5" is read as such even when the json then shows "2.5".
        check =
            WorkOutLoadCheck(calculator_.Fields(), shop_, check_inputs, dialect_.Numbers(), shown);
        checked = true;
      } catch (const Exception& e) {
        // calcul's keys stay as calcul writes them: the check's own failure
        // is its notes, every other key of it empty.
        check = LoadCheck{};
        check.notes = {ErrorBoxText(e.MessageIn(language_).text)};
      }
    }
    // The flag is set and not cleared, so one row beyond its limit marks the whole batch, in
    // whatever order the rows are worked.
    if (checked && AnyExceeded(check)) exceeded_ = true;
    PartRow part{&calculator_.Fields(), !worked, error};
    Write(row, part, worked ? &check : nullptr, checked, out);
    return checked;
  }

  bool OwnMaterial(std::string_view designation) const override {
    return RowNamed(shop_, ShopTable::kShopMaterials, designation) != nullptr;
  }

  // Writes a line for a row that is not computed: there are no fields, so calcul's inputs are
  // echoed from the texts given. The array is local, and stays valid because Write has finished
  // with it before this returns.
  void Refuse(const BatchRowTexts& row, std::string_view error, std::string& out) override {
    std::array<std::string_view, kInputCount> given{};
    for (std::size_t i = 0; i < kInputCount; ++i) given[i] = row.given[i];
    PartRow part{nullptr, true, error};
    part.given = &given;
    Write(row, part, nullptr, false, out);
  }

 private:
  void Write(const BatchRowTexts& row, PartRow& part, const LoadCheck* check, bool checked,
             std::string& out) const {
    part.copied_names = row.copied_names;
    part.copied_texts = row.copied_texts;
    if (format_ == BatchFormat::kCsv) {
      AppendCheckCsvRow(out, part, check, checked, dialect_);
    } else {
      AppendCheckJsonRow(out, part, check, checked, dialect_);
    }
  }

  BatchFormat format_;
  CsvDialect dialect_;
  texts::Language language_;
  const Shop& shop_;
  std::atomic<bool>& exceeded_;
  PartCalculator calculator_;
};

}  // namespace

int RunCheckBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
                  BatchFormat format, const BatchPlan& plan, const Shop& shop,
                  texts::Language language) {
  // Atomic because several CheckRows may set it from different threads. It is read after
  // RunBatchOf returns, when the rows are done.
  std::atomic<bool> exceeded = false;
  BatchCommand command;
  command.language = language;
  command.keys = {kColumns, kKeys, {}};
  command.first_columns = "epaisseur, angle...";
  // Json names its keys on each line, so a header is set for csv alone.
  if (format == BatchFormat::kCsv) {
    command.header = [](std::string& line, std::span<const std::string> copied,
                        const CsvDialect& dialect) { AppendCheckCsvHeader(line, copied, dialect); };
  }
  command.rows = [format, &shop, &exceeded, language](const CsvDialect& dialect) {
    return std::make_unique<CheckRows>(format, dialect, shop, exceeded, language);
  };
  const int status = RunBatchOf(command, in, source, out, err, plan);
  // A limit passed shows in the status when nothing else went wrong; a status of 1 or 2 from the
  // batch is returned as it is.
  return status == 0 && exceeded ? 3 : status;
}

}  // namespace cintrelle::cli
