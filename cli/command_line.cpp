#include "cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/program_identity.h"
#include "cli/aligned_lines.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/chart_csv.h"
#include "cli/check_output.h"
#include "cli/command_table.h"
#include "cli/error_reason.h"
#include "cli/file_path.h"
#include "cli/flat_length_batch.h"
#include "cli/flat_length_calculator.h"
#include "cli/flat_length_output.h"
#include "cli/flat_length_part.h"
#include "cli/help_text.h"
#include "cli/list_text.h"
#include "cli/materials_output.h"
#include "cli/output_file.h"
#include "cli/output_keys.h"
#include "cli/part_calculator.h"
#include "cli/part_output.h"
#include "cli/quoted_text.h"
#include "cli/shop_tables.h"
#include "texts/catalogue.h"
#include "window/application.h"
#include "window/calibration.h"
#include "window/flat_blank_dxf.h"
#include "window/load_check.h"
#include "window/measured_deductions.h"
#include "window/part_file.h"
#include "window/shop_file.h"

namespace cintrelle::cli {

namespace {

constexpr std::string_view kProgram = kProgramName;

using texts::Key;
using texts::Language;
using texts::Text;

// "projet_cintrelle : message", as the program says it on err.
std::string Said(Language language, std::string_view message) {
  return Text(language, Key::kLabelled, {kProgram, message}) + '\n';
}

constexpr std::size_t kThicknessInput = 0;
constexpr std::size_t kDieInput = 5;
constexpr std::size_t kRadiusInput = 6;
static_assert(kOutputKeys[kThicknessInput].name == "epaisseur");
static_assert(kOutputKeys[kDieInput].name == "ve");
static_assert(kOutputKeys[kRadiusInput].name == "rayon");

int Usage(const UsageError& error, std::ostream& err, Language language) {
  err << Said(language, error.message);
  if (!error.synopsis.empty()) {
    err << Text(language, Key::kHelpUsage) << '\n';
    for (std::size_t begin = 0, end = 0; begin < error.synopsis.size(); begin = end + 1) {
      end = std::min(error.synopsis.find('\n', begin), error.synopsis.size());
      err << "  " << error.synopsis.substr(begin, end - begin) << '\n';
    }
  }
  err << Text(language, Key::kHelpHint, {kProgram}) << '\n';
  return 2;
}

std::string CannotOpen(const std::string& file, Language language) {
  return Said(language, Text(language, Key::kCannotOpen,
                             {QuotedText(file, language), ErrorReason(errno, language)}));
}

// What a command needs beside its arguments: where it writes and the language.
struct Context {
  const Environment& env;
  Language language;
};

// Writes the bytes to the output file ("-": standard output), whole or not
// at all; false, said on err, when they could not all be written.
bool Put(const Context& context, const std::string& file, const std::string& bytes) {
  const Environment& env = context.env;
  if (file != "-") {
    if (const std::optional<std::string> problem = WriteWholeFile(file, bytes, context.language)) {
      env.err << Said(context.language, *problem);
      return false;
    }
    return true;
  }
  env.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  env.out.flush();
  if (!env.out) {
    env.err << Said(context.language, Text(context.language, Key::kWriteError));
    return false;
  }
  return true;
}

// A die of the table brings its own radius, as in the window: a --rayon
// given beside it does not count, which the user is told.
void NoteRadiusNotTaken(const Arguments& arguments, const std::string& die,
                        const std::string& radius_taken, const Context& context) {
  const std::optional<std::string>& radius = arguments.texts[kRadiusInput];
  if (!radius || radius_taken == *radius) return;
  context.env.err << Said(context.language,
                          Text(context.language, Key::kRadiusNotTaken,
                               {die, radius_taken, QuotedText(*radius, context.language)}));
}

// The shop: the file named, or the default one. A default file that is not
// there is an empty shop; a named one must be there, unless it is to be
// made. Nothing, said on err, when it cannot be read.
std::optional<ShopFile> OpenShop(const Arguments& arguments, bool may_make,
                                 const Context& context) {
  const Language language = context.language;
  ShopFile file(arguments.shop_file ? FilePath(*arguments.shop_file) : DefaultShopPath(), language);
  if (file.Path().empty()) return file;
  file.Load();
  if (file.ReadOnly()) {
    context.env.err << Said(language, file.Problem());
    return std::nullopt;
  }
  if (arguments.shop_file && !file.Exists() && !may_make) {
    context.env.err << Said(language, Text(language, Key::kCannotOpen,
                                           {QuotedText(*arguments.shop_file, language),
                                            ErrorReason(ENOENT, language)}));
    return std::nullopt;
  }
  return file;
}

int Part(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  PartCalculator calculator({}, context.language);
  const bool worked = calculator.Compute(arguments.Inputs());
  NoteRadiusNotTaken(arguments, calculator.Fields().chosen_die.Text(),
                     calculator.Fields().inner_radius.Text(), context);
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
      AppendSheet(text, calculator.Fields(), context.language);
      break;
  }
  return Put(context, "-", text) ? 0 : 1;
}

// A développé's file into `bytes`: the part kept, or its flat blank for a
// cutting machine; the window's message when a figure cannot be drawn.
std::optional<std::string> AppendFlatLengthFile(std::string& bytes, const Arguments& arguments,
                                                const FlatLengthPart& part,
                                                const FlatLengthCalculator& calculator,
                                                Language language) {
  if (arguments.format == Format::kPart) {
    bytes += PartFileText(PartFileOf(part, calculator));
    return std::nullopt;
  }
  try {
    const std::vector<BendDirection> directions = part.Directions();
    const FlatBlank blank{calculator.Result(), directions,
                          BentLength(calculator.Fields(), NumberFormat{}), part.reference,
                          part.material_name};
    bytes += FlatBlankDxf(blank, language);
  } catch (const Exception& e) {
    return ErrorBoxText(e.MessageIn(language).text);
  }
  return std::nullopt;
}

int FlatLength(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  const Language language = context.language;
  std::optional<PartFile> file;
  if (!arguments.part_file.empty()) {
    std::variant<PartFile, std::string> opened = OpenPartFile(arguments.part_file, language);
    if (const std::string* sentence = std::get_if<std::string>(&opened)) {
      env.err << Said(language, *sentence);
      return 2;
    }
    file = std::get<PartFile>(std::move(opened));
  }
  const FlatLengthPart part =
      PartOf(arguments, file,
             Text(language, Key::kThePartFile, {QuotedText(arguments.part_file, language)}));
  const Material* material = arguments.material;
  if (file) {
    if (std::optional<std::string> lists = FlatLengthListsProblem(part.Lists(), language)) {
      return Usage({*lists, Synopsis(*FindCommand("developpe"), language)}, env.err, language);
    }
  }
  // The shop's measured deductions, and its own materials.
  const std::optional<ShopFile> shop = OpenShop(arguments, false, context);
  if (!shop) return 2;
  if (file && material == nullptr && !part.material_name.empty()) {
    material = MaterialNamed(part.material_name);
    if (material == nullptr &&
        RowNamed(shop->Content(), ShopTable::kShopMaterials, part.material_name) == nullptr) {
      const std::string unknown =
          Text(language, shop->Exists() ? Key::kUnknownMaterialOrShop : Key::kUnknownMaterialList,
               {QuotedText(part.material_name, language), kProgram});
      env.err << Said(
          language,
          Text(language, Key::kLabelled,
               {Text(language, Key::kPartFileLabel, {QuotedText(arguments.part_file, language)}),
                unknown}));
      return 2;
    }
  }
  const MeasuredDeductions measured(shop->Content(), part.material_name);
  FlatLengthCalculator calculator({}, language);
  const bool worked = calculator.Compute(part.Inputs(material, &measured));
  NoteRadiusNotTaken(arguments, calculator.Die(), calculator.Radius(), context);
  // A file is replaced by a whole result only.
  const auto failed = [&](const std::string& error) {
    env.err << error << '\n';
    if (arguments.output_file != "-") {
      env.err << Said(language, Text(language, Key::kLeftAsItWas,
                                     {QuotedText(arguments.output_file, language)}));
    }
    return 1;
  };
  if (!worked) return failed(calculator.Error());

  std::string text;
  if (arguments.format == Format::kPart || arguments.format == Format::kDxf) {
    if (std::optional<std::string> error =
            AppendFlatLengthFile(text, arguments, part, calculator, language)) {
      return failed(*error);
    }
  } else {
    // The directions given stand after the angles, where a batch's sens
    // column does.
    const std::vector<BendDirection> directions = part.Directions();
    const std::string directions_name(kFlatLengthDirectionsColumn);
    const std::string_view directions_text =
        part.directions ? std::string_view(*part.directions) : std::string_view();
    FlatLengthRow row{{calculator.Thickness(), calculator.Die(), calculator.Radius(),
                       part.material_name, part.dimensions, part.angles},
                      &calculator.Result(),
                      {}};
    row.sources = measured.Said();
    if (part.directions) {
      row.copied_names = {&directions_name, 1};
      row.copied_texts = {&directions_text, 1};
      row.directions = directions;
    }
    switch (arguments.format) {
      case Format::kCsv:
        AppendFlatLengthCsvHeader(text, row.copied_names, {}, row.sources);
        AppendFlatLengthCsvRow(text, row);
        break;
      case Format::kJson:
        AppendFlatLengthJsonRow(text, row);
        break;
      default:
        AppendFlatLengthSheet(text, row, language);
        break;
    }
  }
  return Put(context, arguments.output_file, text) ? 0 : 1;
}

int Batch(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  const Language language = context.language;
  const BatchFormat format =
      arguments.format == Format::kJson ? BatchFormat::kJson : BatchFormat::kCsv;
  const bool standard_input = arguments.batch_file == "-";
  if (standard_input && env.in.rdbuf() == nullptr) {
    env.err << Said(language, Text(language, Key::kBatchInputClosed));
    return 2;
  }
  std::ifstream file;
  if (!standard_input) {
    // Linux opens a folder and fails on its first read; Windows refuses to
    // open it. Both say what it is.
    std::error_code ignored;
    if (std::filesystem::is_directory(FilePath(arguments.batch_file), ignored)) {
      env.err << Said(language, Text(language, Key::kCannotRead,
                                     {QuotedText(arguments.batch_file, language),
                                      ErrorReason(EISDIR, language)}));
      return 2;
    }
    file.open(FilePath(arguments.batch_file), std::ios::binary);
    if (!file) {
      env.err << CannotOpen(arguments.batch_file, language);
      return 2;
    }
  }
  std::istream& in = standard_input ? env.in : file;
  const std::string source = standard_input ? Text(language, Key::kStandardInput)
                                            : QuotedText(arguments.batch_file, language);
  const BatchPlan plan = BatchPlan::ForJobs(env.jobs);
  int status = 0;
  if (arguments.command == Command::kCheckBatch) {
    const std::optional<ShopFile> shop = OpenShop(arguments, false, context);
    if (!shop) return 2;
    status = RunCheckBatch(in, source, env.out, env.err, format, plan, shop->Content(), language);
  } else if (arguments.command == Command::kFlatLengthBatch) {
    const std::optional<ShopFile> shop = OpenShop(arguments, false, context);
    if (!shop) return 2;
    status =
        RunFlatLengthBatch(in, source, env.out, env.err, format, plan, shop->Content(), language);
  } else {
    status = RunBatch(in, source, env.out, env.err, format, plan, language);
  }
  if (!env.out) {
    env.err << Said(language, Text(language, Key::kWriteError));
    return 1;
  }
  return status;
}

// A material's Rm for a force: the upper bound of its range, or its lower
// one when it has none.
std::string TensileUpperBound(const Arguments& arguments) {
  if (arguments.material == nullptr) return {};
  const Material& m = *arguments.material;
  return IntegerText(m.tensile_max != 0 ? m.tensile_max : m.tensile_min);
}

int Chart(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  const Language language = context.language;
  PartCalculator calculator({}, language);
  calculator.Enter(arguments.Inputs());
  ChartRule rule;
  if (arguments.tensile_rule) {
    rule.tensile = true;
    rule.rm = arguments.check_texts[check_input::kRm].value_or(TensileUpperBound(arguments));
  }
  BendingChart chart;
  try {
    chart = ComputeBendingChart(calculator.Fields(), NumberFormat{}, rule, language);
  } catch (const Exception& e) {
    env.err << ErrorBoxText(e.MessageIn(language).text) << '\n';
    return 1;
  }
  const std::string error = chart.FirstError();
  // A file is replaced by a whole chart only; standard output gets the chart
  // as it is, its failing cells empty.
  if (!error.empty() && arguments.output_file != "-") {
    env.err << error << '\n'
            << Said(language, Text(language, Key::kLeftAsItWas,
                                   {QuotedText(arguments.output_file, language)}));
    return 1;
  }
  std::string bytes;
  if (arguments.format == Format::kPdf) {
    if (!env.chart_pdf) {
      env.err << Said(language, Text(language, Key::kNoChartPdf));
      return 2;
    }
    try {
      bytes = env.chart_pdf(chart);
    } catch (const std::exception& e) {
      env.err << Said(language, e.what());
      return 1;
    }
  } else {
    AppendChartCsv(bytes, chart);
  }
  if (!Put(context, arguments.output_file, bytes)) return 1;
  // As for a batch: the chart is written whole, and a cell that failed says why.
  if (!error.empty()) {
    env.err << error << '\n';
    return 1;
  }
  return 0;
}

int Materials(const Arguments& arguments, const Context& context) {
  std::string text;
  switch (arguments.format) {
    case Format::kCsv:
      AppendMaterialsCsv(text);
      break;
    case Format::kJson:
      AppendMaterialsJson(text);
      break;
    default:
      AppendMaterialsText(text, context.language);
      break;
  }
  return Put(context, "-", text) ? 0 : 1;
}

LoadCheckInputs CheckInputs(const Arguments& arguments) {
  const auto given = [&](std::size_t i) { return arguments.check_texts[i].value_or(""); };
  LoadCheckInputs inputs;
  inputs.rm = given(check_input::kRm);
  inputs.material = arguments.material_name;
  inputs.press = given(check_input::kPress);
  inputs.die = given(check_input::kDie);
  inputs.punch = given(check_input::kPunch);
  inputs.capacity = given(check_input::kCapacity);
  inputs.working_length = given(check_input::kWorkingLength);
  inputs.margin = given(check_input::kMargin);
  inputs.die_load = given(check_input::kDieLoad);
  inputs.die_angle = given(check_input::kDieAngle);
  inputs.punch_load = given(check_input::kPunchLoad);
  inputs.punch_angle = given(check_input::kPunchAngle);
  return inputs;
}

int Check(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  const Language language = context.language;
  const std::optional<ShopFile> file = OpenShop(arguments, false, context);
  if (!file) return 2;
  const Shop& shop = file->Content();
  const CommandEntry& command = *FindCommand("verifier");
  // The tools named must be the shop's: a usage error, as an unknown material.
  for (const auto& [index, table, missing] :
       {std::tuple{check_input::kPress, ShopTable::kPresses, Key::kShopHasNoPress},
        std::tuple{check_input::kDie, ShopTable::kDies, Key::kShopHasNoDie},
        std::tuple{check_input::kPunch, ShopTable::kPunches, Key::kShopHasNoPunch}}) {
    const std::optional<std::string>& name = arguments.check_texts[index];
    if (name && RowNamed(shop, table, *name) == nullptr) {
      return Usage({Text(language, missing, {QuotedText(*name, language), kProgram}),
                    Synopsis(command, language)},
                   env.err, language);
    }
  }
  PartInputs inputs = arguments.Inputs();
  std::string re, elongation;
  if (!arguments.material_name.empty() && arguments.material == nullptr) {
    // A material of the shop's own types its Re and A% as one of the table does.
    const ShopRow* own = RowNamed(shop, ShopTable::kShopMaterials, arguments.material_name);
    if (own == nullptr) {
      return Usage({Text(language, Key::kUnknownMaterialOrShop,
                         {QuotedText(arguments.material_name, language), kProgram}),
                    Synopsis(command, language)},
                   env.err, language);
    }
    re = (*own)[shop_material::kYield];
    elongation = (*own)[shop_material::kElongation];
    if (!inputs.texts[3] && !re.empty()) inputs.texts[3] = re;
    if (!inputs.texts[4] && !elongation.empty()) inputs.texts[4] = elongation;
  }
  static_assert(kOutputKeys[3].name == "re" && kOutputKeys[4].name == "allongement");

  PartCalculator calculator({}, language);
  const bool worked = calculator.Compute(inputs);
  NoteRadiusNotTaken(arguments, calculator.Fields().chosen_die.Text(),
                     calculator.Fields().inner_radius.Text(), context);
  if (!worked) {
    env.err << calculator.Error() << '\n';
    return 1;
  }
  LoadCheck check;
  try {
    check = WorkOutLoadCheck(calculator.Fields(), shop, CheckInputs(arguments), NumberFormat{},
                             language);
  } catch (const Exception& e) {
    env.err << ErrorBoxText(e.MessageIn(language).text) << '\n';
    return 1;
  }
  std::string text;
  const PartRow row{&calculator.Fields(), false, {}};
  switch (arguments.format) {
    case Format::kCsv:
      AppendCheckCsvHeader(text);
      AppendCheckCsvRow(text, row, &check, true, {}, language);
      break;
    case Format::kJson:
      AppendCheckJsonRow(text, row, &check, true, {}, language);
      break;
    default:
      AppendCheckSheet(text, calculator.Fields(), check, language);
      break;
  }
  if (!Put(context, "-", text)) return 1;
  return AnyExceeded(check) ? 3 : 0;
}

int Shop(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  const Language language = context.language;
  const bool importing = arguments.import_file.has_value();
  std::optional<ShopFile> file = OpenShop(arguments, importing, context);
  if (!file) return 2;
  const ShopTableShape* table = arguments.table.empty() ? nullptr : TableNamed(arguments.table);
  if (importing) {
    if (file->Path().empty()) {
      env.err << Said(language, Text(language, Key::kNoShopFolder));
      return 2;
    }
    const std::string& name = *arguments.import_file;
    std::ifstream input;
    if (name != "-") {
      input.open(FilePath(name), std::ios::binary);
      if (!input) {
        env.err << CannotOpen(name, language);
        return 2;
      }
    }
    std::variant<std::vector<ShopRow>, std::string> rows =
        ReadTableCsv(name == "-" ? env.in : input, *table, language);
    if (const std::string* why = std::get_if<std::string>(&rows)) {
      env.err << Said(language, Text(language, Key::kInSource,
                                     {name == "-" ? Text(language, Key::kStandardInput)
                                                  : QuotedText(name, language),
                                      *why}));
      return 2;
    }
    ShopChange change;
    change.kind = ShopChange::Kind::kReplaceTable;
    change.table = table->table;
    change.rows_before = file->Content().Rows(table->table);
    change.rows = std::move(std::get<std::vector<ShopRow>>(rows));
    const SaveOutcome outcome = file->Apply(change);
    if (!outcome.message.empty()) env.err << Said(language, outcome.message);
    return outcome.saved ? 0 : 1;
  }
  std::string text;
  const CsvDialect dialect = CsvDialect::Separated(arguments.csv_separator);
  if (arguments.export_file) {
    AppendTableCsv(text, file->Content(), *table, dialect);
    return Put(context, *arguments.export_file, text) ? 0 : 1;
  }
  switch (arguments.format) {
    case Format::kCsv:
      AppendTableCsv(text, file->Content(), *table, dialect);
      break;
    case Format::kJson:
      AppendShopJson(text, file->Content(), table);
      break;
    default:
      AppendShopText(text, file->Content(), file->Path().empty() ? "" : ShownPath(file->Path()),
                     language);
      break;
  }
  return Put(context, "-", text) ? 0 : 1;
}

// Today, for a calibration's note: the program's local date.
std::string Today(const Environment& env) {
  if (!env.today.empty()) return std::string(env.today);
  return LocalDate();
}

int Calibrate(const Arguments& arguments, const Context& context) {
  const Environment& env = context.env;
  const Language language = context.language;
  std::optional<ShopFile> file = OpenShop(arguments, true, context);
  if (!file) return 2;
  if (file->Path().empty()) {
    env.err << Said(language, Text(language, Key::kNoShopFolder));
    return 2;
  }
  // The test piece typed into the window as a développé's part.
  PartCalculator part({}, language);
  part.Enter(arguments.Inputs());
  std::vector<std::string> flanges;
  SplitList(*arguments.dimensions, flanges);
  CalibrationInputs inputs;
  inputs.blank = *arguments.blank;
  inputs.first_flange = flanges[0];
  inputs.second_flange = flanges[1];
  inputs.angle = *arguments.angles;
  inputs.material = arguments.material_name;
  Calibration calibration;
  try {
    calibration = WorkOutCalibration(part.Fields(), file->Content(), inputs, NumberFormat{},
                                     Today(env), language);
  } catch (const Exception& e) {
    env.err << ErrorBoxText(e.MessageIn(language).text) << '\n';
    return 1;
  }
  std::string text;
  AppendAlignedRows(text, CalibrationRows(calibration, language));
  text += ShopFileLine(file->Path(), language) + '\n';
  if (!Put(context, "-", text)) return 1;
  if (calibration.earlier && !arguments.replace) {
    env.err << Said(
        language, Text(language, Key::kCalibrationKept, {EarlierValueText(calibration, language)}));
    return 1;
  }
  const SaveOutcome outcome = file->Apply(CalibrationChange(calibration));
  if (!outcome.message.empty()) env.err << Said(language, outcome.message);
  return outcome.saved ? 0 : 1;
}

}  // namespace

