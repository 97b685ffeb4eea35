// The command line in one table: each option with its value and its line of
// --help, each command with the options it takes, in the order its synopsis
// shows them, and the formats it writes. The parser, the usage errors'
// synopses and --help read it; a test holds the manual page and the README to
// it.
//
//   calcul     [--epaisseur T] ... [--format texte|csv|json]   and --lot
//   developpe  --cotes C1,C2... [--angles A1...] ...            and --lot,
//              --piece FICHIER [--cotes C1,C2...] ...
//   abaque     [--re T] ... --format csv|pdf [-o FICHIER]
//   materiaux  [--format texte|csv|json]
//   verifier   calcul's options, --rm R, --presse NOM ... and --lot
//   atelier    [--atelier FICHIER] [--table NOM] [--importer|--exporter FICHIER|-]
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/output_keys.h"
#include "texts/catalogue.h"

namespace cintrelle::cli {

enum class Command {
  kHelp,
  kVersion,
  kPart,
  kBatch,
  kFlatLength,
  kFlatLengthBatch,
  kChart,
  kMaterials,
  kCheck,
  kCheckBatch,
  kShop,
  kCalibration  // developpe --etalonner
};
enum class Format { kText, kCsv, kJson, kPdf, kPart, kDxf };
enum class Option {
  kInput,
  kMaterial,
  kDimensions,
  kAngles,
  kFormat,
  kBatch,
  kOutput,
  kDirections,
  kPartFile,
  kReference,
  kCheck,      // a quantity of the load check: `input` is its index in kCheckInputNames
  kShopFile,   // --atelier
  kForceRule,  // --force re|rm
  kTable,      // --table
  kImport,     // --importer
  kExport,     // --exporter
  kSeparator,  // --separateur
  kCalibrate,  // --etalonner, a flag
  kBlank,      // --flan
  kReplace     // --remplacer, a flag
};

// The texts below are the catalogue's: a placeholder reads "FICHIER" in
// French and "FILE" in English.
struct OptionEntry {
  std::string_view key;  // the name without its dashes: "epaisseur", "o"
  Option option;
  std::size_t input = 0;                 // kInput, kCheck: the index of its key
  std::optional<texts::Key> value;       // as a synopsis shows it: "T", "FICHIER|-"
  std::optional<texts::Key> help_value;  // as --help shows it: "T", "F"
  // --help's description, '\n' where a line must break; the batch's takes
  // the columns a batch file may name as its argument %1.
  std::optional<texts::Key> help;
  bool flag = false;  // takes no value: "--remplacer"

  // "--epaisseur", "-o".
  std::string Name() const;
};

// An option as a command's synopsis gives it; `value` names its value there
// when the option's own name would not say it ("--cotes C1,C2").
struct OptionUse {
  const OptionEntry* option;
  bool required = false;
  std::optional<texts::Key> value = {};
};

struct FormatName {
  std::string_view name;
  Format format;
};

struct CommandEntry {
  std::string_view name;
  Command command;
  std::span<const OptionUse> options;  // in its synopsis's order
  std::span<const Format> formats;     // the first one: without --format
  bool batch;                          // also takes --lot FICHIER|-
  // What it does, on its line of --help.
  texts::Key help_summary;
  std::optional<texts::Key> help_batch_summary;  // for --lot, when it takes it
  // A form that reads its inputs from a file, the options beside it
  // overriding its values (developpe --piece), and what it does.
  std::span<const OptionUse> file_options = {};
  std::optional<texts::Key> help_file_summary = {};
  // A form that keeps a measured value in the shop (developpe --etalonner):
  // its options alone, the first one naming it.
  std::span<const OptionUse> calibration_options = {};
  std::optional<texts::Key> help_calibration_summary = {};
};

std::span<const OptionEntry> Options();
std::span<const CommandEntry> Commands();
std::span<const FormatName> FormatNames();
// The formats of every batch.
std::span<const Format> BatchFormats();

const OptionEntry& BatchOption();

// The option a word names ("--epaisseur", "-o"); nothing for any other word.
const OptionEntry* FindOption(std::string_view name);
const CommandEntry* FindCommand(std::string_view name);
std::string_view FormatText(Format format);

// Whether the command takes the option (its synopsis, or --lot).
bool Takes(const CommandEntry& command, const OptionEntry& option);

// Whether the word is one of Qt's own options ("-style", "-platform=xcb"),
// which ask for the window.
bool IsQtOption(std::string_view word);

// An option as a synopsis shows it: "[--epaisseur T]", "--format csv|pdf".
std::string SynopsisWord(const OptionUse& use, std::span<const Format> formats,
                         texts::Language language = texts::Language::kFrench);

// The command's synopsis, one form per line (the options, the file's, --lot),
// as a usage error shows it:
// "projet_cintrelle calcul [--epaisseur T] ...", lines broken before a word
// that would pass kSynopsisWidth characters.
std::string Synopsis(const CommandEntry& command,
                     texts::Language language = texts::Language::kFrench);
inline constexpr std::size_t kSynopsisWidth = 86;

// The format names as a list of choices: "csv ou pdf", "texte, csv ou json".
std::string FormatList(std::span<const Format> formats, texts::Language language);
// "--format csv ou --format pdf": what a command that has no format of its
// own asks for.
std::string FormatChoices(std::span<const Format> formats, texts::Language language);
// The command has no format without --format.
bool RequiresFormat(const CommandEntry& command);

}  // namespace cintrelle::cli
