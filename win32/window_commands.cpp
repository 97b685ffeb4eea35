#include "win32/window_commands.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/materials.h"
#include "texts/catalogue.h"
#include "win32/chart_dialog.h"
#include "win32/clipboard.h"
#include "win32/flat_length_dialog.h"
#include "win32/wide_text.h"
#include "window/material_menu.h"
#include "window/results_text.h"
#include "window/shop_file.h"

namespace cintrelle::win32 {

namespace {

int IdentifierOf(const CommandEntry& command) {
  return kFirstCommand + static_cast<int>(&command - kCommandTable.data());
}

const CommandEntry* CommandOfIdentifier(int identifier) {
  const int row = identifier - kFirstCommand;
  if (row < 0 || static_cast<std::size_t>(row) >= kCommandTable.size()) return nullptr;
  return &kCommandTable[static_cast<std::size_t>(row)];
}

void AddMaterials(HMENU menu, texts::Language language) {
  HMENU materials = CreatePopupMenu();
  int id = kFirstMaterial;
  for (const Material& material : kMaterials) {
    AppendMenuW(materials, MF_STRING, static_cast<UINT_PTR>(id++),
                Wide(MaterialMenuLabel(material)).c_str());
  }
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(materials),
              Wide(texts::Text(language, texts::Key::kMenuMaterial)).c_str());
}

// Each language in its own words, the window's checked.
void AddLanguages(HMENU menu, const CommandEntry& command, texts::Language language) {
  HMENU languages = CreatePopupMenu();
  int id = kFirstLanguage;
  for (const texts::Language choice : kMenuLanguages) {
    const UINT check = choice == language ? MF_CHECKED : MF_UNCHECKED;
    AppendMenuW(languages, MF_STRING | check, static_cast<UINT_PTR>(id++),
                Wide(LanguageName(choice)).c_str());
  }
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(languages),
              Wide(LabelIn(command, language)).c_str());
}

}  // namespace

WindowCommands::WindowCommands(CalculatorWindow& model, TableCsvCodec csv)
    : model_(model), csv_(std::move(csv)) {
  std::vector<ACCEL> keys;
  for (const CommandEntry& command : kCommandTable) {
    if (!command.shown || command.scope != CommandScope::kWindow) continue;
    for (const CommandKey& key : command.keys) {
      if (key.letter == 0) continue;
      const auto modifiers = static_cast<BYTE>(FVIRTKEY | FCONTROL | (key.shift ? FSHIFT : 0));
      keys.push_back(
          {modifiers, static_cast<WORD>(key.letter), static_cast<WORD>(IdentifierOf(command))});
    }
  }
  accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

WindowCommands::~WindowCommands() { DestroyAcceleratorTable(accelerators_); }

bool WindowCommands::Run(int identifier) {
  const CommandEntry* command = CommandOfIdentifier(identifier);
  if (command == nullptr || !command->shown || command->scope != CommandScope::kWindow) {
    return false;
  }
  Run(command->id);
  return true;
}

void WindowCommands::Run(CommandId command) {
  switch (command) {
    case CommandId::kCopyResults:
      CopyResults();
      return;
    case CommandId::kOpenChart:
      ShowChart();
      return;
    case CommandId::kOpenFlatLength:
      ShowFlatLength();
      return;
    case CommandId::kLoadCheck:
      ShowLoadCheck();
      return;
    case CommandId::kShop:
      ShowShop();
      return;
    case CommandId::kLanguage:
      return;  // a submenu, no command of its own
    case CommandId::kUndo:
    case CommandId::kRedo:
    case CommandId::kCut:
    case CommandId::kCopy:
    case CommandId::kPaste:
    case CommandId::kDelete:
    case CommandId::kSelectAll:
      return;  // the box's own (FieldEdit::Run)
  }
}

void WindowCommands::ShowMenu(FieldEdit& edit, POINT at) {
  const texts::Language language = model_.App().Language();
  HMENU menu = CreatePopupMenu();
  const CommandEntry* previous = nullptr;
  for (const CommandEntry& command : kCommandTable) {
    if (!command.shown || command.menu != CommandMenu::kEveryBox) continue;
    if (previous != nullptr && previous->group != command.group) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    if (MaterialsStandBefore(command) && OffersMaterials(edit.Design().name)) {
      AddMaterials(menu, language);
    }
    previous = &command;
    if (command.id == CommandId::kLanguage) {
      AddLanguages(menu, command, language);
      continue;
    }
    std::wstring label = Wide(LabelIn(command, language));
    const std::string key = KeyText(command.keys[0], language);
    if (!key.empty()) label += L"\t" + Wide(key);
    const UINT state = edit.Offers(command.needs) ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | state, static_cast<UINT_PTR>(IdentifierOf(command)),
                label.c_str());
  }

  const int chosen = static_cast<int>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
  DestroyMenu(menu);  // and its submenu

  const int chosen_language = chosen - kFirstLanguage;
  if (chosen_language >= 0 && static_cast<std::size_t>(chosen_language) < kMenuLanguages.size()) {
    if (OnLanguageChosen)
      OnLanguageChosen(kMenuLanguages[static_cast<std::size_t>(chosen_language)]);
    return;
  }
  const int material = chosen - kFirstMaterial;
  if (material >= 0 && static_cast<std::size_t>(material) < kMaterials.size()) {
    model_.ChooseMaterial(kMaterials[static_cast<std::size_t>(material)]);
    return;
  }
  const CommandEntry* command = CommandOfIdentifier(chosen);
  if (command == nullptr) return;
  if (command->scope == CommandScope::kBox) {
    edit.Run(command->id);
  } else {
    Run(command->id);
  }
}

void WindowCommands::CopyResults() { PutOnClipboard(window_, ResultsText(model_)); }

void WindowCommands::ShowChart() {
  std::optional<BendingChart> chart = model_.WorkOutChart();
  if (!chart) return;
  ShowChartDialog(window_, std::move(*chart), model_.App().Language(), &model_, model_.Format());
}

void WindowCommands::ShowFlatLength() {
  // Asked again, the open one comes forward; a closed one opens as new.
  if (flat_length_ == nullptr || !flat_length_->Open()) {
    flat_length_ = std::make_unique<FlatLengthDialog>(window_, model_);
  }
  flat_length_->Raise();
}

void WindowCommands::LanguageChanged() {
  if (flat_length_ != nullptr && flat_length_->Open()) flat_length_->ShowLanguage();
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
    shop_ = std::make_unique<ShopEditorDialog>(window_, DefaultShopPath(), model_.Format(), csv_);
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