bool WantsWindow(std::span<const std::string_view> words) {
  if (words.empty() || (words.size() == 1 && words.front() == "--")) return true;
  return IsQtOption(words.front());
}

int RunCommandLine(std::span<const std::string_view> words, const Environment& env) {
  // A material that is not the cited table's may be the shop's own.
  const ShopMaterialLookup shop_material = [](const std::optional<std::string>& shop_file,
                                              std::string_view name) {
    ShopFile file(shop_file ? FilePath(*shop_file) : DefaultShopPath());
    if (file.Path().empty()) return ShopMaterial::kNoShop;
    file.Load();
    if (file.ReadOnly()) return ShopMaterial::kShops;  // the command says why
    if (!file.Exists()) return ShopMaterial::kNoShop;
    return RowNamed(file.Content(), ShopTable::kShopMaterials, name) != nullptr
               ? ShopMaterial::kShops
               : ShopMaterial::kNotTheShops;
  };
  // --langue first, so that every message after it speaks its language.
  const Language session = texts::ChooseLanguage(env.language);
  const LanguageOption language_option = ReadLanguageOption(words, session);
  if (language_option.error) return Usage(*language_option.error, env.err, session);
  texts::LanguageSources sources = env.language;
  sources.command_line = language_option.language;
  const Context context{env, texts::ChooseLanguage(sources)};
  const Language language = context.language;
  const std::variant<Arguments, UsageError> parsed =
      ParseArguments(language_option.rest, shop_material, language);
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    return Usage(*error, env.err, language);
  }
  const Arguments& arguments = std::get<Arguments>(parsed);
  switch (arguments.command) {
    case Command::kHelp:
      return Put(context, "-", HelpText(language)) ? 0 : 1;
    case Command::kVersion:
      return Put(context, "-", Text(language, Key::kVersion, {kProgram, env.version}) + '\n') ? 0
                                                                                              : 1;
    case Command::kPart:
      return Part(arguments, context);
    case Command::kBatch:
    case Command::kFlatLengthBatch:
      return Batch(arguments, context);
    case Command::kFlatLength:
      return FlatLength(arguments, context);
    case Command::kChart:
      return Chart(arguments, context);
    case Command::kMaterials:
      return Materials(arguments, context);
    case Command::kCheck:
      return Check(arguments, context);
    case Command::kCheckBatch:
      return Batch(arguments, context);
    case Command::kShop:
      return Shop(arguments, context);
    case Command::kCalibration:
      return Calibrate(arguments, context);
  }
  return 2;
}

}  // namespace cintrelle::cli
