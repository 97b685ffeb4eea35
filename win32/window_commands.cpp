#include "win32/window_commands.h"

#include <optional>
#include <string>
#include <utility>

#include "calc/materials.h"
#include "win32/chart_dialog.h"
#include "win32/clipboard.h"
#include "win32/flat_length_dialog.h"
#include "win32/wide_text.h"
#include "window/material_menu.h"
#include "window/results_text.h"
#include "window/shop_commands.h"
#include "window/shop_file.h"

namespace cintrelle::win32 {

WindowCommands::WindowCommands(CalculatorWindow& model) : model_(model) {
  ACCEL keys[] = {
      {FVIRTKEY | FCONTROL | FSHIFT, 'C', kCopyResults},
      {FVIRTKEY | FCONTROL, 'P', kOpenChart},
      {FVIRTKEY | FCONTROL, 'D', kOpenFlatLength},
      {static_cast<BYTE>(FVIRTKEY | FCONTROL | (kLoadCheckCommand.shift ? FSHIFT : 0)),
       static_cast<WORD>(kLoadCheckCommand.key), kOpenLoadCheck},
      {static_cast<BYTE>(FVIRTKEY | FCONTROL | (kShopCommand.shift ? FSHIFT : 0)),
       static_cast<WORD>(kShopCommand.key), kOpenShop},
  };
  accelerators_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

WindowCommands::~WindowCommands() { DestroyAcceleratorTable(accelerators_); }

bool WindowCommands::Run(int command) {
  switch (command) {
    case kCopyResults:
      CopyResults();
      return true;
    case kOpenChart:
      ShowChart();
      return true;
    case kOpenFlatLength:
      ShowFlatLength();
      return true;
    case kOpenLoadCheck:
      ShowLoadCheck();
      return true;
    case kOpenShop:
      ShowShop();
      return true;
    default:
      return false;
  }
}

void WindowCommands::ShowMenu(FieldEdit& edit, POINT at) {
  HWND box = edit.Handle();
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = start != end;
  const bool has_text = GetWindowTextLengthW(box) > 0;
  auto state = [](bool on) { return static_cast<UINT>(MF_STRING | (on ? MF_ENABLED : MF_GRAYED)); };

  HMENU menu = CreatePopupMenu();
  // The edit's own entries, as Windows names them.
  AppendMenuW(menu, state(edit.CanUndo()), kUndo, L"&Annuler\tCtrl+Z");
  AppendMenuW(menu, state(edit.CanRedo()), kRedo, L"&Rétablir\tCtrl+Y");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, state(selected), kCut, L"Co&uper\tCtrl+X");
  AppendMenuW(menu, state(selected), kCopy, L"&Copier\tCtrl+C");
  AppendMenuW(menu, state(IsClipboardFormatAvailable(CF_UNICODETEXT) != 0), kPaste,
              L"C&oller\tCtrl+V");
  AppendMenuW(menu, state(selected), kDelete, L"&Supprimer");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, state(has_text), kSelectAll, L"Sélectionner &tout\tCtrl+A");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  if (OffersMaterials(edit.Design().name)) {
    HMENU materials = CreatePopupMenu();
    int id = kFirstMaterial;
    for (const Material& material : kMaterials) {
      AppendMenuW(materials, MF_STRING, static_cast<UINT_PTR>(id++),
                  Wide(MaterialMenuLabel(material)).c_str());
    }
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(materials),
                Wide(kMaterialMenuTitle).c_str());
  }
  AppendMenuW(menu, MF_STRING, kCopyResults, L"Copier les résultats\tCtrl+Maj+C");
  AppendMenuW(menu, MF_STRING, kOpenChart, L"Abaque de pliage…\tCtrl+P");
  AppendMenuW(menu, MF_STRING, kOpenFlatLength, L"Développé…");
  for (const auto& [id, command] :
       {std::pair{kOpenLoadCheck, kLoadCheckCommand}, std::pair{kOpenShop, kShopCommand}}) {
    const std::string key = std::string(command.shift ? "\tCtrl+Maj+" : "\tCtrl+") + command.key;
    AppendMenuW(menu, MF_STRING, id, Wide(std::string(command.label) + key).c_str());
  }

  const int chosen = static_cast<int>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
  DestroyMenu(menu);  // and its submenu

  switch (chosen) {
    case 0:
      return;
    case kUndo:
      edit.Undo();
      return;
    case kRedo:
      edit.Redo();
      return;
    case kCut:
      SendMessageW(box, WM_CUT, 0, 0);
      return;
    case kCopy:
      SendMessageW(box, WM_COPY, 0, 0);
      return;
    case kPaste:
      SendMessageW(box, WM_PASTE, 0, 0);
      return;
    case kDelete:
      SendMessageW(box, WM_CLEAR, 0, 0);
      return;
    case kSelectAll:
      SendMessageW(box, EM_SETSEL, 0, -1);
      return;
    default:
      break;
  }
  const int material = chosen - kFirstMaterial;
  if (material >= 0 && static_cast<std::size_t>(material) < kMaterials.size()) {
    model_.ChooseMaterial(kMaterials[static_cast<std::size_t>(material)]);
    return;
  }
  Run(chosen);
}

void WindowCommands::CopyResults() { PutOnClipboard(window_, ResultsText(model_)); }

void WindowCommands::ShowChart() {
  std::optional<BendingChart> chart = model_.WorkOutChart();
  if (!chart) return;
  ShowChartDialog(window_, std::move(*chart));
}

void WindowCommands::ShowFlatLength() {
  // Asked again, the open one comes forward; a closed one opens as new.
  if (flat_length_ == nullptr || !flat_length_->Open()) {
    flat_length_ = std::make_unique<FlatLengthDialog>(window_, model_);
  }
  flat_length_->Raise();
}

void WindowCommands::ShowLoadCheck() {
  // The shop is read as it opens, never before.
  if (load_check_ == nullptr || !load_check_->Open()) {
    load_check_ = std::make_unique<LoadCheckDialog>(window_, model_, DefaultShopPath());
  }
  load_check_->Raise();
}

void WindowCommands::ShowShop() {
  // No CSV reader in the window program: the shop's tables are edited here,
  // imported and exported by the command line (projet_cintrelle atelier).
  if (shop_ == nullptr || !shop_->Open()) {
    shop_ = std::make_unique<ShopEditorDialog>(window_, DefaultShopPath(), model_.Format());
  }
  shop_->Raise();
}

void WindowCommands::BoxChanged(const EditBox& box) {
  if (flat_length_ != nullptr) flat_length_->WindowBoxChanged(box);
  if (load_check_ != nullptr) load_check_->WindowBoxChanged(box);
}

bool WindowCommands::DialogMessage(MSG& message) {
  return (flat_length_ != nullptr && flat_length_->TakeMessage(message)) ||
         (load_check_ != nullptr && load_check_->TakeMessage(message)) ||
         (shop_ != nullptr && shop_->TakeMessage(message));
}

}  // namespace cintrelle::win32
