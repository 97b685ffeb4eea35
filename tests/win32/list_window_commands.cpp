// Lists the window model's command table for the end-to-end test, one line
// per key of every command shown: its name, a tab, the key as xdotool names
// it ("redo<TAB>ctrl+shift+z").
#include <cctype>
#include <cstdio>
#include <string>

#include "window/command_table.h"

int main() {
  for (const cintrelle::CommandEntry& command : cintrelle::kCommandTable) {
    if (!command.shown) continue;
    for (const cintrelle::CommandKey& key : command.keys) {
      if (key.letter == 0) continue;
      const std::string name(command.name);
      const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key.letter)));
      std::printf("%s\t%s%c\n", name.c_str(), key.shift ? "ctrl+shift+" : "ctrl+", letter);
    }
  }
  return 0;
}
