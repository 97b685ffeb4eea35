#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/program_identity.h"
#include "cli/list_text.h"
#include "cli/output_keys.h"
#include "cli/quoted_text.h"
#include "texts/catalogue.h"
#include "texts/language_choice.h"
#include "window/shop.h"

namespace cintrelle::cli {

PartInputs Arguments::Inputs() const {
  PartInputs inputs;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (texts[i]) inputs.texts[i] = *texts[i];
  }
  inputs.material = material;
  return inputs;
}

using texts::Key;
using texts::Text;

std::optional<std::string> FlatLengthListsProblem(const FlatLengthLists& lists,
                                                  texts::Language language) {
  const std::size_t count = ListSize(lists.dimensions);
  if (count == 0) return Text(language, Key::kFlatLengthNeedsDimensions);
  const std::size_t angles = ListSize(lists.angles);
  if (angles + 1 != count) {
    return Text(language, Key::kListsMismatch,
                {lists.dimensions_source, DimensionCount(count, language), lists.angles_source,
                 AngleCount(angles, language)});
  }
  if (!lists.directions) return std::nullopt;
  const std::size_t directions = ListSize(*lists.directions);
  if (directions != angles) {
    return Text(language, Key::kDirectionsMismatch,
                {lists.angles_source, AngleCount(angles, language), lists.directions_source,
                 DirectionCount(directions, language)});
  }
  if (std::optional<std::string> problem =
          DirectionsProblem(*lists.directions, angles, ',', language)) {
    return Text(language, Key::kLabelled, {lists.directions_source, *problem});
  }
  return std::nullopt;
}

namespace {

// What developpe --etalonner is given, beside its form's options: nothing.
std::optional<std::string> CalibrationProblem(const CommandEntry& command,
                                              std::span<const OptionEntry* const> given,
                                              const Arguments& arguments,
                                              texts::Language language) {
  const std::span<const OptionUse> form = command.calibration_options;
  for (const OptionEntry* option : given) {
    if (std::none_of(form.begin(), form.end(),
                     [&](const OptionUse& use) { return use.option == option; })) {
      return Text(language, Key::kCalibrationOptionNotTaken,
                  {option->Name(), form.front().option->Name()});
    }
  }
  for (const OptionUse& use : form) {
    if (use.required && std::find(given.begin(), given.end(), use.option) == given.end()) {
      return Text(language, Key::kNeeds,
                  {form.front().option->Name(), SynopsisWord(use, {}, language)});
    }
  }
  if (ListSize(arguments.dimensions.value_or("")) != 2 ||
      ListSize(arguments.angles.value_or("")) != 1) {
    return Text(language, Key::kTestPieceShape);
  }
  return std::nullopt;
}

// Whether the word is an option that takes the next word as its value.
bool TakesNextWord(std::string_view word) {
  if (!word.starts_with('-') || word.find('=') != std::string_view::npos) return false;
  const OptionEntry* option = FindOption(word);
  return option != nullptr && !option->flag;
}

}  // namespace

LanguageOption ReadLanguageOption(std::span<const std::string_view> words,
                                  texts::Language language) {
  constexpr std::string_view kName = "--langue";
  LanguageOption read;
  const auto refuse = [&](std::string message) {
    // The synopsis of the command named, if any.
    const CommandEntry* command = nullptr;
    for (const std::string_view word : read.rest) {
      if (word == "--") continue;
      command = FindCommand(word);
      break;
    }
    read.error = UsageError{std::move(message),
                            command != nullptr ? Synopsis(*command, language) : std::string()};
    return read;
  };
  // A leading "--" says the command's name follows, whatever it is.
  bool options = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (!options || !(word == kName || word.starts_with(std::string(kName) + '='))) {
      read.rest.push_back(word);
      if (word == "--" && i > 0) options = false;
      if (options && TakesNextWord(word) && i + 1 < words.size()) read.rest.push_back(words[++i]);
      continue;
    }
    std::string_view value;
    if (word.size() > kName.size()) {
      value = word.substr(kName.size() + 1);
    } else if (i + 1 < words.size()) {
      value = words[++i];
    } else {
      read.rest.insert(read.rest.end(), words.begin() + static_cast<std::ptrdiff_t>(i + 1),
                       words.end());
      return refuse(Text(language, Key::kOptionNeedsValue, {QuotedText(kName, language)}));
    }
    const std::optional<texts::Language> named = texts::LanguageNamed(value);
    if (!named) {
      read.rest.insert(read.rest.end(), words.begin() + static_cast<std::ptrdiff_t>(i + 1),
                       words.end());
      return refuse(Text(language, Key::kUnknownLanguage, {QuotedText(value, language)}));
    }
    read.language = named;
  }
  return read;
}

