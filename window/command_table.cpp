#include "window/command_table.h"

#include <algorithm>

#include "texts/catalogue.h"

namespace cintrelle {

const CommandEntry& CommandOf(CommandId id) {
  return *std::find_if(kCommandTable.begin(), kCommandTable.end(),
                       [id](const CommandEntry& c) { return c.id == id; });
}

const CommandEntry* CommandForKey(char letter, bool shift, CommandScope scope) {
  for (const CommandEntry& command : kCommandTable) {
    if (!command.shown || command.scope != scope) continue;
    for (const CommandKey& key : command.keys) {
      if (key.letter != 0 && key.letter == letter && key.shift == shift) return &command;
    }
  }
  return nullptr;
}

bool MaterialsStandBefore(const CommandEntry& command) {
  const auto first = std::find_if(kCommandTable.begin(), kCommandTable.end(), [](const auto& c) {
    return c.shown && c.menu == CommandMenu::kEveryBox && c.scope == CommandScope::kWindow &&
           c.id != CommandId::kLanguage;
  });
  return &*first == &command;
}

std::string LabelIn(const CommandEntry& command, texts::Language language) {
  return texts::Text(language, command.label);
}

std::string KeyText(const CommandKey& key, texts::Language language) {
  if (key.letter == 0) return {};
  std::string text = "Ctrl+";
  if (key.shift) text += texts::Text(language, texts::Key::kShiftKeyName) + "+";
  return text + key.letter;
}

std::string LanguageName(texts::Language language) {
  // Named in its own words whatever the menu's language, so that a user
  // lost in the other one finds their own.
  return texts::Text(language, language == texts::Language::kFrench ? texts::Key::kLanguageFrench
                                                                    : texts::Key::kLanguageEnglish);
}

std::string PlainLabel(std::string_view label) {
  std::string plain;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // "&&" is an "&" of the text.
    if (label[i] == '&' && i + 1 < label.size()) ++i;
    plain += label[i];
  }
  return plain;
}

}  // namespace cintrelle
