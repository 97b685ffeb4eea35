#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "cli/list_text.h"
#include "cli/output_keys.h"
#include "cli/quoted_text.h"

namespace cintrelle::cli {

namespace {

enum class Option { kInput, kMaterial, kFormat, kBatch, kOutput, kDimensions, kAngles };

struct OptionRule {
  std::string_view name;
  Option option;
};

// The options besides the inputs, each of which is "--" and its key.
constexpr std::array<OptionRule, 6> kOptions = {{
    {"--materiau", Option::kMaterial},
    {"--cotes", Option::kDimensions},
    {"--angles", Option::kAngles},
    {"--format", Option::kFormat},
    {"--lot", Option::kBatch},
    {"-o", Option::kOutput},
}};

struct FoundOption {
  Option option;
  std::size_t input = 0;  // kInput: the index of its key
};

std::optional<FoundOption> FindOption(std::string_view name) {
  if (name.starts_with("--")) {
    if (const std::optional<std::size_t> input = InputIndex(name.substr(2))) {
      return FoundOption{Option::kInput, *input};
    }
  }
  for (const OptionRule& rule : kOptions) {
    if (rule.name == name) return FoundOption{rule.option};
  }
  return std::nullopt;
}

struct FormatName {
  std::string_view name;
  Format format;
};

constexpr std::array<FormatName, 4> kFormats = {{
    {"texte", Format::kText},
    {"csv", Format::kCsv},
    {"json", Format::kJson},
    {"pdf", Format::kPdf},
}};

struct CommandRule {
  std::string_view name;
  Command command;
  std::string_view synopsis;
  std::string_view options;  // the names it takes, each followed by a space
  std::string_view formats;  // the format names it takes, each followed by a space
};

constexpr std::string_view kPartSynopsis =
    "projet_cintrelle calcul [--epaisseur T] [--angle T] [--longueur T] [--re T]\n"
    "                        [--allongement T] [--materiau NOM] [--ve T] [--rayon T]\n"
    "                        [--format texte|csv|json]\n"
    "projet_cintrelle calcul --lot FICHIER|- [--format csv|json]";
constexpr std::string_view kFlatLengthSynopsis =
    "projet_cintrelle developpe --cotes C1,C2... [--angles A1...] [--epaisseur T] [--ve T]\n"
    "                           [--rayon T] [--materiau NOM] [--format texte|csv|json]\n"
    "projet_cintrelle developpe --lot FICHIER|- [--format csv|json]";
constexpr std::string_view kChartSynopsis =
    "projet_cintrelle abaque [--re T] [--allongement T] [--materiau NOM] [--angle T]\n"
    "                        [--longueur T] --format csv|pdf [-o FICHIER]";
constexpr std::string_view kMaterialsSynopsis =
    "projet_cintrelle materiaux [--format texte|csv|json]";

constexpr std::array<CommandRule, 4> kCommands = {{
    {"calcul", Command::kPart, kPartSynopsis,
     "--epaisseur --angle --longueur --re --allongement --ve --rayon --materiau --format --lot ",
     "texte csv json "},
    {"developpe", Command::kFlatLength, kFlatLengthSynopsis,
     "--cotes --angles --epaisseur --ve --rayon --materiau --format --lot ", "texte csv json "},
    {"abaque", Command::kChart, kChartSynopsis,
     "--re --allongement --materiau --angle --longueur --format -o ", "csv pdf "},
    {"materiaux", Command::kMaterials, kMaterialsSynopsis, "--format ", "texte csv json "},
}};

bool Lists(std::string_view list, std::string_view name) {
  for (std::size_t at = list.find(name); at != std::string_view::npos;
       at = list.find(name, at + 1)) {
    if ((at == 0 || list[at - 1] == ' ') && list.substr(at + name.size()).starts_with(' ')) {
      return true;
    }
  }
  return false;
}

// The format names a command takes, as a French list: "csv ou pdf".
std::string FormatList(std::string_view formats) {
  std::string list;
  for (std::size_t begin = 0, end = 0; begin < formats.size(); begin = end + 1) {
    end = formats.find(' ', begin);
    if (!list.empty()) list += end + 1 == formats.size() ? " ou " : ", ";
    list += formats.substr(begin, end - begin);
  }
  return list;
}

}  // namespace

PartInputs Arguments::Inputs() const {
  PartInputs inputs;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (texts[i]) inputs.texts[i] = *texts[i];
  }
  inputs.material = material;
  return inputs;
}

