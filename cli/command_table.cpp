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

// A quantity of the load check: its key with "-" for "_".
constexpr OptionEntry CheckOption(std::string_view key, std::string_view value,
                                  std::string_view help) {
  std::size_t input = 0;
  while (input < kCheckInputCount && kCheckInputNames[input] != key) ++input;
  return {kCheckOptionKeys.at(input), Option::kCheck, input, value, value, help};
}

// An option that types into the input box of its key.
constexpr OptionEntry InputOption(std::string_view key, std::string_view help) {
  std::size_t input = 0;
  while (input < kInputCount && kInputNames[input] != key) ++input;
  return {kInputNames.at(input), Option::kInput, input, "T", "T", help};
}

constexpr std::array kOptions = {
    InputOption("epaisseur", "épaisseur de la tôle, mm"),
    InputOption("angle", "angle du pli, degrés"),
    InputOption("longueur", "longueur pliée, mm"),
    InputOption("re", "limite élastique Re, N/mm²"),
    InputOption("allongement", "allongement A, %"),
    OptionEntry{"materiau", Option::kMaterial, 0, "NOM", "NOM",
                "le Re et l'A% d'un matériau (un --re ou --allongement donné l'emporte)"},
    InputOption("ve", "vé choisi, mm ; un vé de la table donne son rayon"),
    InputOption("rayon",
                "rayon intérieur, pour un vé hors de la table (un vé de la table impose le "
                "sien, ce que la sortie d'erreur dit)"),
    OptionEntry{"cotes", Option::kDimensions, 0, "C1,C2...", "C1,C2...",
                "cotes extérieures des ailes, mm, séparées par des virgules\n(au sommet fictif "
                "d'un pli de 90° ou plus, à la tangente de la face extérieure d'un pli aigu)"},
    OptionEntry{"angles", Option::kAngles, 0, "A1...", "A1,...",
                "angles des plis, degrés, un de moins que de cotes (90 : pli d'équerre, 180 : "
                "pas de pli)"},
    OptionEntry{"sens", Option::kDirections, 0, "S1...", "S1,...",
                "sens des plis, un par pli : h vers le haut (par défaut), b vers le bas ; pour "
                "la pièce et le DXF, la somme n'en dépend pas"},
    OptionEntry{"reference", Option::kReference, 0, "REF", "REF",
                "la référence de la pièce, que --format piece et dxf écrivent"},
    OptionEntry{"piece", Option::kPartFile, 0, "FICHIER", "FICHIER",
                "une pièce enregistrée par --format piece ; les options données à côté "
                "l'emportent sur ses valeurs"},
    // Its description is the command's formats.
    OptionEntry{"format", Option::kFormat, 0, "", "F", ""},
    OptionEntry{"lot", Option::kBatch, 0, "FICHIER|-", "FICHIER",
                "fichier CSV (« - » : l'entrée standard) dont l'en-tête nomme des colonnes "
                "parmi {} ; une cellule vide garde le texte de départ, une ligne de cellules "
                "vides n'est pas une pièce ; les autres colonnes sont recopiées après les "
                "entrées ; sortie csv (par défaut) ou json, une ligne par pièce, dans l'ordre"},
    OptionEntry{"o", Option::kOutput, 0, "FICHIER", "FICHIER", ""},
    CheckOption("rm", "R",
                "résistance à la traction Rm, N/mm² (l'emporte sur celle d'un matériau, "
                "la borne haute de sa plage)"),
    CheckOption("presse", "NOM", "une presse de l'atelier"),
    CheckOption("matrice", "NOM", "une matrice de l'atelier (sans elle : celle du vé choisi)"),
    CheckOption("poincon", "NOM", "un poinçon de l'atelier"),
    CheckOption("capacite", "T", "capacité de la presse, t"),
    CheckOption("longueur_utile", "MM", "longueur utile de la presse, mm"),
    CheckOption("marge", "P", "marge de la presse, % (20 par défaut)"),
    CheckOption("charge_matrice", "T", "charge admissible de la matrice, t/m"),
    CheckOption("angle_matrice", "A", "angle de la matrice, degrés"),
    CheckOption("charge_poincon", "T", "charge admissible du poinçon, t/m"),
    CheckOption("angle_poincon", "A", "angle du poinçon, degrés"),
    OptionEntry{"atelier", Option::kShopFile, 0, "FICHIER", "FICHIER",
                "le fichier de l'atelier (par défaut ~/.config/calculateur-pliage/atelier.json)"},
    OptionEntry{"force", Option::kForceRule, 0, "re|rm", "re|rm",
                "la force de chaque case : re (par défaut) la règle de la fenêtre, rm celle "
                "de la résistance à la traction (--rm, ou celle du matériau)"},
    OptionEntry{"table", Option::kTable, 0, "NOM", "NOM",
                "une table de l'atelier : presses, matrices, poincons, materiaux ou deltal_mesures "
                "(les DeltaL mesurés)"},
    OptionEntry{"importer", Option::kImport, 0, "FICHIER|-", "FICHIER",
                "remplace la table par celle d'un fichier CSV (« - » : l'entrée standard)"},
    OptionEntry{"exporter", Option::kExport, 0, "FICHIER|-", "FICHIER",
                "écrit la table en CSV (« - » : la sortie standard)"},
    OptionEntry{"etalonner", Option::kCalibrate, 0, "", "",
                "mesure le DeltaL d'un pli, son --flan moins ses deux --cotes extérieures "
                "mesurées, sur une pièce d'essai pliée à --angles sur --epaisseur et --ve dans "
                "--materiau. L'atelier (créé au besoin) le garde pour ce matériau, cette "
                "épaisseur, ce vé et cet angle",
                true},
    OptionEntry{"flan", Option::kBlank, 0, "B", "B", "la longueur du flan de la pièce d'essai, mm"},
    OptionEntry{"remplacer", Option::kReplace, 0, "", "",
                "remplace le DeltaL mesuré que l'atelier a déjà pour les mêmes outils", true},
    OptionEntry{"separateur", Option::kSeparator, 0, ",|;", ",|;",
                "le séparateur des cellules du CSV écrit : « , » (par défaut, les nombres avec "
                "« . ») ou « ; » (les nombres avec « , », comme un tableur en français) ;\nun CSV "
                "lu prend celui de sa ligne d'en-tête"},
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
constexpr OptionUse Required(std::string_view key, std::string_view value = {}) {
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
    Required("etalonner"),   Required("flan"),          Required("cotes", "C1,C2"),
    Required("angles", "A"), Required("materiau", "M"), Required("epaisseur", "E"),
    Required("ve", "V"),     Optional("atelier"),       Optional("remplacer"),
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
    {"calcul", Command::kPart, kPartOptions, kTextCsvJson, true,
     "une pièce, comme la fenêtre la calcule", "une pièce par ligne d'un fichier CSV"},
    {"developpe", Command::kFlatLength, kFlatLengthOptions, kFlatLengthFormats, true,
     "le développé d'une pièce de plusieurs plis", "un développé par ligne d'un fichier CSV",
     kFlatLengthFileOptions, "le développé d'une pièce enregistrée", kCalibrationOptions,
     "un DeltaL mesuré sur une pièce d'essai"},
    {"abaque", Command::kChart, kChartOptions, kCsvPdf, false,
     "l'abaque de pliage (20 épaisseurs x 20 vés)", ""},
    {"materiaux", Command::kMaterials, kMaterialsOptions, kTextCsvJson, false,
     "la table des matériaux et leurs sources", ""},
    {"verifier", Command::kCheck, kCheckOptions, kTextCsvJson, true,
     "une pièce contrôlée : presse, matrice, poinçon", "une pièce contrôlée par ligne d'un CSV"},
    {"atelier", Command::kShop, kShopOptions, kTextCsvJson, false,
     "l'atelier : ses tables, leur import et export", ""},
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

std::string SynopsisWord(const OptionUse& use, std::span<const Format> formats) {
  std::string word = use.option->Name();
  if (use.option->option == Option::kFormat) {
    word += ' ';
    for (const Format format : formats) {
      if (format != formats.front()) word += '|';
      word += FormatText(format);
    }
  } else if (!use.option->flag) {
    word += ' ';
    word += use.value.empty() ? use.option->value : use.value;
  }
  return use.required ? word : '[' + word + ']';
}

namespace {

void AppendForm(std::string& out, const CommandEntry& command, std::span<const OptionUse> uses,
                std::span<const Format> formats) {
  if (!out.empty()) out += '\n';
  const std::size_t start = out.size();
  out += kProgramName;
  out += ' ';
  out += command.name;
  const std::size_t indent = out.size() - start + 1;
  std::size_t line = start;
  for (const OptionUse& use : uses) {
    const std::string word = SynopsisWord(use, formats);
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

std::string JoinedList(std::span<const std::string> words, std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? last : ", ";
    list += words[i];
  }
  return list;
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

std::string Synopsis(const CommandEntry& command) {
  std::string synopsis;
  AppendForm(synopsis, command, command.options, command.formats);
  if (!command.file_options.empty()) {
    AppendForm(synopsis, command, command.file_options, command.formats);
  }
  if (!command.calibration_options.empty()) {
    AppendForm(synopsis, command, command.calibration_options, command.formats);
  }
  if (command.batch) {
    const std::array batch = {OptionUse{&BatchOption(), true}, Optional("format")};
    AppendForm(synopsis, command, batch, kCsvJson);
  }
  return synopsis;
}

std::string FormatList(std::span<const Format> formats) {
  std::vector<std::string> names;
  for (const Format format : formats) names.emplace_back(FormatText(format));
  return JoinedList(names, " ou ");
}

std::string FormatChoices(std::span<const Format> formats) {
  std::vector<std::string> choices;
  for (const Format format : formats)
    choices.push_back("--format " + std::string(FormatText(format)));
  return JoinedList(choices, " ou ");
}

bool RequiresFormat(const CommandEntry& command) {
  return std::any_of(command.options.begin(), command.options.end(), [](const OptionUse& use) {
    return use.required && use.option->key == "format";
  });
}

std::string FrenchList(std::span<const std::string> words) { return JoinedList(words, " et "); }

}  // namespace cintrelle::cli
