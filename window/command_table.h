// The window's commands in one table, as ninja keeps its tools: each row its
// identifier and name, its label's key in the catalogue (an "&" before the
// letter a menu underlines), its keys, the menu it stands in, and what it
// needs to be offered. Both bindings build their right-click menus and their
// keyboard shortcuts from it: a command is added here, then answered by each
// binding.
//
// The edit box's own commands act on the box that has the focus; Qt draws
// their menu entries itself, in its own words, and takes from the table only
// the keys its line edit lacks. The window's own answer their keys wherever
// the focus is, and stand after the box's in every box's right-click menu,
// "Matériau" (Re and A% only) first among them. Between the two, "Langue":
// the window's language, a submenu of the languages, each named in its own
// words. L'atelier's two open its dialogs (window/load_check_dialog.h,
// window/shop_editor.h): Ctrl+K for the load (charge), Ctrl+Shift+K for the
// shop's tables.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "texts/catalogue_keys.h"
#include "texts/language.h"

namespace cintrelle {

enum class CommandId {
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kDelete,
  kSelectAll,
  kCopyResults,
  kOpenChart,
  kOpenFlatLength,
  kLoadCheck,
  kShop,
  kLanguage,
};

enum class CommandScope {
  kBox,     // the edit box that has the focus
  kWindow,  // the window, whichever box has the focus
};

enum class CommandMenu {
  kNone,
  kEveryBox,  // every edit box's right-click menu
};

// What an entry needs to be offered; greyed out without it.
enum class CommandNeeds {
  kNothing,
  kUndoStep,       // an edit of the box to undo
  kRedoStep,       // an undone one
  kSelection,      // a selected part of the box's figure
  kFigure,         // a text in the box, whatever it is
  kClipboardText,  // a text on the clipboard
};

// Ctrl and a letter, with Shift or without; no letter, no key.
struct CommandKey {
  char letter = 0;  // 'A' to 'Z'
  bool shift = false;
};

struct CommandEntry {
  CommandId id;
  std::string_view name;  // for scripts and tests: "copy-results"
  texts::Key label;       // as a menu shows it: "&Annuler"
  CommandScope scope;
  std::array<CommandKey, 2> keys;  // the first is the one a menu writes
  CommandMenu menu;
  int group;  // a menu draws a line between two groups
  CommandNeeds needs;
  bool shown;  // false: neither in a menu nor on a key, until its dialog exists
};

inline constexpr std::array<CommandEntry, 13> kCommandTable = {{
    {CommandId::kUndo,
     "undo",
     texts::Key::kEditUndo,
     CommandScope::kBox,
     {{{'Z', false}}},
     CommandMenu::kEveryBox,
     1,
     CommandNeeds::kUndoStep,
     true},
    {CommandId::kRedo,
     "redo",
     texts::Key::kEditRedo,
     CommandScope::kBox,
     {{{'Y', false}, {'Z', true}}},
     CommandMenu::kEveryBox,
     1,
     CommandNeeds::kRedoStep,
     true},
    {CommandId::kCut,
     "cut",
     texts::Key::kEditCut,
     CommandScope::kBox,
     {{{'X', false}}},
     CommandMenu::kEveryBox,
     2,
     CommandNeeds::kSelection,
     true},
    {CommandId::kCopy,
     "copy",
     texts::Key::kEditCopy,
     CommandScope::kBox,
     {{{'C', false}}},
     CommandMenu::kEveryBox,
     2,
     CommandNeeds::kSelection,
     true},
    {CommandId::kPaste,
     "paste",
     texts::Key::kEditPaste,
     CommandScope::kBox,
     {{{'V', false}}},
     CommandMenu::kEveryBox,
     2,
     CommandNeeds::kClipboardText,
     true},
    {CommandId::kDelete,
     "delete",
     texts::Key::kEditDelete,
     CommandScope::kBox,
     {},
     CommandMenu::kEveryBox,
     2,
     CommandNeeds::kSelection,
     true},
    {CommandId::kSelectAll,
     "select-all",
     texts::Key::kEditSelectAll,
     CommandScope::kBox,
     {{{'A', false}}},
     CommandMenu::kEveryBox,
     3,
     CommandNeeds::kFigure,
     true},
    {CommandId::kLanguage,
     "language",
     texts::Key::kMenuLanguage,
     CommandScope::kWindow,
     {},
     CommandMenu::kEveryBox,
     4,
     CommandNeeds::kNothing,
     true},
    {CommandId::kCopyResults,
     "copy-results",
     texts::Key::kMenuCopyResults,
     CommandScope::kWindow,
     {{{'C', true}}},
     CommandMenu::kEveryBox,
     5,
     CommandNeeds::kNothing,
     true},
    {CommandId::kOpenChart,
     "chart",
     texts::Key::kMenuBendingChart,
     CommandScope::kWindow,
     {{{'P', false}}},
     CommandMenu::kEveryBox,
     5,
     CommandNeeds::kNothing,
     true},
    {CommandId::kOpenFlatLength,
     "flat-length",
     texts::Key::kMenuFlatLength,
     CommandScope::kWindow,
     {{{'D', false}}},
     CommandMenu::kEveryBox,
     5,
     CommandNeeds::kNothing,
     true},
    {CommandId::kLoadCheck,
     "load-check",
     texts::Key::kMenuLoadCheck,
     CommandScope::kWindow,
     {{{'K', false}}},
     CommandMenu::kEveryBox,
     5,
     CommandNeeds::kNothing,
     true},
    {CommandId::kShop,
     "shop",
     texts::Key::kMenuShop,
     CommandScope::kWindow,
     {{{'K', true}}},
     CommandMenu::kEveryBox,
     5,
     CommandNeeds::kNothing,
     true},
}};

const CommandEntry& CommandOf(CommandId id);

// The shown command that Ctrl+letter (with Shift or not) gives, of a scope;
// nullptr when there is none.
const CommandEntry* CommandForKey(char letter, bool shift, CommandScope scope);

// Whether the "Matériau" submenu stands just before this entry, in the boxes
// that offer it: the first of the window's commands in every box's menu.
bool MaterialsStandBefore(const CommandEntry& command);

// A command's label in `language`, with its "&".
std::string LabelIn(const CommandEntry& command, texts::Language language);

// A key as a menu in `language` writes it: "Ctrl+Maj+C", "Ctrl+Shift+C".
std::string KeyText(const CommandKey& key, texts::Language language);

// The languages of the "Langue" submenu, in its order, and each one's name
// in its own words: "Français", "English".
inline constexpr std::array<texts::Language, texts::kLanguageCount> kMenuLanguages = {
    texts::Language::kFrench, texts::Language::kEnglish};
std::string LanguageName(texts::Language language);

// The label as a screen reader says it, without its "&": "Annuler".
std::string PlainLabel(std::string_view label);

}  // namespace cintrelle
