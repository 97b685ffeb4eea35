/*
 * Turns the window's rows of kCommandTable into QActions that serve both the keyboard shortcuts
 * and the boxes' right-click menus. The constructor builds the actions once and keeps them in
 * menu_entries_, which SetLanguage relabels and AddTo replays into a menu. A triggered action goes
 * through Run to the method that copies the results or opens a dialog. The language and material
 * submenus bypass Run: their choices go to the stored callback and to the model.
 */
#include "qt/window_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>
#include <utility>

#include "calc/materials.h"
#include "qt/chart_dialog.h"
#include "qt/qt_text.h"
#include "texts/catalogue.h"
#include "window/material_menu.h"
#include "window/results_text.h"
#include "window/shop_file.h"

namespace cintrelle::qt {

// Slots whose letter is 0 are skipped. The letter must be a capital, since its distance from 'A'
// is added to Qt::Key_A: 'K' gives 10, hence Qt::Key_K.
QList<QKeySequence> KeySequencesOf(const CommandEntry& command) {
  QList<QKeySequence> keys;
  for (const CommandKey& key : command.keys) {
    if (key.letter == 0) continue;
    const auto letter = static_cast<Qt::Key>(Qt::Key_A + (key.letter - 'A'));
    keys << QKeySequence(key.shift ? Qt::CTRL | Qt::SHIFT | letter : Qt::CTRL | letter);
  }
  return keys;
}

WindowCommands::WindowCommands(CalculatorWindow& model, QWidget* window)
    : QObject(window), model_(model), window_(window) {
  for (const CommandEntry& command : kCommandTable) {
    if (!command.shown || command.scope != CommandScope::kWindow) continue;
    if (command.id == CommandId::kLanguage) {
      // A submenu, made with each menu for its checked entry.
      if (command.menu == CommandMenu::kEveryBox) menu_entries_.push_back({&command, nullptr});
      continue;
    }
    auto* action = new QAction(this);
    action->setShortcuts(KeySequencesOf(command));
    action->setShortcutContext(Qt::WindowShortcut);
    const CommandId id = command.id;
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    // A shortcut fires only while its action belongs to a widget, so without this the keys would
    // do nothing outside an open menu.
    window->addAction(action);
    if (command.menu == CommandMenu::kEveryBox) menu_entries_.push_back({&command, action});
  }
  // The actions have no text until this call, which needs menu_entries_ filled.
  SetLanguage(model_.App().Language());
}

void WindowCommands::SetLanguage(texts::Language language) {
  for (const auto& [command, action] : menu_entries_) {
    // A null action marks the language row, labelled in AddLanguages instead.
    if (action != nullptr) action->setText(ToQString(LabelIn(*command, language)));
  }
  // Le développé is not modal: it may be open, and follows.
  if (flat_length_ != nullptr) flat_length_->ShowLanguage();
}

void WindowCommands::AddTo(QMenu& menu, const QString& box) const {
  const texts::Language language = model_.App().Language();
  menu.addSeparator();
  const CommandEntry* previous = nullptr;
  for (const auto& [command, action] : menu_entries_) {
    // Compares neighbours only, so a group's rows must be adjacent in the table or it would be
    // split by separators.
    if (previous != nullptr && previous->group != command->group) menu.addSeparator();
    previous = command;
    if (MaterialsStandBefore(*command) && OffersMaterials(box.toStdString())) {
      AddMaterials(menu, language);
    }
    if (action != nullptr) {
      // The menu borrows this shared action without owning it, whereas the submenus belong to the
      // menu and go with it.
      menu.addAction(action);
    } else {
      AddLanguages(menu, *command, language);
    }
  }
}

void WindowCommands::AddMaterials(QMenu& menu, texts::Language language) const {
  QMenu* materials = menu.addMenu(ToQString(texts::Text(language, texts::Key::kMenuMaterial)));
  for (const Material& material : kMaterials) {
    QAction* choice = materials->addAction(ToQString(MaterialMenuLabel(material)));
    connect(choice, &QAction::triggered, this,
            [this, &material] { model_.ChooseMaterial(material); });
  }
}

void WindowCommands::AddLanguages(QMenu& menu, const CommandEntry& command,
                                  texts::Language language) const {
  // Each language in its own words, the window's checked.
  QMenu* languages = menu.addMenu(ToQString(LabelIn(command, language)));
  for (const texts::Language choice : kMenuLanguages) {
    QAction* entry = languages->addAction(ToQString(LanguageName(choice)));
    entry->setCheckable(true);
    entry->setChecked(choice == language);
    connect(entry, &QAction::triggered, this, [this, choice] {
      // Looked up at the click, so a callback set after the menu was built still counts; with none
      // set, calling the empty function would throw.
      if (choose_language_) choose_language_(choice);
    });
  }
}

void WindowCommands::Run(CommandId command) {
  switch (command) {
    case CommandId::kCopyResults:
      CopyResultsToClipboard();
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
      return;  // the box's own (FieldEdit)
  }
}

void WindowCommands::CopyResultsToClipboard() {
  QGuiApplication::clipboard()->setText(ToQString(ResultsText(model_)));
}

void WindowCommands::ShowChart() {
  std::optional<BendingChart> chart = model_.WorkOutChart();
  if (!chart) return;
  ChartDialog dialog(std::move(*chart), model_.App().Language(), window_);
  // Must precede exec(), which returns only when the dialog is closed.
  dialog.OfferRuleChoice(model_, model_.Format());
  dialog.exec();
}

void WindowCommands::ShowFlatLength() {
  // One at a time: asked again, the open one comes forward.
  if (flat_length_ == nullptr) {
    flat_length_ = new FlatLengthDialog(model_, window_);
    // Closing then deletes the dialog and the QPointer turns null, so the next request builds a
    // new one. Without it, closing would only hide the dialog and FlatLengthShown would still
    // return it.
    flat_length_->setAttribute(Qt::WA_DeleteOnClose);
  }
  flat_length_->show();
  flat_length_->raise();
  flat_length_->activateWindow();
}

void WindowCommands::ShowLoadCheck() {
  // One at a time; the shop is read as it opens, never before.
  if (load_check_ == nullptr) {
    load_check_ = new LoadCheckDialog(model_, DefaultShopPath(), window_);
    load_check_->setAttribute(Qt::WA_DeleteOnClose);
  }
  load_check_->show();
  load_check_->raise();
  load_check_->activateWindow();
}

void WindowCommands::ShowShop() {
  if (shop_ == nullptr) {
    // The dialog is built with the codec stored at this moment, so SetShopCodec belongs before the
    // first opening.
    shop_ = new ShopEditorDialog(DefaultShopPath(), model_.Format(), shop_codec_, window_);
    shop_->setAttribute(Qt::WA_DeleteOnClose);
  }
  shop_->show();
  shop_->raise();
  shop_->activateWindow();
}

}  // namespace cintrelle::qt
