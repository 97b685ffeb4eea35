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

std::optional<std::string> FlatLengthListsProblem(const FlatLengthLists& lists) {
  const std::size_t count = ListSize(lists.dimensions);
  if (count == 0) {
    return "developpe demande --cotes : les cotes de la pièce, séparées par des virgules";
  }
  const std::size_t angles = ListSize(lists.angles);
  if (angles + 1 != count) {
    return lists.dimensions_source + " donne " + CountOf(count, "aucune cote", "cote") + " et " +
           lists.angles_source + " " + CountOf(angles, "aucun angle", "angle") +
           " ; il faut un angle de moins que de cotes";
  }
  if (!lists.directions) return std::nullopt;
  const std::size_t directions = ListSize(*lists.directions);
  if (directions != angles) {
    return lists.angles_source + " donne " + CountOf(angles, "aucun angle", "angle") + " et " +
           lists.directions_source + " " +
           (directions == 0 ? std::string("aucun") : std::to_string(directions)) +
           " sens ; il faut un sens par pli";
  }
  if (std::optional<std::string> problem = DirectionsProblem(*lists.directions, angles)) {
    return lists.directions_source + " : " + *problem;
  }
  return std::nullopt;
}

namespace {

// What developpe --etalonner is given, beside its form's options: nothing.
std::optional<std::string> CalibrationProblem(const CommandEntry& command,
                                              std::span<const OptionEntry* const> given,
                                              const Arguments& arguments) {
  const std::span<const OptionUse> form = command.calibration_options;
  for (const OptionEntry* option : given) {
    if (std::none_of(form.begin(), form.end(),
                     [&](const OptionUse& use) { return use.option == option; })) {
      return option->Name() + " ne sert pas à l'étalonnage (" + form.front().option->Name() + ")";
    }
  }
  for (const OptionUse& use : form) {
    if (use.required && std::find(given.begin(), given.end(), use.option) == given.end()) {
      return form.front().option->Name() + " demande " + SynopsisWord(use, {});
    }
  }
  if (ListSize(arguments.dimensions.value_or("")) != 2 ||
      ListSize(arguments.angles.value_or("")) != 1) {
    return "une pièce d'essai a deux cotes et un pli : --cotes C1,C2 --angles A";
  }
  return std::nullopt;
}

}  // namespace

