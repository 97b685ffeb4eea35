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
#include "texts/catalogue.h"

namespace cintrelle::cli {

namespace {

using texts::Key;
using texts::Language;
using texts::Text;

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
void AppendOption(std::string& out, const OptionEntry& option, std::string_view description,
                  Language language) {
  std::string lead = "  " + option.Name() + ' ' +
                     (option.help_value ? Text(language, *option.help_value) : std::string());
  // Too long for its column: the description starts on the next line.
  if (lead.size() >= kDescriptionColumn) {
    out += lead + '\n';
    lead.clear();
  }
  lead.resize(kDescriptionColumn, ' ');
  AppendWrapped(out, lead, description, kDescriptionColumn, kOptionsWidth);
}

// What --format gives, the first one when it is not given.
std::string FormatsHelp(std::span<const Format> formats, Language language) {
  std::vector<std::string> names;
  for (const Format format : formats) names.emplace_back(FormatText(format));
  names.front() = Text(language, Key::kHelpDefaultFormat, {names.front()});
  return texts::ListText(language, texts::ListKind::kOr, names);
}

std::string AndList(std::span<const std::string> items, Language language) {
  return texts::ListText(language, texts::ListKind::kAnd, items);
}

std::string BatchHelp(const OptionEntry& batch, std::span<const std::string> columns,
                      Language language) {
  return Text(language, *batch.help, {AndList(columns, language)});
}

std::string Described(const OptionEntry& option, Language language) {
  return option.help ? Text(language, *option.help) : std::string();
}

// Each line of the text after `indent` blanks.
void AppendIndented(std::string& out, std::string_view text, std::size_t indent) {
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    out.append(indent, ' ');
    out += text.substr(begin, end - begin);
    out += '\n';
    begin = end + 1;
  }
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
                       Language language, bool fold_all = false) {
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
      usage += ' ' + SynopsisWord(use, command.formats, language);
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

std::string Help(Language language) {
  const CommandEntry& part = CommandOf(Command::kPart);
  const CommandEntry& flat_length = CommandOf(Command::kFlatLength);
  const CommandEntry& chart = CommandOf(Command::kChart);
  const OptionEntry& batch = BatchOption();
  const auto text = [language](Key key, std::initializer_list<std::string_view> arguments = {}) {
    return Text(language, key, arguments);
  };
  std::string out = text(Key::kHelpTitle) + "\n\n";

  out += text(Key::kHelpUsage) + '\n';
  AppendUsage(out, "", text(Key::kHelpOpensWindow));
  for (const CommandEntry& command : Commands()) {
    AppendUsage(out, ShortUsage(command, command.options, language), text(command.help_summary));
    if (!command.file_options.empty()) {
      AppendUsage(out, ShortUsage(command, command.file_options, language, true),
                  text(*command.help_file_summary));
    }
    if (!command.calibration_options.empty()) {
      // Named by its first option; the rest are its [OPTIONS].
      AppendUsage(out,
                  std::string(command.name) + ' ' +
                      SynopsisWord(command.calibration_options.front(), command.formats, language) +
                      " [OPTIONS]",
                  text(*command.help_calibration_summary));
    }
    if (command.batch) {
      const std::string synopsis = Synopsis(command, language);
      AppendUsage(
          out,
          std::string_view(synopsis).substr(synopsis.rfind(' ' + std::string(command.name)) + 1),
          text(*command.help_batch_summary));
    }
  }
  AppendUsage(out, "--help | --version", "");

  out += '\n' + text(Key::kHelpPartOptions) + '\n';
  std::vector<std::string> part_columns(kInputNames.begin(), kInputNames.end());
  part_columns.emplace_back(kMaterialKey);
  for (const OptionUse& use : part.options) {
    AppendOption(out, *use.option,
                 use.option->option == Option::kFormat ? FormatsHelp(part.formats, language)
                                                       : Described(*use.option, language),
                 language);
  }
  AppendOption(out, batch, BatchHelp(batch, part_columns, language), language);

  out += '\n' + text(Key::kHelpFlatLength) + '\n';
  std::vector<const OptionEntry*> own;
  for (const std::span<const OptionUse> form :
       {flat_length.options, flat_length.file_options, flat_length.calibration_options}) {
    for (const OptionUse& use : form) {
      if (Takes(part, *use.option) || use.option->option == Option::kOutput ||
          std::find(own.begin(), own.end(), use.option) != own.end()) {
        continue;
      }
      own.push_back(use.option);
      AppendOption(out, *use.option, Described(*use.option, language), language);
    }
  }
  std::vector<std::string> flat_length_columns;
  for (std::size_t i = 0; i < kFlatLengthInputKeys; ++i) {
    flat_length_columns.emplace_back(kFlatLengthKeyNames[i]);
    if (kFlatLengthKeyNames[i] == kFlatLengthInputNames[kDimensionsText]) {
      flat_length_columns.back() = text(Key::kHelpRequiredColumn, {flat_length_columns.back()});
    }
  }
  flat_length_columns.emplace_back(kFlatLengthDirectionsColumn);
  // The bent length is the blank's only: said with its format.
  std::vector<std::string> shared =
      SharedOptions(flat_length, std::array{Option::kBatch, Option::kFormat});
  std::erase(shared, "--longueur");
  AppendWrapped(
      out, "  ",
      text(Key::kHelpFlatLengthOptions,
           {Joined(shared, ", "), FormatsHelp(flat_length.formats, language), batch.Name(),
            text(*batch.help_value), AndList(flat_length_columns, language)}),
      2, kOptionsWidth + 1);
  AppendIndented(out, text(Key::kHelpFlatLengthExample), 2);
  AppendWrapped(out, "  " + text(Key::kHelpKeys) + ' ', Joined(kFlatLengthKeyNames, " "), 2,
                kOptionsWidth);
  AppendIndented(out, text(Key::kHelpDeductionCells), 2);
  AppendWrapped(out, "  ", text(Key::kHelpMeasuredDeductions, {kDeductionSourceKey}), 2,
                kOptionsWidth + 1);

  out += '\n';
  AppendWrapped(
      out, text(Key::kHelpChartLead) + ' ',
      text(Key::kHelpChartOptions, {Joined(SharedOptions(chart, std::array{Option::kFormat}), ", "),
                                    FormatList(chart.formats, language)}),
      0, kOptionsWidth + 3);
  for (const OptionUse& use : chart.options) {
    if (use.option->option == Option::kForceRule)
      AppendOption(out, *use.option, Described(*use.option, language), language);
  }

  const CommandEntry& check = CommandOf(Command::kCheck);
  out += '\n' + text(Key::kHelpCheck) + '\n';
  for (const OptionUse& use : check.options) {
    if (!Takes(part, *use.option))
      AppendOption(out, *use.option, Described(*use.option, language), language);
  }
  std::vector<std::string> check_columns(kInputNames.begin(), kInputNames.end());
  check_columns.emplace_back(kMaterialKey);
  check_columns.insert(check_columns.end(), kCheckInputNames.begin(), kCheckInputNames.end());
  AppendWrapped(out, "  ", text(Key::kHelpCheckDetails, {AndList(check_columns, language)}), 2,
                kOptionsWidth + 1);
  AppendWrapped(out, "  " + text(Key::kHelpCheckKeys) + ' ', Joined(kCheckKeyNames, " "), 2,
                kOptionsWidth);

  const CommandEntry& shop = CommandOf(Command::kShop);
  out += '\n' + text(Key::kHelpShop) + '\n';
  for (const OptionUse& use : shop.options) {
    if (use.option->option != Option::kFormat)
      AppendOption(out, *use.option, Described(*use.option, language), language);
  }

  out += '\n' + text(Key::kHelpResultKeys) + '\n';
  AppendWrapped(out, "  ", Joined(kOutputKeyNames, " "), 2, kOptionsWidth);

  out += '\n' + text(Key::kHelpExitStatus) + "\n\n";
  out += text(Key::kHelpSeeAlso, {kProgramName}) + '\n';
  return out;
}

}  // namespace

std::string HelpText(texts::Language language) { return Help(language); }

}  // namespace cintrelle::cli
