// The window's two commands of l'atelier, after "Développé…" in every box's
// right-click menu, with their window shortcuts: "Contrôle de charge…"
// (Ctrl+K, for the load: charge) opens the load check beside the window,
// "Atelier…" (Ctrl+Shift+K) the shop's tables. Data for the bindings'
// menus; each binding draws their dialogs from window/load_check_dialog.h
// and window/shop_editor.h.
#pragma once

#include <array>

#include "texts/catalogue_keys.h"

namespace cintrelle {

struct WindowCommand {
  texts::Key label;  // in the catalogue
  char key;          // with Ctrl
  bool shift;
};

inline constexpr WindowCommand kLoadCheckCommand = {texts::Key::kMenuLoadCheck, 'K', false};
inline constexpr WindowCommand kShopCommand = {texts::Key::kMenuShop, 'K', true};

inline constexpr std::array<WindowCommand, 2> kShopCommands = {kLoadCheckCommand, kShopCommand};

}  // namespace cintrelle
