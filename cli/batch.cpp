#include "cli/batch.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "cli/output_keys.h"
#include "cli/part_calculator.h"
#include "cli/part_output.h"

namespace cintrelle::cli {

namespace {

class PartRows : public BatchRows {
 public:
  PartRows(BatchFormat format, const CsvDialect& dialect, texts::Language language)
      : format_(format), dialect_(dialect), calculator_(dialect.Numbers(), language) {}

  bool Work(const BatchRowTexts& row, const Material* material, std::string& out) override {
    PartInputs inputs;
    // An empty cell is an input not given.
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (!row.given[i].empty()) inputs.texts[i] = row.given[i];
    }
    inputs.material = material;
    const bool worked = calculator_.Compute(inputs);
    PartRow part{&calculator_.Fields(), !worked,
                 worked ? std::string_view() : std::string_view(calculator_.Error())};
    Write(row, part, out);
    return worked;
  }

  void Refuse(const BatchRowTexts& row, std::string_view error, std::string& out) override {
    std::array<std::string_view, kInputCount> given{};
    for (std::size_t i = 0; i < kInputCount; ++i) given[i] = row.given[i];
    PartRow part{nullptr, true, error};
    part.given = &given;
    Write(row, part, out);
  }

 private:
  void Write(const BatchRowTexts& row, PartRow& part, std::string& out) const {
    part.copied_names = row.copied_names;
    part.copied_texts = row.copied_texts;
    if (format_ == BatchFormat::kCsv) {
      AppendCsvRow(out, part, dialect_);
    } else {
      AppendJsonRow(out, part, dialect_);
    }
  }

  BatchFormat format_;
  CsvDialect dialect_;
  PartCalculator calculator_;
};

}  // namespace

int RunBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
             BatchFormat format, unsigned jobs, texts::Language language) {
  return RunBatch(in, source, out, err, format, BatchPlan::ForJobs(jobs), language);
}

int RunBatch(std::istream& in, std::string_view source, std::ostream& out, std::ostream& err,
             BatchFormat format, const BatchPlan& plan, texts::Language language) {
  BatchCommand command;
  command.language = language;
  command.keys = {kInputNames, kOutputKeyNames, {}};
  command.first_columns = "epaisseur, angle...";
  if (format == BatchFormat::kCsv) {
    command.header = [](std::string& line, std::span<const std::string> copied,
                        const CsvDialect& dialect) { AppendCsvHeader(line, copied, dialect); };
  }
  command.rows = [format, language](const CsvDialect& dialect) {
    return std::make_unique<PartRows>(format, dialect, language);
  };
  return RunBatchOf(command, in, source, out, err, plan);
}

}  // namespace cintrelle::cli
