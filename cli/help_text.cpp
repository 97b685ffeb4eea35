#include "cli/help_text.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/program_identity.h"
#include "cli/check_keys.h"
#include "cli/command_table.h"
#include "cli/flat_length_keys.h"
#include "cli/output_keys.h"

namespace cintrelle::cli {

namespace {

// Where a command's summary starts on its usage line, and an option's
// description on its line.
constexpr std::size_t kSummaryColumn = 36;
constexpr std::size_t kDescriptionColumn = 20;
constexpr std::size_t kOptionsWidth = 76;

std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The text after `lead`, its words filling lines of at most `width`
// characters, the lines after the first indented; a '\n' in it breaks the
// line there.
void AppendWrapped(std::string& out, std::string_view lead, std::string_view text,
                   std::size_t indent, std::size_t width) {
  std::string line(lead);
  bool fresh = true;  // nothing on the line but its lead or indent
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    const std::string_view word = text.substr(begin, end - begin);
    if (!fresh && Width(line) + 1 + Width(word) > width) {
      out += line + '\n';
      line.assign(indent, ' ');
      fresh = true;
    }
    if (!fresh) line += ' ';
    line += word;
    fresh = false;
    if (end < text.size() && text[end] == '\n') {
      out += line + '\n';
      line.assign(indent, ' ');
      fresh = true;
    }
    begin = end + 1;
  }
  out += line + '\n';
}

template <typename Words>
std::string Joined(const Words& words, std::string_view separator) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text += separator;
    text += word;
  }
  return text;
}

void AppendUsage(std::string& out, std::string_view usage, std::string_view summary) {
  std::string line = "  " + std::string(kProgramName);
  if (!usage.empty()) line += ' ' + std::string(usage);
  if (!summary.empty()) {
    if (line.size() + 1 > kSummaryColumn) {
      out += line + '\n';
      line.clear();
    }
    line.resize(kSummaryColumn, ' ');
    line += summary;
  }
  out += line + '\n';
}

// "  --epaisseur T     épaisseur de la tôle, mm".
void AppendOption(std::string& out, const OptionEntry& option, std::string_view description) {
  std::string lead = "  " + option.Name() + ' ' + std::string(option.help_value);
  // Too long for its column: the description starts on the next line.
  if (lead.size() >= kDescriptionColumn) {
    out += lead + '\n';
    lead.clear();
  }
  lead.resize(kDescriptionColumn, ' ');
  AppendWrapped(out, lead, description, kDescriptionColumn, kOptionsWidth);
}

// What --format gives, the first one when it is not given.
std::string FormatsHelp(std::span<const Format> formats) {
  std::vector<Format> rest(formats.begin() + 1, formats.end());
  std::string text = std::string(FormatText(formats.front())) + " (par défaut)";
  return rest.size() == 1 ? text + " ou " + FormatList(rest) : text + ", " + FormatList(rest);
}

std::string BatchHelp(const OptionEntry& batch, std::span<const std::string> columns) {
  std::string text(batch.help);
  const std::size_t at = text.find("{}");
  return text.replace(at, 2, FrenchList(columns));
}

// Whether --help's usage line says the option as [OPTIONS]: the inputs and
// the material, given or not, and --format beside them.
bool Folded(const CommandEntry& command, const OptionUse& use) {
  const auto typed = [](const OptionUse& u) {
    if (u.required) return false;
    switch (u.option->option) {
      case Option::kInput:
      case Option::kMaterial:
      case Option::kReference:
      case Option::kDirections:
      case Option::kCheck:
      case Option::kShopFile:
      case Option::kForceRule:
      case Option::kTable:
      case Option::kImport:
      case Option::kExport:
      case Option::kSeparator:
      case Option::kReplace:
        return true;
      default:
        return false;
    }
  };
  if (typed(use)) return true;
  return !use.required && use.option->option == Option::kFormat &&
         std::any_of(command.options.begin(), command.options.end(), typed);
}

// "calcul [OPTIONS]", "abaque [OPTIONS] --format csv|pdf [-o FICHIER]"; -o
// right after folded options is one of them; a form that reads a file folds
// every option beside it: "developpe --piece FICHIER [OPTIONS]".
std::string ShortUsage(const CommandEntry& command, std::span<const OptionUse> options,
                       bool fold_all = false) {
  std::string usage(command.name);
  bool folded = false;
  bool last_folded = false;  // an -o right after folded options joins them
  for (const OptionUse& use : options) {
    const bool output = !use.required && use.option->option == Option::kOutput && last_folded;
    last_folded = Folded(command, use) || (fold_all && !use.required) || output;
    if (last_folded) {
      if (!folded) usage += " [OPTIONS]";
      folded = true;
    } else {
      usage += ' ' + SynopsisWord(use, command.formats);
    }
  }
  return usage;
}