std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string_view> words,
                                                   const ShopMaterialLookup& shop_material,
                                                   texts::Language language) {
  const auto text = [language](Key key, std::initializer_list<std::string_view> arguments = {}) {
    return Text(language, key, arguments);
  };
  const auto quoted = [language](std::string_view word) { return QuotedText(word, language); };
  Arguments arguments;
  if (words.empty()) return arguments;
  // "--" first: the command's name follows, whatever it starts with.
  const bool options_first = words[0] != "--";
  if (!options_first) words = words.subspan(1);
  if (words.empty()) return arguments;
  if (options_first && (words[0] == "--help" || words[0] == "-h" || words[0] == "--version")) {
    if (words.size() > 1) {
      return UsageError{text(Key::kUnexpectedArgumentAfter, {quoted(words[1]), quoted(words[0])}),
                        {}};
    }
    if (words[0] == "--version") arguments.command = Command::kVersion;
    return arguments;
  }
  const CommandEntry* command = FindCommand(words[0]);
  if (command == nullptr) {
    return UsageError{text(options_first && words[0].starts_with('-') ? Key::kUnknownOption
                                                                      : Key::kUnknownCommand,
                           {quoted(words[0])}),
                      {}};
  }
  const auto refuse = [&](std::string message) {
    return UsageError{std::move(message), Synopsis(*command, language)};
  };
  arguments.command = command->command;
  std::optional<std::string_view> format;
  std::optional<std::string_view> material;
  bool typed = false;    // an input or a material given
  bool checked = false;  // a quantity of the load check given
  std::optional<std::string_view> force;
  std::optional<std::string_view> separator;
  bool batch = false;
  bool output_given = false;
  bool calibrate = false;
  std::vector<const OptionEntry*> given;
  bool options = options_first;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (!options) return refuse(text(Key::kUnexpectedArgument, {quoted(word)}));
    if (word == "--") {
      options = false;
      continue;
    }
    if (word == "--help" || word == "-h") {
      arguments.command = Command::kHelp;
      return arguments;
    }
    std::string_view name = word;
    std::optional<std::string_view> value;
    if (word.starts_with("--")) {
      if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
        name = word.substr(0, equals);
        value = word.substr(equals + 1);
      }
    }
    const OptionEntry* option = FindOption(name);
    if (option == nullptr || !Takes(*command, *option)) {
      return refuse(word.starts_with('-')
                        ? text(Key::kUnknownOptionFor, {quoted(name), quoted(command->name)})
                        : text(Key::kUnexpectedArgument, {quoted(word)}));
    }
    if (option->flag) {
      if (value) return refuse(text(Key::kOptionTakesNoValue, {quoted(name)}));
      value = std::string_view();
    } else if (!value) {
      if (i + 1 == words.size()) return refuse(text(Key::kOptionNeedsValue, {quoted(name)}));
      value = words[++i];
    }
    given.push_back(option);
    switch (option->option) {
      case Option::kInput:
        arguments.texts[option->input] = std::string(*value);
        typed = true;
        break;
      case Option::kMaterial:
        material = *value;
        typed = true;
        break;
      case Option::kFormat:
        format = *value;
        break;
      case Option::kBatch:
        arguments.batch_file = std::string(*value);
        batch = true;
        break;
      case Option::kOutput:
        arguments.output_file = std::string(*value);
        output_given = true;
        break;
      case Option::kDirections:
        arguments.directions = std::string(*value);
        typed = true;
        break;
      case Option::kReference:
        arguments.reference = std::string(*value);
        typed = true;
        break;
      case Option::kPartFile:
        arguments.part_file = std::string(*value);
        typed = true;
        break;
      case Option::kDimensions:
        arguments.dimensions = std::string(*value);
        typed = true;
        break;
      case Option::kAngles:
        arguments.angles = std::string(*value);
        typed = true;
        break;
      case Option::kCheck:
        arguments.check_texts[option->input] = std::string(*value);
        checked = true;
        break;
      case Option::kShopFile:
        arguments.shop_file = std::string(*value);
        break;
      case Option::kForceRule:
        force = *value;
        break;
      case Option::kTable:
        arguments.table = std::string(*value);
        break;
      case Option::kImport:
        arguments.import_file = std::string(*value);
        break;
      case Option::kExport:
        arguments.export_file = std::string(*value);
        break;
      case Option::kSeparator:
        separator = *value;
        break;
      case Option::kCalibrate:
        calibrate = true;
        break;
      case Option::kBlank:
        arguments.blank = std::string(*value);
        break;
      case Option::kReplace:
        arguments.replace = true;
        break;
    }
  }

  if (material) {
    arguments.material_name = std::string(*material);
    arguments.material = MaterialNamed(*material);
    if (arguments.material == nullptr && command->command != Command::kCheck) {
      // Le développé takes a shop's own material too.
      const ShopMaterial own = command->command == Command::kFlatLength && shop_material
                                   ? shop_material(arguments.shop_file, *material)
                                   : ShopMaterial::kNoShop;
      if (own != ShopMaterial::kShops) {
        return refuse(text(own == ShopMaterial::kNotTheShops ? Key::kUnknownMaterialOrShop
                                                             : Key::kUnknownMaterialList,
                           {quoted(*material), kProgramName}));
      }
    }
  }
  if (arguments.command == Command::kFlatLength) {
    if (calibrate) {
      if (std::optional<std::string> problem =
              CalibrationProblem(*command, given, arguments, language)) {
        return refuse(std::move(*problem));
      }
      arguments.command = Command::kCalibration;
      arguments.format = Format::kText;
      return arguments;
    }
    for (const OptionEntry* option : given) {
      if (option->option == Option::kBlank || option->option == Option::kReplace) {
        return refuse(text(Key::kCalibrationOnly, {option->Name()}));
      }
    }
  }
  if (force) {
    if (*force != "re" && *force != "rm") {
      return refuse(text(Key::kUnknownForceRule, {quoted(*force)}));
    }
    arguments.tensile_rule = *force == "rm";
  }
  if (command->command == Command::kChart) {
    const bool rm = arguments.check_texts[check_input::kRm].has_value();
    if (arguments.tensile_rule && !rm && !material) {
      return refuse(text(Key::kTensileRuleNeedsTensile));
    }
    if (rm && !arguments.tensile_rule) return refuse(text(Key::kTensileOnlyWithRule));
  }
  if (command->command == Command::kShop) {
    if (arguments.import_file && arguments.export_file) {
      return refuse(text(Key::kImportOrExport));
    }
    if (!arguments.table.empty() && TableNamed(arguments.table) == nullptr) {
      return refuse(text(Key::kUnknownTable, {quoted(arguments.table), TableKeys(language)}));
    }
    if ((arguments.import_file || arguments.export_file) && arguments.table.empty()) {
      return refuse(text(Key::kNeedsTable, {arguments.import_file ? "--importer" : "--exporter",
                                            TableKeys(language)}));
    }
    if (format == "csv" && arguments.table.empty()) {
      return refuse(text(Key::kNeedsTable, {"--format csv", TableKeys(language)}));
    }
    if (separator) {
      if (*separator != "," && *separator != ";") {
        return refuse(text(Key::kUnknownSeparator, {quoted(*separator)}));
      }
      if (!arguments.export_file && format != "csv") {
        return refuse(text(Key::kSeparatorOnlyWritten));
      }
      arguments.csv_separator = separator->front();
    }
  }
  if (batch) {
    arguments.command = arguments.command == Command::kFlatLength ? Command::kFlatLengthBatch
                        : arguments.command == Command::kCheck    ? Command::kCheckBatch
                                                                  : Command::kBatch;
    if (arguments.command == Command::kCheckBatch && (typed || checked)) {
      return refuse(text(Key::kCheckBatchAlone));
    }
    if (typed || output_given) {
      // developpe --lot takes --atelier too; its message is kept as it was.
      return refuse(text(Key::kBatchAlone));
    }
  } else if (arguments.command == Command::kFlatLength && arguments.part_file.empty()) {
    // A part's file gives the lists it lacks once it is read.
    const std::string dimensions = arguments.dimensions.value_or("");
    const std::string angles = arguments.angles.value_or("");
    const FlatLengthLists lists{dimensions, angles, arguments.directions};
    if (std::optional<std::string> problem = FlatLengthListsProblem(lists, language)) {
      return refuse(std::move(*problem));
    }
  }
  const std::span<const Format> formats = batch ? BatchFormats() : command->formats;
  if (format) {
    const auto known = std::find_if(FormatNames().begin(), FormatNames().end(),
                                    [&](const FormatName& f) { return f.name == *format; });
    if (known == FormatNames().end() ||
        std::find(formats.begin(), formats.end(), known->format) == formats.end()) {
      return refuse(
          text(Key::kUnknownFormatHere, {quoted(*format), FormatList(formats, language)}));
    }
    arguments.format = known->format;
  } else if (RequiresFormat(*command)) {
    return refuse(text(Key::kNeeds, {command->name, FormatChoices(formats, language)}));
  } else {
    arguments.format = formats.front();
  }
  // The bent length is the blank's width, which no other output has.
  if (arguments.command == Command::kFlatLength && arguments.format != Format::kDxf &&
      arguments.texts[*InputIndex("longueur")]) {
    return refuse(text(Key::kBentLengthForBlankOnly));
  }
  return arguments;
}

}  // namespace cintrelle::cli
