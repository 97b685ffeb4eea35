// The command line's words, read into what to do: a command and the options
// cli/command_table.h gives it, or --help, -h or --version alone. An option's
// value is the next word, whatever it starts with ("--angle -5"), or follows
// "=" in the same word ("--angle=-5"). Given twice, the last one counts. "--"
// ends the options: every word after it is an argument, which no command
// takes. --help anywhere after a command asks for the help; --help, -h or
// --version alone, with no word after it. A développé needs its dimensions
// and one angle fewer than them, and one direction per bend when they are
// given: from the options, or with --piece once its file is read
// (FlatLengthListsProblem); --longueur is the DXF's only.
// verifier looks a material it does not find in the cited table up in the
// shop, later: material is then null and material_name says it. developpe
// asks the shop at once (ShopMaterialLookup), so that its messages come in
// the order they always came. developpe --etalonner takes its form's options
// alone: --flan, two dimensions, one angle, the material, the thickness and
// the die, the shop's file and --remplacer.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/materials.h"
#include "cli/check_keys.h"
#include "cli/command_table.h"
#include "cli/part_calculator.h"
#include "texts/language.h"

namespace cintrelle::cli {

struct Arguments {
  Command command = Command::kHelp;
  // The texts to type and the material: a part, or the chart's inputs.
  std::array<std::optional<std::string>, kInputCount> texts;
  const Material* material = nullptr;
  std::string material_name;  // as given
  // A développé's lists, as given (cli/list_text.h); none: not given.
  std::optional<std::string> dimensions, angles, directions;
  std::optional<std::string> reference;
  std::string part_file;   // developpe --piece; empty: none
  std::string batch_file;  // "-": standard input
  Format format = Format::kText;
  std::string output_file = "-";  // "-": standard output
  // The load check's quantities and tools' names, by kCheckInputNames.
  std::array<std::optional<std::string>, kCheckInputCount> check_texts;
  std::optional<std::string> shop_file;  // --atelier
  bool tensile_rule = false;             // --force rm
  std::string table;                     // --table, as given
  std::optional<std::string> import_file, export_file;
  char csv_separator = ',';          // --separateur: a table's CSV written
  std::optional<std::string> blank;  // developpe --etalonner --flan
  bool replace = false;              // --remplacer

  // The texts and material as a part's inputs; they point into this object.
  PartInputs Inputs() const;
};

// What is wrong with the command line, in the language asked, and the
// synopsis of the command it was for (empty when it named none).
struct UsageError {
  std::string message;
  std::string synopsis;
};

// Whether a material the cited table does not have is one of the shop's
// own, the shop named by --atelier or the default one: none, no shop file
// (the message is as it always was); or the shop's own (or a shop that
// cannot be read, which the command says).
enum class ShopMaterial { kNoShop, kNotTheShops, kShops };
using ShopMaterialLookup =
    std::function<ShopMaterial(const std::optional<std::string>& shop_file, std::string_view name)>;

// The words after the program's name, --langue and its value taken out
// (LanguageOption); without a lookup, no shop.
std::variant<Arguments, UsageError> ParseArguments(
    std::span<const std::string_view> words, const ShopMaterialLookup& shop_material = {},
    texts::Language language = texts::Language::kFrench);

// --langue fr|en, anywhere among the options, before or after the command
// (never as another option's value, nor after "--"): the language it names,
// the last one given, and the words without it; or what is wrong with it,
// said in `language`.
struct LanguageOption {
  std::optional<texts::Language> language;
  std::vector<std::string_view> rest;
  std::optional<UsageError> error;
};
LanguageOption ReadLanguageOption(std::span<const std::string_view> words,
                                  texts::Language language);

// A développé's lists, each named as the user gave it ("--cotes", or the
// part's file quoted) for the message.
struct FlatLengthLists {
  std::string_view dimensions, angles;
  std::optional<std::string_view> directions;  // none: every bend up
  std::string dimensions_source = "--cotes";
  std::string angles_source = "--angles";
  std::string directions_source = "--sens";
};

// Why the lists make no part's, as a usage error says it; nothing when they
// do: dimensions given, one angle fewer, one direction h or b per bend.
std::optional<std::string> FlatLengthListsProblem(
    const FlatLengthLists& lists, texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle::cli
