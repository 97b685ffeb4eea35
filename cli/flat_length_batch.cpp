#include "cli/flat_length_batch.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "cli/flat_length_calculator.h"
#include "cli/flat_length_keys.h"
#include "cli/flat_length_output.h"
#include "cli/list_text.h"
#include "texts/catalogue.h"
#include "window/measured_deductions.h"

namespace cintrelle::cli {

namespace {

std::optional<std::string_view> Given(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// The row's directions: the cell of its column "sens" (case and blanks
// ignored), which is copied as it stands; empty when there is none.
std::string_view DirectionsCell(const BatchRowTexts& row) {
  for (std::size_t c = 0; c < row.copied_names.size() && c < row.copied_texts.size(); ++c) {
    if (IsDirectionsColumn(row.copied_names[c])) return row.copied_texts[c];
  }
  return {};
}

class FlatLengthRows : public BatchRows {
 public:
  FlatLengthRows(BatchFormat format, const CsvDialect& dialect, const Shop& shop,
                 texts::Language language)
      : format_(format),
        dialect_(dialect),
        language_(language),
        shop_(shop),
        measured_(shop),
        calculator_(dialect, language) {}

  bool OwnMaterial(std::string_view designation) const override {
    return RowNamed(shop_, ShopTable::kShopMaterials, designation) != nullptr;
  }

  bool Work(const BatchRowTexts& row, const Material* material, std::string& out) override {
    const std::size_t dimensions = ListSize(row.given[kDimensionsText], dialect_.separator);
    const std::size_t angles = ListSize(row.given[kAnglesText], dialect_.separator);
    if (dimensions == 0) {
      Refuse(row, AtLine(row.line, DimensionCount(0, language_), language_), out);
      return false;
    }
    if (angles + 1 != dimensions) {
      Refuse(row,
             AtLine(row.line,
                    texts::Text(
                        language_, texts::Key::kRowsMismatch,
                        {DimensionCount(dimensions, language_), AngleCount(angles, language_)}),
                    language_),
             out);
      return false;
    }
    const std::string_view directions = DirectionsCell(row);
    if (!directions.empty()) {
      if (std::optional<std::string> problem =
              DirectionsProblem(directions, angles, dialect_.separator, language_)) {
        Refuse(row, AtLine(row.line, *problem, language_), out);
        return false;
      }
    }
    FlatLengthInputs inputs;
    inputs.thickness = Given(row.given[kThicknessText]);
    inputs.die = Given(row.given[kDieText]);
    inputs.radius = Given(row.given[kRadiusText]);
    inputs.material = material;
    inputs.dimensions = row.given[kDimensionsText];
    inputs.angles = row.given[kAnglesText];
    inputs.measured = &measured_.For(row.material);
    const bool worked = calculator_.Compute(inputs);
    FlatLengthRow part{{calculator_.Thickness(), calculator_.Die(), calculator_.Radius(),
                        row.material, inputs.dimensions, inputs.angles},
                       worked ? &calculator_.Result() : nullptr,
                       worked ? std::string_view() : std::string_view(calculator_.Error())};
    Write(row, part, out);
    return worked;
  }

  void Refuse(const BatchRowTexts& row, std::string_view error, std::string& out) override {
    FlatLengthRow part{{row.given[kThicknessText], row.given[kDieText], row.given[kRadiusText],
                        row.material, row.given[kDimensionsText], row.given[kAnglesText]},
                       nullptr,
                       error};
    Write(row, part, out);
  }

 private:
  void Write(const BatchRowTexts& row, FlatLengthRow& part, std::string& out) const {
    part.copied_names = row.copied_names;
    part.copied_texts = row.copied_texts;
    part.sources = measured_.Said();
    if (format_ == BatchFormat::kCsv) {
      AppendFlatLengthCsvRow(out, part, dialect_);
    } else {
      AppendFlatLengthJsonRow(out, part, dialect_);
    }
  }

  BatchFormat format_;
  CsvDialect dialect_;
  texts::Language language_;
  const Shop& shop_;
  MeasuredDeductionsByMaterial measured_;
  FlatLengthCalculator calculator_;
};

}  // namespace

int RunFlatLengthBatch(std::istream& in, std::string_view source, std::ostream& out,
                       std::ostream& err, BatchFormat format, const BatchPlan& plan,
                       const Shop& shop, texts::Language language) {
  const bool sources = MeasuredDeductions(shop, {}).Said();
  BatchCommand command;
  command.language = language;
  command.keys = {kFlatLengthInputNames, FlatLengthKeys(sources), "cotes"};
  command.first_columns = "cotes, angles...";
  if (format == BatchFormat::kCsv) {
    command.header = [sources](std::string& line, std::span<const std::string> copied,
                               const CsvDialect& dialect) {
      AppendFlatLengthCsvHeader(line, copied, dialect, sources);
    };
  }
  command.rows = [format, &shop, language](const CsvDialect& dialect) {
    return std::make_unique<FlatLengthRows>(format, dialect, shop, language);
  };
  return RunBatchOf(command, in, source, out, err, plan);
}

}  // namespace cintrelle::cli
