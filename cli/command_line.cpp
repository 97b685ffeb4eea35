#include "cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "calc/number_text.h"
#include "calc/program_identity.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/chart_csv.h"
#include "cli/command_table.h"
#include "cli/error_reason.h"
#include "cli/file_path.h"
#include "cli/flat_length_batch.h"
#include "cli/flat_length_calculator.h"
#include "cli/flat_length_output.h"
#include "cli/help_text.h"
#include "cli/materials_output.h"
#include "cli/output_file.h"
#include "cli/output_keys.h"
#include "cli/part_calculator.h"
#include "cli/part_output.h"
#include "cli/quoted_text.h"

namespace cintrelle::cli {

namespace {

constexpr std::string_view kProgram = kProgramName;

constexpr std::size_t kThicknessInput = 0;
constexpr std::size_t kDieInput = 5;
constexpr std::size_t kRadiusInput = 6;
static_assert(kOutputKeys[kThicknessInput].name == "epaisseur");
static_assert(kOutputKeys[kDieInput].name == "ve");
static_assert(kOutputKeys[kRadiusInput].name == "rayon");

int Usage(const UsageError& error, std::ostream& err) {
  err << kProgram << " : " << error.message << '\n';
  if (!error.synopsis.empty()) {
    err << "Usage :\n";
    for (std::size_t begin = 0, end = 0; begin < error.synopsis.size(); begin = end + 1) {
      end = std::min(error.synopsis.find('\n', begin), error.synopsis.size());
      err << "  " << error.synopsis.substr(begin, end - begin) << '\n';
    }
  }
  err << "Aide : " << kProgram << " --help\n";
  return 2;
}

std::string CannotOpen(const std::string& file) {
  return std::string(kProgram) + " : impossible d'ouvrir " + QuotedText(file) + " : " +
         ErrorReason(errno) + '\n';
}

// Writes the bytes to the output file ("-": standard output), whole or not
// at all; false, said on err, when they could not all be written.
bool Put(const Environment& env, const std::string& file, const std::string& bytes) {
  if (file != "-") {
    if (const std::optional<std::string> problem = WriteWholeFile(file, bytes)) {
      env.err << kProgram << " : " << *problem << '\n';
      return false;
    }
    return true;
  }
  env.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  env.out.flush();
  if (!env.out) {
    env.err << kProgram << " : erreur d'écriture\n";
    return false;
  }
  return true;
}

// A die of the table brings its own radius, as in the window: a --rayon
// given beside it does not count, which the user is told.
void NoteRadiusNotTaken(const Arguments& arguments, const std::string& die,
                        const std::string& radius_taken, std::ostream& err) {
  const std::optional<std::string>& radius = arguments.texts[kRadiusInput];
  if (!radius || radius_taken == *radius) return;
  err << kProgram << " : le vé " << die << " est un vé de la table : son rayon " << radius_taken
      << " est pris, --rayon " << QuotedText(*radius) << " ne compte pas\n";
}

int Part(const Arguments& arguments, const Environment& env) {
  PartCalculator calculator;
  const bool worked = calculator.Compute(arguments.Inputs());
  NoteRadiusNotTaken(arguments, calculator.Fields().chosen_die.Text(),
                     calculator.Fields().inner_radius.Text(), env.err);
  if (!worked) {
    env.err << calculator.Error() << '\n';
    return 1;
  }
  std::string text;
  const PartRow row{&calculator.Fields(), false, {}};
  switch (arguments.format) {
    case Format::kCsv:
      AppendCsvHeader(text);
      AppendCsvRow(text, row);
      break;
    case Format::kJson:
      AppendJsonRow(text, row);
      break;
    default:
      AppendSheet(text, calculator.Fields());
      break;
  }
  return Put(env, "-", text) ? 0 : 1;
}

int FlatLength(const Arguments& arguments, const Environment& env) {
  FlatLengthInputs inputs;
  inputs.thickness = arguments.texts[kThicknessInput];
  inputs.die = arguments.texts[kDieInput];
  inputs.radius = arguments.texts[kRadiusInput];
  inputs.material = arguments.material;
  inputs.dimensions = arguments.dimensions;
  inputs.angles = arguments.angles;
  FlatLengthCalculator calculator;
  const bool worked = calculator.Compute(inputs);
  NoteRadiusNotTaken(arguments, calculator.Die(), calculator.Radius(), env.err);
  if (!worked) {
    env.err << calculator.Error() << '\n';
    return 1;
  }
  const FlatLengthRow row{{calculator.Thickness(), calculator.Die(), calculator.Radius(),
                           arguments.material_name, arguments.dimensions, arguments.angles},
                          &calculator.Result(),
                          {}};
  std::string text;
  switch (arguments.format) {
    case Format::kCsv:
      AppendFlatLengthCsvHeader(text);
      AppendFlatLengthCsvRow(text, row);
      break;
    case Format::kJson:
      AppendFlatLengthJsonRow(text, row);
      break;
    default:
      AppendFlatLengthSheet(text, row);
      break;
  }
  return Put(env, "-", text) ? 0 : 1;
}

int Batch(const Arguments& arguments, const Environment& env) {
  const BatchFormat format =
      arguments.format == Format::kJson ? BatchFormat::kJson : BatchFormat::kCsv;
  const bool standard_input = arguments.batch_file == "-";
  if (standard_input && env.in.rdbuf() == nullptr) {
    env.err << kProgram << " : impossible de lire le lot : l'entrée standard est fermée\n";
    return 2;
  }
  std::ifstream file;
  if (!standard_input) {
    // Linux opens a folder and fails on its first read; Windows refuses to
    // open it. Both say what it is.
    std::error_code ignored;
    if (std::filesystem::is_directory(FilePath(arguments.batch_file), ignored)) {
      env.err << kProgram << " : impossible de lire " << QuotedText(arguments.batch_file) << " : "
              << ErrorReason(EISDIR) << '\n';
      return 2;
    }
    file.open(FilePath(arguments.batch_file), std::ios::binary);
    if (!file) {
      env.err << CannotOpen(arguments.batch_file);
      return 2;
    }
  }
  std::istream& in = standard_input ? env.in : file;
  const std::string source =
      standard_input ? std::string("l'entrée standard") : QuotedText(arguments.batch_file);
  const BatchPlan plan = BatchPlan::ForJobs(env.jobs);
  const int status = arguments.command == Command::kFlatLengthBatch
                         ? RunFlatLengthBatch(in, source, env.out, env.err, format, plan)
                         : RunBatch(in, source, env.out, env.err, format, plan);
  if (!env.out) {
    env.err << kProgram << " : erreur d'écriture\n";
    return 1;
  }
  return status;
}

int Chart(const Arguments& arguments, const Environment& env) {
  PartCalculator calculator;
  calculator.Enter(arguments.Inputs());
  const BendingChart chart = ComputeBendingChart(calculator.Fields(), NumberFormat{});
  const std::string error = chart.FirstError();
  // A file is replaced by a whole chart only; standard output gets the chart
  // as it is, its failing cells empty.
  if (!error.empty() && arguments.output_file != "-") {
    env.err << error << '\n'
            << kProgram << " : " << QuotedText(arguments.output_file) << " est laissé tel quel\n";
    return 1;
  }
  std::string bytes;
  if (arguments.format == Format::kPdf) {
    if (!env.chart_pdf) {
      env.err << kProgram
              << " : ce programme n'écrit pas l'abaque en PDF ; --format csv l'écrit en csv\n";
      return 2;
    }
    try {
      bytes = env.chart_pdf(chart);
    } catch (const std::exception& e) {
      env.err << kProgram << " : " << e.what() << '\n';
      return 1;
    }
  } else {
    AppendChartCsv(bytes, chart);
  }
  if (!Put(env, arguments.output_file, bytes)) return 1;
  // As for a batch: the chart is written whole, and a cell that failed says why.
  if (!error.empty()) {
    env.err << error << '\n';
    return 1;
  }
  return 0;
}

int Materials(const Arguments& arguments, const Environment& env) {
  std::string text;
  switch (arguments.format) {
    case Format::kCsv:
      AppendMaterialsCsv(text);
      break;
    case Format::kJson:
      AppendMaterialsJson(text);
      break;
    default:
      AppendMaterialsText(text);
      break;
  }
  return Put(env, "-", text) ? 0 : 1;
}

}  // namespace

bool WantsWindow(std::span<const std::string_view> words) {
  if (words.empty() || (words.size() == 1 && words.front() == "--")) return true;
  return IsQtOption(words.front());
}

int RunCommandLine(std::span<const std::string_view> words, const Environment& env) {
  const std::variant<Arguments, UsageError> parsed = ParseArguments(words);
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) return Usage(*error, env.err);
  const Arguments& arguments = std::get<Arguments>(parsed);
  switch (arguments.command) {
    case Command::kHelp:
      return Put(env, "-", std::string(HelpText())) ? 0 : 1;
    case Command::kVersion:
      return Put(env, "-",
                 std::string(kProgram) + " (Calculateur de pliage) " + std::string(env.version) +
                     '\n')
                 ? 0
                 : 1;
    case Command::kPart:
      return Part(arguments, env);
    case Command::kBatch:
    case Command::kFlatLengthBatch:
      return Batch(arguments, env);
    case Command::kFlatLength:
      return FlatLength(arguments, env);
    case Command::kChart:
      return Chart(arguments, env);
    case Command::kMaterials:
      return Materials(arguments, env);
  }
  return 2;
}

}  // namespace cintrelle::cli
