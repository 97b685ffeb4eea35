#include "cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "calc/number_text.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/chart_csv.h"
#include "cli/file_path.h"
#include "cli/help_text.h"
#include "cli/materials_output.h"
#include "cli/part_calculator.h"
#include "cli/part_output.h"
#include "cli/quoted_text.h"

namespace cintrelle::cli {

namespace {

constexpr std::string_view kProgram = "projet_cintrelle";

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

// The usual reasons in French; the system's own words for the rare ones.
std::string Reason(int error) {
  switch (error) {
    case ENOENT:
      return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM:
      return "accès refusé";
    case EISDIR:
      return "c'est un dossier";
    case ENOSPC:
      return "plus de place sur le disque";
    default:
      return std::strerror(error);
  }
}

std::string CannotOpen(const std::string& file) {
  return std::string(kProgram) + " : impossible d'ouvrir " + QuotedText(file) + " : " +
         Reason(errno) + '\n';
}

// Writes the bytes to the output file ("-": standard output); false, said
// on err, when they could not all be written.
bool Put(const Environment& env, const std::string& file, const std::string& bytes) {
  std::ofstream opened;
  std::ostream* out = &env.out;
  if (file != "-") {
    opened.open(FilePath(file), std::ios::binary | std::ios::trunc);
    if (!opened) {
      env.err << CannotOpen(file);
      return false;
    }
    out = &opened;
  }
  out->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out->flush();
  if (!*out) {
    env.err << kProgram << " : erreur d'écriture"
            << (file == "-" ? std::string() : " dans " + QuotedText(file)) << '\n';
    return false;
  }
  return true;
}

int Part(const Arguments& arguments, const Environment& env) {
  PartCalculator calculator;
  if (!calculator.Compute(arguments.Inputs())) {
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

int Batch(const Arguments& arguments, const Environment& env) {
  const BatchFormat format =
      arguments.format == Format::kJson ? BatchFormat::kJson : BatchFormat::kCsv;
  if (arguments.batch_file == "-") return RunBatch(env.in, env.out, env.err, format, env.jobs);
  std::ifstream file(FilePath(arguments.batch_file), std::ios::binary);
  if (!file) {
    env.err << CannotOpen(arguments.batch_file);
    return 2;
  }
  const int status = RunBatch(file, env.out, env.err, format, env.jobs);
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
  if (const std::string error = chart.FirstError(); !error.empty()) {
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
  if (words.empty()) return true;
  const std::string_view first = words.front();
  return first.size() > 1 && first[0] == '-' && first[1] != '-' && first != "-h";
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
      return Batch(arguments, env);
    case Command::kChart:
      return Chart(arguments, env);
    case Command::kMaterials:
      return Materials(arguments, env);
  }
  return 2;
}

}  // namespace cintrelle::cli