std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string_view> words,
                                                   const ShopMaterialLookup& shop_material) {
  Arguments arguments;
  if (words.empty()) return arguments;
  // "--" first: the command's name follows, whatever it starts with.
  const bool options_first = words[0] != "--";
  if (!options_first) words = words.subspan(1);
  if (words.empty()) return arguments;
  if (options_first && (words[0] == "--help" || words[0] == "-h" || words[0] == "--version")) {
    if (words.size() > 1) {
      return UsageError{
          "argument inattendu " + QuotedText(words[1]) + " après " + QuotedText(words[0]), {}};
    }
    if (words[0] == "--version") arguments.command = Command::kVersion;
    return arguments;
  }
  const CommandEntry* command = FindCommand(words[0]);
  if (command == nullptr) {
    return UsageError{
        (options_first && words[0].starts_with('-') ? "option inconnue " : "commande inconnue ") +
            QuotedText(words[0]),
        {}};
  }
  const auto refuse = [&](std::string message) {
    return UsageError{std::move(message), Synopsis(*command)};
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
    if (!options) return refuse("argument inattendu " + QuotedText(word));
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
      return refuse(word.starts_with('-') ? "option inconnue " + QuotedText(name) + " pour " +
                                                QuotedText(command->name)
                                          : "argument inattendu " + QuotedText(word));
    }
    if (option->flag) {
      if (value) return refuse("l'option " + QuotedText(name) + " ne prend pas de valeur");
      value = std::string_view();
    } else if (!value) {
      if (i + 1 == words.size())
        return refuse("l'option " + QuotedText(name) + " attend une valeur");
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
        return refuse("matériau inconnu " + QuotedText(*material) +
                      " (la liste : " + std::string(kProgramName) + " materiaux" +
                      (own == ShopMaterial::kNotTheShops
                           ? ", ou " + std::string(kProgramName) + " atelier)"
                           : std::string(")")));
      }
    }
  }
  if (arguments.command == Command::kFlatLength) {
    if (calibrate) {
      if (std::optional<std::string> problem = CalibrationProblem(*command, given, arguments)) {
        return refuse(std::move(*problem));
      }
      arguments.command = Command::kCalibration;
      arguments.format = Format::kText;
      return arguments;
    }
    for (const OptionEntry* option : given) {
      if (option->option == Option::kBlank || option->option == Option::kReplace) {
        return refuse(option->Name() + " ne sert qu'à l'étalonnage (--etalonner)");
      }
    }
  }
  if (force) {
    if (*force != "re" && *force != "rm") {
      return refuse("force " + QuotedText(*force) + " inconnue : re ou rm");
    }
    arguments.tensile_rule = *force == "rm";
  }
  if (command->command == Command::kChart) {
    const bool rm = arguments.check_texts[check_input::kRm].has_value();
    if (arguments.tensile_rule && !rm && !material) {
      return refuse("--force rm demande --rm ou --materiau : la résistance à la traction");
    }
    if (rm && !arguments.tensile_rule) return refuse("--rm ne compte qu'avec --force rm");
  }
  if (command->command == Command::kShop) {
    if (arguments.import_file && arguments.export_file) {
      return refuse("--importer et --exporter ne se combinent pas");
    }
    if (!arguments.table.empty() && TableNamed(arguments.table) == nullptr) {
      return refuse("table " + QuotedText(arguments.table) + " inconnue : " + TableKeys());
    }
    if ((arguments.import_file || arguments.export_file) && arguments.table.empty()) {
      return refuse(std::string(arguments.import_file ? "--importer" : "--exporter") +
                    " demande --table : " + TableKeys());
    }
    if (format == "csv" && arguments.table.empty()) {
      return refuse("--format csv demande --table : " + TableKeys());
    }
    if (separator) {
      if (*separator != "," && *separator != ";") {
        return refuse("séparateur " + QuotedText(*separator) + " inconnu : « , » ou « ; »");
      }
      if (!arguments.export_file && format != "csv") {
        return refuse("--separateur ne sert qu'au CSV écrit : --exporter ou --format csv");
      }
      arguments.csv_separator = separator->front();
    }
  }
  if (batch) {
    arguments.command = arguments.command == Command::kFlatLength ? Command::kFlatLengthBatch
                        : arguments.command == Command::kCheck    ? Command::kCheckBatch
                                                                  : Command::kBatch;
    if (arguments.command == Command::kCheckBatch && (typed || checked)) {
      return refuse(
          "--lot ne se combine qu'avec --format et --atelier : chaque ligne du lot donne ses "
          "valeurs");
    }
    if (typed || output_given) {
      // developpe --lot takes --atelier too; its message is kept as it was.
      return refuse("--lot ne se combine qu'avec --format : chaque ligne du lot donne ses valeurs");
    }
  } else if (arguments.command == Command::kFlatLength && arguments.part_file.empty()) {
    // A part's file gives the lists it lacks once it is read.
    const std::string dimensions = arguments.dimensions.value_or("");
    const std::string angles = arguments.angles.value_or("");
    const FlatLengthLists lists{dimensions, angles, arguments.directions};
    if (std::optional<std::string> problem = FlatLengthListsProblem(lists)) {
      return refuse(std::move(*problem));
    }
  }
  const std::span<const Format> formats = batch ? BatchFormats() : command->formats;
  if (format) {
    const auto known = std::find_if(FormatNames().begin(), FormatNames().end(),
                                    [&](const FormatName& f) { return f.name == *format; });
    if (known == FormatNames().end() ||
        std::find(formats.begin(), formats.end(), known->format) == formats.end()) {
      return refuse("format " + QuotedText(*format) + " inconnu ici : " + FormatList(formats));
    }
    arguments.format = known->format;
  } else if (RequiresFormat(*command)) {
    return refuse(std::string(command->name) + " demande " + FormatChoices(formats));
  } else {
    arguments.format = formats.front();
  }
  // The bent length is the blank's width, which no other output has.
  if (arguments.command == Command::kFlatLength && arguments.format != Format::kDxf &&
      arguments.texts[*InputIndex("longueur")]) {
    return refuse("--longueur ne sert qu'au flan : --format dxf");
  }
  return arguments;
}

}  // namespace cintrelle::cli
