#include "cli/command_table.h"

#include <algorithm>
#include <vector>

#include "calc/program_identity.h"
#include "cli/check_keys.h"

namespace cintrelle::cli {

namespace {

// The check's quantities as options: "longueur-utile".
constexpr std::array<std::string_view, kCheckInputCount> kCheckOptionKeys = {
    "rm",    "presse",         "matrice",       "poincon",        "capacite",     "longueur-utile",
    "marge", "charge-matrice", "angle-matrice", "charge-poincon", "angle-poincon"};

using texts::Key;

// A quantity of the load check: its key with "-" for "_".
constexpr OptionEntry CheckOption(std::string_view key, Key value, Key help) {
  std::size_t input = 0;
  while (input < kCheckInputCount && kCheckInputNames[input] != key) ++input;
  return {kCheckOptionKeys.at(input), Option::kCheck, input, value, value, help};
}

// An option that types into the input box of its key.
constexpr OptionEntry InputOption(std::string_view key, Key help) {
  std::size_t input = 0;
  while (input < kInputCount && kInputNames[input] != key) ++input;
  return {kInputNames.at(input),  Option::kInput,         input,
          Key::kPlaceholderValue, Key::kPlaceholderValue, help};
}

constexpr std::array kOptions = {
    InputOption("epaisseur", Key::kOptionThickness),
    InputOption("angle", Key::kOptionAngle),
    InputOption("longueur", Key::kOptionBentLength),
    InputOption("re", Key::kOptionYieldStrength),
    InputOption("allongement", Key::kOptionElongation),
    OptionEntry{"materiau", Option::kMaterial, 0, Key::kPlaceholderName, Key::kPlaceholderName,
                Key::kOptionMaterial},
    InputOption("ve", Key::kOptionDie),
    InputOption("rayon", Key::kOptionInnerRadius),
    OptionEntry{"cotes", Option::kDimensions, 0, Key::kPlaceholderDimensions,
                Key::kPlaceholderDimensions, Key::kOptionDimensions},
    OptionEntry{"angles", Option::kAngles, 0, Key::kPlaceholderAngles, Key::kPlaceholderAngleList,
                Key::kOptionAngles},
    OptionEntry{"sens", Option::kDirections, 0, Key::kPlaceholderDirections,
                Key::kPlaceholderDirectionList, Key::kOptionDirections},
    OptionEntry{"reference", Option::kReference, 0, Key::kPlaceholderReference,
                Key::kPlaceholderReference, Key::kOptionReference},
    OptionEntry{"piece", Option::kPartFile, 0, Key::kPlaceholderFile, Key::kPlaceholderFile,
                Key::kOptionPartFile},
    // Its description is the command's formats.
    OptionEntry{"format", Option::kFormat, 0, {}, Key::kPlaceholderFormat, {}},
    OptionEntry{"lot", Option::kBatch, 0, Key::kPlaceholderFileOrStandard, Key::kPlaceholderFile,
                Key::kOptionBatch},
    OptionEntry{"o", Option::kOutput, 0, Key::kPlaceholderFile, Key::kPlaceholderFile, {}},
    CheckOption("rm", Key::kPlaceholderTensileStrength, Key::kOptionTensileStrength),
    CheckOption("presse", Key::kPlaceholderName, Key::kOptionPress),
    CheckOption("matrice", Key::kPlaceholderName, Key::kOptionShopDie),
    CheckOption("poincon", Key::kPlaceholderName, Key::kOptionPunch),
    CheckOption("capacite", Key::kPlaceholderValue, Key::kOptionCapacity),
    CheckOption("longueur_utile", Key::kPlaceholderMillimetres, Key::kOptionWorkingLength),
    CheckOption("marge", Key::kPlaceholderPercent, Key::kOptionMargin),
    CheckOption("charge_matrice", Key::kPlaceholderValue, Key::kOptionDieLoad),
    CheckOption("angle_matrice", Key::kPlaceholderAngle, Key::kOptionDieAngle),
    CheckOption("charge_poincon", Key::kPlaceholderValue, Key::kOptionPunchLoad),
    CheckOption("angle_poincon", Key::kPlaceholderAngle, Key::kOptionPunchAngle),
    OptionEntry{"atelier", Option::kShopFile, 0, Key::kPlaceholderFile, Key::kPlaceholderFile,
                Key::kOptionShopFile},
    OptionEntry{"force", Option::kForceRule, 0, Key::kPlaceholderForceRule,
                Key::kPlaceholderForceRule, Key::kOptionForceRule},
    OptionEntry{"table", Option::kTable, 0, Key::kPlaceholderName, Key::kPlaceholderName,
                Key::kOptionTable},
    OptionEntry{"importer", Option::kImport, 0, Key::kPlaceholderFileOrStandard,
                Key::kPlaceholderFile, Key::kOptionImport},
    OptionEntry{"exporter", Option::kExport, 0, Key::kPlaceholderFileOrStandard,
                Key::kPlaceholderFile, Key::kOptionExport},
    OptionEntry{"etalonner", Option::kCalibrate, 0, {}, {}, Key::kOptionCalibrate, true},
    OptionEntry{"flan", Option::kBlank, 0, Key::kPlaceholderBlank, Key::kPlaceholderBlank,
                Key::kOptionBlank},
    OptionEntry{"remplacer", Option::kReplace, 0, {}, {}, Key::kOptionReplace, true},
    OptionEntry{"separateur", Option::kSeparator, 0, Key::kPlaceholderSeparator,
                Key::kPlaceholderSeparator, Key::kOptionSeparator},
};

// Every input key has its option.
static_assert([] {
  for (const std::string_view key : kInputNames) {
    if (std::none_of(kOptions.begin(), kOptions.end(),
                     [&](const OptionEntry& o) { return o.key == key; })) {
      return false;
    }
  }
  return true;
}());

constexpr const OptionEntry* Named(std::string_view key) {
  for (const OptionEntry& option : kOptions) {
    if (option.key == key) return &option;
  }
  return nullptr;
}

constexpr OptionUse Optional(std::string_view key) { return {Named(key), false}; }
constexpr OptionUse Required(std::string_view key, std::optional<Key> value = {}) {
  return {Named(key), true, value};
}

constexpr std::array kPartOptions = {
    Optional("epaisseur"), Optional("angle"),       Optional("longueur"),
    Optional("re"),        Optional("allongement"), Optional("materiau"),
    Optional("ve"),        Optional("rayon"),       Optional("format"),
};
constexpr std::array kFlatLengthOptions = {
    Required("cotes"),    Optional("angles"),  Optional("sens"),     Optional("epaisseur"),
    Optional("ve"),       Optional("rayon"),   Optional("materiau"), Optional("reference"),
    Optional("longueur"), Optional("atelier"), Optional("format"),   Optional("o"),
};
constexpr std::array kFlatLengthFileOptions = {
    Required("piece"),     Optional("cotes"),    Optional("angles"),  Optional("sens"),
    Optional("epaisseur"), Optional("ve"),       Optional("rayon"),   Optional("materiau"),
    Optional("reference"), Optional("longueur"), Optional("atelier"), Optional("format"),
    Optional("o"),
};
constexpr std::array kCalibrationOptions = {
    Required("etalonner"),
    Required("flan"),
    Required("cotes", Key::kPlaceholderTwoDimensions),
    Required("angles", Key::kPlaceholderAngle),
    Required("materiau", Key::kPlaceholderMaterial),
    Required("epaisseur", Key::kPlaceholderThickness),
    Required("ve", Key::kPlaceholderDie),
    Optional("atelier"),
    Optional("remplacer"),
};
constexpr std::array kChartOptions = {
    Optional("re"),    Optional("allongement"), Optional("materiau"),
    Optional("angle"), Optional("longueur"),    Optional("force"),
    Optional("rm"),    Required("format"),      Optional("o"),
};
constexpr std::array kMaterialsOptions = {Optional("format")};
constexpr std::array kCheckOptions = {
    Optional("epaisseur"),
    Optional("angle"),
    Optional("longueur"),
    Optional("re"),
    Optional("allongement"),
    Optional("materiau"),
    Optional("ve"),
    Optional("rayon"),
    Optional("rm"),
    Optional("presse"),
    Optional("matrice"),
    Optional("poincon"),
    Optional("capacite"),
    Optional("longueur-utile"),
    Optional("marge"),
    Optional("charge-matrice"),
    Optional("angle-matrice"),
    Optional("charge-poincon"),
    Optional("angle-poincon"),
    Optional("atelier"),
    Optional("format"),
};
constexpr std::array kShopOptions = {
    Optional("atelier"),  Optional("table"),      Optional("importer"),
    Optional("exporter"), Optional("separateur"), Optional("format"),
};

constexpr std::array kTextCsvJson = {Format::kText, Format::kCsv, Format::kJson};
constexpr std::array kFlatLengthFormats = {Format::kText, Format::kCsv, Format::kJson,
                                           Format::kPart, Format::kDxf};
constexpr std::array kCsvPdf = {Format::kCsv, Format::kPdf};
constexpr std::array kCsvJson = {Format::kCsv, Format::kJson};

constexpr std::array<CommandEntry, 6> kCommands = {{
    {"calcul", Command::kPart, kPartOptions, kTextCsvJson, true, Key::kCommandPart,
     Key::kCommandPartBatch},
    {"developpe", Command::kFlatLength, kFlatLengthOptions, kFlatLengthFormats, true,
     Key::kCommandFlatLength, Key::kCommandFlatLengthBatch, kFlatLengthFileOptions,
     Key::kCommandFlatLengthFile, kCalibrationOptions, Key::kCommandCalibration},
    {"abaque", Command::kChart, kChartOptions, kCsvPdf, false, Key::kCommandChart, {}},
    {"materiaux",
     Command::kMaterials,
     kMaterialsOptions,
     kTextCsvJson,
     false,
     Key::kCommandMaterials,
     {}},
    {"verifier", Command::kCheck, kCheckOptions, kTextCsvJson, true, Key::kCommandCheck,
     Key::kCommandCheckBatch},
    {"atelier", Command::kShop, kShopOptions, kTextCsvJson, false, Key::kCommandShop, {}},
}};

static_assert([] {
  for (const CommandEntry& command : kCommands) {
    for (const OptionUse& use : command.options) {
      if (use.option == nullptr) return false;
    }
    for (const OptionUse& use : command.file_options) {
      if (use.option == nullptr) return false;
    }
    for (const OptionUse& use : command.calibration_options) {
      if (use.option == nullptr) return false;
    }
  }
  return true;
}());

constexpr std::array<FormatName, 6> kFormats = {{
    {"texte", Format::kText},
    {"csv", Format::kCsv},
    {"json", Format::kJson},
    {"pdf", Format::kPdf},
    {"piece", Format::kPart},
    {"dxf", Format::kDxf},
}};

}  // namespace

std::string SynopsisWord(const OptionUse& use, std::span<const Format> formats,
                         texts::Language language) {
  std::string word = use.option->Name();
  if (use.option->option == Option::kFormat) {
    word += ' ';
    for (const Format format : formats) {
      if (format != formats.front()) word += '|';
      word += FormatText(format);
    }
  } else if (!use.option->flag) {
    word += ' ';
    word += texts::Text(language, use.value ? *use.value : *use.option->value);
  }
  return use.required ? word : '[' + word + ']';
}

namespace {

void AppendForm(std::string& out, const CommandEntry& command, std::span<const OptionUse> uses,
                std::span<const Format> formats, texts::Language language) {
  if (!out.empty()) out += '\n';
  const std::size_t start = out.size();
  out += kProgramName;
  out += ' ';
  out += command.name;
  const std::size_t indent = out.size() - start + 1;
  std::size_t line = start;
  for (const OptionUse& use : uses) {
    const std::string word = SynopsisWord(use, formats, language);
    if (out.size() - line + 1 + word.size() > kSynopsisWidth) {
      out += '\n';
      line = out.size();
      out.append(indent, ' ');
    } else {
      out += ' ';
    }
    out += word;
  }
}

// Qt's own options, which open the window (qt6options(7)): each alone, or
// with its value after "=".
constexpr std::array<std::string_view, 17> kQtOptions = {
    "-style",       "-stylesheet",         "-widgetcount",   "-reverse", "-qmljsdebugger",
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry",
    "-dialogs",     "-fontengine",
};

}  // namespace

bool IsQtOption(std::string_view word) {
  const std::string_view name = word.substr(0, word.find('='));
  return std::find(kQtOptions.begin(), kQtOptions.end(), name) != kQtOptions.end();
}

std::string OptionEntry::Name() const {
  return (option == Option::kOutput ? "-" : "--") + std::string(key);
}

std::span<const OptionEntry> Options() { return kOptions; }
std::span<const CommandEntry> Commands() { return kCommands; }
std::span<const FormatName> FormatNames() { return kFormats; }
std::span<const Format> BatchFormats() { return kCsvJson; }
const OptionEntry& BatchOption() { return *Named("lot"); }

const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& option : kOptions) {
    const std::string_view dashes = option.option == Option::kOutput ? "-" : "--";
    if (name.size() == dashes.size() + option.key.size() && name.starts_with(dashes) &&
        name.substr(dashes.size()) == option.key) {
      return &option;
    }
  }
  return nullptr;
}