const CommandEntry& CommandOf(Command command) {
  for (const CommandEntry& entry : Commands()) {
    if (entry.command == command) return entry;
  }
  return Commands().front();
}

// The options of `command` that calcul takes too, but those listed.
std::vector<std::string> SharedOptions(const CommandEntry& command,
                                       std::span<const Option> left_out) {
  const CommandEntry& part = CommandOf(Command::kPart);
  std::vector<std::string> shared;
  for (const OptionUse& use : command.options) {
    if (!Takes(part, *use.option) ||
        std::find(left_out.begin(), left_out.end(), use.option->option) != left_out.end()) {
      continue;
    }
    shared.push_back(use.option->Name());
  }
  return shared;
}

std::string Help() {
  const CommandEntry& part = CommandOf(Command::kPart);
  const CommandEntry& flat_length = CommandOf(Command::kFlatLength);
  const CommandEntry& chart = CommandOf(Command::kChart);
  const OptionEntry& batch = BatchOption();
  std::string out = "Calculateur de pliage : pliage en l'air de la tôle sur presse plieuse.\n\n";

  out += "Usage :\n";
  AppendUsage(out, "", "ouvre la fenêtre du calculateur");
  for (const CommandEntry& command : Commands()) {
    AppendUsage(out, ShortUsage(command, command.options), command.help_summary);
    if (!command.file_options.empty()) {
      AppendUsage(out, ShortUsage(command, command.file_options, true), command.help_file_summary);
    }
    if (!command.calibration_options.empty()) {
      // Named by its first option; the rest are its [OPTIONS].
      AppendUsage(out,
                  std::string(command.name) + ' ' +
                      SynopsisWord(command.calibration_options.front(), command.formats) +
                      " [OPTIONS]",
                  command.help_calibration_summary);
    }
    if (command.batch) {
      const std::string synopsis = Synopsis(command);
      AppendUsage(
          out,
          std::string_view(synopsis).substr(synopsis.rfind(' ' + std::string(command.name)) + 1),
          command.help_batch_summary);
    }
  }
  AppendUsage(out, "--help | --version", "");

  out +=
      "\nOptions de calcul (le texte est saisi dans la case tel quel, les nombres\n"
      "s'écrivent avec un point ; une case non donnée garde son texte de départ) :\n";
  std::vector<std::string> part_columns(kInputNames.begin(), kInputNames.end());
  part_columns.emplace_back(kMaterialKey);
  for (const OptionUse& use : part.options) {
    AppendOption(out, *use.option,
                 use.option->option == Option::kFormat ? FormatsHelp(part.formats)
                                                       : std::string(use.option->help));
  }
  AppendOption(out, batch, BatchHelp(batch, part_columns));

  out +=
      "\nLe développé (longueur à plat du flan) : la somme des cotes extérieures et\n"
      "du DeltaL de chaque pli (celui que la fenêtre montre pour le vé, l'épaisseur\n"
      "et le rayon) ; chaque DeltaL et le total sont tronqués au dixième.\n";
  std::vector<const OptionEntry*> own;
  for (const std::span<const OptionUse> form :
       {flat_length.options, flat_length.file_options, flat_length.calibration_options}) {
    for (const OptionUse& use : form) {
      if (Takes(part, *use.option) || use.option->option == Option::kOutput ||
          std::find(own.begin(), own.end(), use.option) != own.end()) {
        continue;
      }
      own.push_back(use.option);
      AppendOption(out, *use.option, use.option->help);
    }
  }
  std::vector<std::string> flat_length_columns;
  for (std::size_t i = 0; i < kFlatLengthInputKeys; ++i) {
    flat_length_columns.emplace_back(kFlatLengthKeyNames[i]);
    if (kFlatLengthKeyNames[i] == kFlatLengthInputNames[kDimensionsText]) {
      flat_length_columns.back() += " (requise)";
    }
  }
  flat_length_columns.emplace_back(kFlatLengthDirectionsColumn);
  // The bent length is the blank's only: said with its format.
  std::vector<std::string> shared =
      SharedOptions(flat_length, std::array{Option::kBatch, Option::kFormat});
  std::erase(shared, "--longueur");
  AppendWrapped(out, "  ",
                Joined(shared, ", ") + " comme pour calcul ; --format " +
                    FormatsHelp(flat_length.formats) +
                    " : piece écrit la pièce en JSON, que --piece relit, et dxf son flan "
                    "pour la découpe (R12, en mm), large de --longueur T, la longueur pliée "
                    "comme pour calcul ; -o FICHIER (par défaut la sortie standard), remplacé "
                    "seulement par un résultat calculé et écrit en entier. " +
                    batch.Name() + ' ' + std::string(batch.help_value) + " : colonnes parmi " +
                    FrenchList(flat_length_columns) +
                    ", une liste par cellule entre guillemets (\"50,100,50\").",
                2, kOptionsWidth + 1);
  out +=
      "  Exemple : developpe --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90\n"
      "  donne -4 pour chaque pli (vé 16 : rayon 2.6) et un développé de 191.9 mm.\n";
  AppendWrapped(out, "  Clés : ", Joined(kFlatLengthKeyNames, " "), 2, kOptionsWidth);
  out += "  (deltal : une cellule « -4,-4 » en csv, un tableau [\"-4\",\"-4\"] en json).\n";
  AppendWrapped(out, "  ",
                "Avec un atelier qui a des DeltaL mesurés (table deltal_mesures), un pli du "
                "--materiau (de la table ou de l'atelier), de l'épaisseur, du vé et de l'angle "
                "d'une de ses lignes prend ce DeltaL et les autres celui de la fenêtre. La clé " +
                    std::string(kDeductionSourceKey) +
                    " suit alors deltal : mesure ou calcul pour chaque pli. Sans DeltaL mesuré, "
                    "les clés restent celles-ci.",
                2, kOptionsWidth + 1);

  out += '\n';
  AppendWrapped(out, "Options d'abaque : ",
                Joined(SharedOptions(chart, std::array{Option::kFormat}), ", ") +
                    " comme pour calcul ; --format " + FormatList(chart.formats) +
                    " ; -o FICHIER (par défaut la sortie standard), remplacé seulement par un "
                    "abaque calculé et écrit en entier.",
                0, kOptionsWidth + 3);
  for (const OptionUse& use : chart.options) {
    if (use.option->option == Option::kForceRule) AppendOption(out, *use.option, use.option->help);
  }

  const CommandEntry& check = CommandOf(Command::kCheck);
  out +=
      "\nContrôle de charge (verifier) : la force retenue est la plus grande de celle de\n"
      "la fenêtre et de F = 1.42 x Rm x e² x L / V (en tonnes), contrôlée contre la\n"
      "presse, sa longueur utile, la matrice et le poinçon ; options de calcul, et :\n";
  for (const OptionUse& use : check.options) {
    if (!Takes(part, *use.option)) AppendOption(out, *use.option, use.option->help);
  }
  std::vector<std::string> check_columns(kInputNames.begin(), kInputNames.end());
  check_columns.emplace_back(kMaterialKey);
  check_columns.insert(check_columns.end(), kCheckInputNames.begin(), kCheckInputNames.end());
  AppendWrapped(out, "  ",
                "Une quantité donnée l'emporte sur celle de l'outil nommé ; sans --matrice, "
                "la matrice de l'atelier du vé choisi. États : ok, attention, depasse, "
                "inconnu. --lot FICHIER : colonnes parmi " +
                    FrenchList(check_columns) + ".",
                2, kOptionsWidth + 1);
  AppendWrapped(out, "  Clés, après celles de calcul : ", Joined(kCheckKeyNames, " "), 2,
                kOptionsWidth);

  const CommandEntry& shop = CommandOf(Command::kShop);
  out += "\nL'atelier (atelier) : presses, matrices, poinçons, matériaux, DeltaL mesurés.\n";
  for (const OptionUse& use : shop.options) {
    if (use.option->option != Option::kFormat) AppendOption(out, *use.option, use.option->help);
  }

  out += "\nClés des résultats (csv et json, dans cet ordre) :\n";
  AppendWrapped(out, "  ", Joined(kOutputKeyNames, " "), 2, kOptionsWidth);

  out +=
      "\nStatut de sortie : 0 tout est calculé ; 1 un calcul a échoué (le message\n"
      "d'erreur de la fenêtre sur la sortie d'erreur, ou dans la colonne erreur du\n"
      "lot), une sortie n'a pas pu être écrite ou le lot lu jusqu'au bout ; 2 ligne\n"
      "de commande ou en-tête de lot incorrects, fichier impossible à ouvrir ou à\n"
      "lire ; 3 (verifier) un contrôle est dépassé.\n\n";
  out += "Voir aussi : man " + std::string(kProgramName) + '\n';
  return out;
}

}  // namespace

std::string_view HelpText() {
  static const std::string text = Help();
  return text;
}

}  // namespace cintrelle::cli
