#include "window/command_table.h"

#include <algorithm>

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

std::string KeyText(const CommandKey& key) {
  if (key.letter == 0) return {};
  return std::string(key.shift ? "Ctrl+Maj+" : "Ctrl+") + key.letter;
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
