// The window's command table: keys that never stand for two commands,
// menus whose entries each have a letter of their own, and the lookups the
// bindings' keys go through.
#include "window/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "tests/support/row_name.h"

namespace cintrelle {
namespace {

TEST(CommandTable, NoKeyStandsForTwoCommandsShownOrNot) {
  // A window's key is taken before the box sees it, whatever the scope: a
  // key may serve one command only, l'atelier's waiting ones included.
  std::set<std::pair<char, bool>> taken;
  for (const CommandEntry& command : kCommandTable) {
    for (const CommandKey& key : command.keys) {
      if (key.letter == 0) continue;
      EXPECT_TRUE(key.letter >= 'A' && key.letter <= 'Z') << command.name;
      EXPECT_TRUE(taken.insert({key.letter, key.shift}).second)
          << command.name << ": " << KeyText(key, texts::Language::kFrench)
          << " is another command's";
    }
  }
}

TEST(CommandTable, EachCommandOnceFoundByItsIdentifier) {
  std::set<std::string_view> names;
  for (const CommandEntry& command : kCommandTable) {
    EXPECT_EQ(&CommandOf(command.id), &command) << command.name;
    EXPECT_TRUE(names.insert(command.name).second) << command.name;
  }
}

TEST(CommandTable, ABoxsMenuHasItsGroupsInOrderAndALetterPerEntry) {
  for (const texts::Language language : kMenuLanguages) {
    int group = 0;
    std::set<char> letters;
    for (const CommandEntry& command : kCommandTable) {
      if (!command.shown || command.menu != CommandMenu::kEveryBox) continue;
      EXPECT_GE(command.group, group) << command.name << " stands among another group's entries";
      group = command.group;
      const std::string label = LabelIn(command, language);
      const std::size_t mark = label.find('&');
      if (mark == std::string::npos) continue;
      EXPECT_EQ(label.find('&', mark + 1), std::string::npos) << command.name;
      const auto letter =
          static_cast<char>(std::tolower(static_cast<unsigned char>(label[mark + 1])));
      EXPECT_TRUE(letters.insert(letter).second)
          << label << ": the letter '" << letter << "' is another entry's";
    }
  }
}

struct KeyCase {
  const char* name;
  char letter;
  bool shift;
  CommandScope scope;
  const char* command;  // its name; nullptr: none
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

const KeyCase kKeyCases[] = {
    {"CtrlZUndoes", 'Z', false, CommandScope::kBox, "undo"},
    {"CtrlShiftZRedoes", 'Z', true, CommandScope::kBox, "redo"},
    {"CtrlYRedoes", 'Y', false, CommandScope::kBox, "redo"},
    {"CtrlCCopiesTheBoxs", 'C', false, CommandScope::kBox, "copy"},
    {"CtrlCIsNoWindowCommand", 'C', false, CommandScope::kWindow, nullptr},
    {"CtrlShiftCCopiesTheResults", 'C', true, CommandScope::kWindow, "copy-results"},
    {"CtrlShiftCIsNoBoxCommand", 'C', true, CommandScope::kBox, nullptr},
    {"CtrlPOpensTheChart", 'P', false, CommandScope::kWindow, "chart"},
    {"CtrlDOpensTheFlatLength", 'D', false, CommandScope::kWindow, "flat-length"},
    {"CtrlKOpensTheLoadCheck", 'K', false, CommandScope::kWindow, "load-check"},
    {"CtrlShiftKOpensTheShop", 'K', true, CommandScope::kWindow, "shop"},
    {"NoLetterNoCommand", 0, false, CommandScope::kBox, nullptr},
};

class CommandForKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CommandForKeyTest, GivesTheShownCommandOfItsScope) {
  const KeyCase& c = GetParam();
  const CommandEntry* command = CommandForKey(c.letter, c.shift, c.scope);
  EXPECT_EQ(command == nullptr ? std::string("none") : std::string(command->name),
            c.command == nullptr ? "none" : c.command);
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandForKeyTest, ::testing::ValuesIn(kKeyCases),
                         testing_support::RowName());

TEST(CommandTable, KeysAndLabelsAsMenusAndScreenReadersSayThem) {
  EXPECT_EQ(KeyText({'C', true}, texts::Language::kFrench), "Ctrl+Maj+C");
  EXPECT_EQ(KeyText({'C', true}, texts::Language::kEnglish), "Ctrl+Shift+C");
  EXPECT_EQ(KeyText({'P', false}, texts::Language::kFrench), "Ctrl+P");
  EXPECT_EQ(KeyText({}, texts::Language::kEnglish), "");
  EXPECT_EQ(LabelIn(CommandOf(CommandId::kUndo), texts::Language::kFrench), "&Annuler");
  EXPECT_EQ(LabelIn(CommandOf(CommandId::kUndo), texts::Language::kEnglish), "&Undo");
  // Each language named in its own words, whatever the menu's.
  EXPECT_EQ(LanguageName(texts::Language::kFrench), "Français");
  EXPECT_EQ(LanguageName(texts::Language::kEnglish), "English");
  EXPECT_EQ(PlainLabel("&Annuler"), "Annuler");
  EXPECT_EQ(PlainLabel("Sélectionner &tout"), "Sélectionner tout");
  EXPECT_EQ(PlainLabel("Pièces && cotes"), "Pièces & cotes");
  EXPECT_EQ(PlainLabel("Abaque de pliage…"), "Abaque de pliage…");
}

}  // namespace
}  // namespace cintrelle