std::variant<Arguments, UsageError> ParseArguments(std::span<const std::string_view> words) {
  Arguments arguments;
  if (words.empty()) return arguments;
  if (words[0] == "--help" || words[0] == "-h" || words[0] == "--version") {
    if (words.size() > 1) {
      return UsageError{
          "argument inattendu " + QuotedText(words[1]) + " après " + QuotedText(words[0]), {}};
    }
    if (words[0] == "--version") arguments.command = Command::kVersion;
    return arguments;
  }
  const auto command_rule = std::find_if(kCommands.begin(), kCommands.end(),
                                         [&](const CommandRule& c) { return c.name == words[0]; });
  if (command_rule == kCommands.end()) {
    return UsageError{(words[0].starts_with('-') ? "option inconnue " : "commande inconnue ") +
                          QuotedText(words[0]),
                      {}};
  }
  const auto refuse = [&](std::string message) {
    return UsageError{std::move(message), command_rule->synopsis};
  };
  arguments.command = command_rule->command;
  std::optional<std::string_view> format;
  std::optional<std::string_view> material;
  bool typed = false;  // an input or a material given
  bool batch = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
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
    const std::optional<FoundOption> option = FindOption(name);
    if (!option || !Lists(command_rule->options, name)) {
      return refuse(word.starts_with('-') ? "option inconnue " + QuotedText(name) + " pour " +
                                                QuotedText(command_rule->name)
                                          : "argument inattendu " + QuotedText(word));
    }
    if (!value) {
      if (i + 1 == words.size())
        return refuse("l'option " + QuotedText(name) + " attend une valeur");
      value = words[++i];
    }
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
        break;
      case Option::kDimensions:
        arguments.dimensions = std::string(*value);
        typed = true;
        break;
      case Option::kAngles:
        arguments.angles = std::string(*value);
        typed = true;
        break;
    }
  }

  if (material) {
    arguments.material_name = std::string(*material);
    arguments.material = MaterialNamed(*material);
    if (arguments.material == nullptr) {
      return refuse("matériau inconnu " + QuotedText(*material) +
                    " (la liste : projet_cintrelle materiaux)");
    }
  }
  if (batch) {
    arguments.command =
        arguments.command == Command::kFlatLength ? Command::kFlatLengthBatch : Command::kBatch;
    if (typed) {
      return refuse("--lot ne se combine qu'avec --format : chaque ligne du lot donne ses valeurs");
    }
  } else if (arguments.command == Command::kFlatLength) {
    const std::size_t count = ListSize(arguments.dimensions);
    if (count == 0) {
      return refuse("developpe demande --cotes : les cotes de la pièce, séparées par des virgules");
    }
    const std::size_t angles = ListSize(arguments.angles);
    if (angles + 1 != count) {
      return refuse("--cotes donne " + CountOf(count, "aucune cote", "cote") + " et --angles " +
                    CountOf(angles, "aucun angle", "angle") +
                    " ; il faut un angle de moins que de cotes");
    }
  }
  std::string_view formats = command_rule->formats;
  if (batch) formats = "csv json ";
  if (format) {
    const auto known = std::find_if(kFormats.begin(), kFormats.end(),
                                    [&](const FormatName& f) { return f.name == *format; });
    if (known == kFormats.end() || !Lists(formats, *format)) {
      return refuse("format " + QuotedText(*format) + " inconnu ici : " + FormatList(formats));
    }
    arguments.format = known->format;
  } else if (command_rule->command == Command::kChart) {
    return refuse("abaque demande --format csv ou --format pdf");
  } else {
    arguments.format = batch ? Format::kCsv : Format::kText;
  }
  return arguments;
}

}  // namespace cintrelle::cli