const CommandEntry* FindCommand(std::string_view name) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [&](const CommandEntry& c) { return c.name == name; });
  return found == kCommands.end() ? nullptr : &*found;
}

std::string_view FormatText(Format format) {
  for (const FormatName& known : kFormats) {
    if (known.format == format) return known.name;
  }
  return {};
}

bool Takes(const CommandEntry& command, const OptionEntry& option) {
  if (command.batch && &option == &BatchOption()) return true;
  const auto named = [&](const OptionUse& use) { return use.option == &option; };
  return std::any_of(command.options.begin(), command.options.end(), named) ||
         std::any_of(command.file_options.begin(), command.file_options.end(), named) ||
         std::any_of(command.calibration_options.begin(), command.calibration_options.end(), named);
}

std::string Synopsis(const CommandEntry& command, texts::Language language) {
  std::string synopsis;
  AppendForm(synopsis, command, command.options, command.formats, language);
  if (!command.file_options.empty()) {
    AppendForm(synopsis, command, command.file_options, command.formats, language);
  }
  if (!command.calibration_options.empty()) {
    AppendForm(synopsis, command, command.calibration_options, command.formats, language);
  }
  if (command.batch) {
    const std::array batch = {OptionUse{&BatchOption(), true}, Optional("format")};
    AppendForm(synopsis, command, batch, kCsvJson, language);
  }
  return synopsis;
}

std::string FormatList(std::span<const Format> formats, texts::Language language) {
  std::vector<std::string> names;
  for (const Format format : formats) names.emplace_back(FormatText(format));
  return texts::ListText(language, texts::ListKind::kOr, names);
}

std::string FormatChoices(std::span<const Format> formats, texts::Language language) {
  std::vector<std::string> choices;
  for (const Format format : formats)
    choices.push_back("--format " + std::string(FormatText(format)));
  return texts::ListText(language, texts::ListKind::kOr, choices);
}

bool RequiresFormat(const CommandEntry& command) {
  return std::any_of(command.options.begin(), command.options.end(), [](const OptionUse& use) {
    return use.required && use.option->key == "format";
  });
}

}  // namespace cintrelle::cli
