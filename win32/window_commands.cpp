#include "win32/window_commands.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/materials.h"
#include "texts/catalogue.h"
#include "win32/chart_dialog.h"
#include "win32/clipboard.h"
#include "win32/flat_length_dialog.h"
#include "win32/wide_text.h"
#include "window/material_menu.h"
#include "window/results_text.h"

namespace cintrelle::win32 {

WindowCommands::WindowCommands(CalculatorWindow& model) : model_(model) {
  ACCEL keys[] = {
      {FVIRTKEY | FCONTROL | FSHIFT, 'C', kCopyResults},
      {FVIRTKEY | FCONTROL, 'P', kOpenChart},
      {FVIRTKEY | FCONTROL, 'D', kOpenFlatLength},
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

  const texts::Language language = model_.App().Language();
  // An entry's label, then its keys after a tab.
  auto label = [language](texts::Key key, std::string_view keys = {}) {
    std::string text = texts::Text(language, key);
    if (!keys.empty()) text += "\t" + std::string(keys);
    return Wide(text);
  };
  HMENU menu = CreatePopupMenu();
  // The edit's own entries, as Windows names them.
  AppendMenuW(menu, state(edit.CanUndo()), kUndo, label(texts::Key::kEditUndo, "Ctrl+Z").c_str());
  AppendMenuW(menu, state(edit.CanRedo()), kRedo, label(texts::Key::kEditRedo, "Ctrl+Y").c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, state(selected), kCut, label(texts::Key::kEditCut, "Ctrl+X").c_str());
  AppendMenuW(menu, state(selected), kCopy, label(texts::Key::kEditCopy, "Ctrl+C").c_str());
  AppendMenuW(menu, state(IsClipboardFormatAvailable(CF_UNICODETEXT) != 0), kPaste,
              label(texts::Key::kEditPaste, "Ctrl+V").c_str());
  AppendMenuW(menu, state(selected), kDelete, label(texts::Key::kEditDelete).c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, state(has_text), kSelectAll,
              label(texts::Key::kEditSelectAll, "Ctrl+A").c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  HMENU languages = CreatePopupMenu();
  auto checked = [language](texts::Language l) {
    return static_cast<UINT>(MF_STRING | (l == language ? MF_CHECKED : MF_UNCHECKED));
  };
  AppendMenuW(languages, checked(texts::Language::kFrench), kLanguageFrench,
              label(texts::Key::kLanguageFrench).c_str());
  AppendMenuW(languages, checked(texts::Language::kEnglish), kLanguageEnglish,
              label(texts::Key::kLanguageEnglish).c_str());
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(languages),
              label(texts::Key::kMenuLanguage).c_str());
  if (OffersMaterials(edit.Design().name)) {
    HMENU materials = CreatePopupMenu();
    int id = kFirstMaterial;
    for (const Material& material : kMaterials) {
      AppendMenuW(materials, MF_STRING, static_cast<UINT_PTR>(id++),
                  Wide(MaterialMenuLabel(material)).c_str());
    }
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(materials),
                label(texts::Key::kMenuMaterial).c_str());
  }
  const std::string shift = texts::Text(language, texts::Key::kShiftKeyName);
  AppendMenuW(menu, MF_STRING, kCopyResults,
              label(texts::Key::kMenuCopyResults, "Ctrl+" + shift + "+C").c_str());
  AppendMenuW(menu, MF_STRING, kOpenChart, label(texts::Key::kMenuBendingChart, "Ctrl+P").c_str());
  AppendMenuW(menu, MF_STRING, kOpenFlatLength, label(texts::Key::kMenuFlatLength).c_str());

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
    case kLanguageFrench:
    case kLanguageEnglish:
      if (OnLanguageChosen) {
        OnLanguageChosen(chosen == kLanguageFrench ? texts::Language::kFrench
                                                   : texts::Language::kEnglish);
      }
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

void WindowCommands::BoxChanged(const EditBox& box) {
  if (flat_length_ != nullptr) flat_length_->WindowBoxChanged(box);
}

bool WindowCommands::DialogMessage(MSG& message) {
  return flat_length_ != nullptr && flat_length_->TakeMessage(message);
}

}  // namespace cintrelle::win32
