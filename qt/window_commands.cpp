#include "qt/window_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include <optional>
#include <utility>

#include "calc/materials.h"
#include "qt/chart_dialog.h"
#include "qt/qt_text.h"
#include "window/material_menu.h"
#include "window/results_text.h"
#include "window/shop_commands.h"
#include "window/shop_file.h"

namespace cintrelle::qt {

namespace {

QKeySequence ShortcutOf(const WindowCommand& command) {
  const auto letter = static_cast<Qt::Key>(Qt::Key_A + (command.key - 'A'));
  return QKeySequence(command.shift ? Qt::CTRL | Qt::SHIFT | letter : Qt::CTRL | letter);
}

}  // namespace

WindowCommands::WindowCommands(CalculatorWindow& model, QWidget* window)
    : QObject(window), model_(model), window_(window) {
  copy_results_ = new QAction(QStringLiteral("Copier les résultats"), this);
  copy_results_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copy_results_->setShortcutContext(Qt::WindowShortcut);
  connect(copy_results_, &QAction::triggered, this, &WindowCommands::CopyResultsToClipboard);
  open_chart_ = new QAction(QStringLiteral("Abaque de pliage…"), this);
  open_chart_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  open_chart_->setShortcutContext(Qt::WindowShortcut);
  connect(open_chart_, &QAction::triggered, this, &WindowCommands::ShowChart);
  open_flat_length_ = new QAction(QStringLiteral("Développé…"), this);
  open_flat_length_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  open_flat_length_->setShortcutContext(Qt::WindowShortcut);
  connect(open_flat_length_, &QAction::triggered, this, &WindowCommands::ShowFlatLength);
  open_load_check_ = new QAction(ToQString(kLoadCheckCommand.label), this);
  open_load_check_->setShortcut(ShortcutOf(kLoadCheckCommand));
  open_load_check_->setShortcutContext(Qt::WindowShortcut);
  connect(open_load_check_, &QAction::triggered, this, &WindowCommands::ShowLoadCheck);
  open_shop_ = new QAction(ToQString(kShopCommand.label), this);
  open_shop_->setShortcut(ShortcutOf(kShopCommand));
  open_shop_->setShortcutContext(Qt::WindowShortcut);
  connect(open_shop_, &QAction::triggered, this, &WindowCommands::ShowShop);
  window->addAction(copy_results_);
  window->addAction(open_chart_);
  window->addAction(open_flat_length_);
  window->addAction(open_load_check_);
  window->addAction(open_shop_);
}

void WindowCommands::AddTo(QMenu& menu, const QString& box) const {
  menu.addSeparator();
  if (OffersMaterials(box.toStdString())) {
    QMenu* materials = menu.addMenu(ToQString(kMaterialMenuTitle));
    for (const Material& material : kMaterials) {
      QAction* choice = materials->addAction(ToQString(MaterialMenuLabel(material)));
      connect(choice, &QAction::triggered, this,
              [this, &material] { model_.ChooseMaterial(material); });
    }
  }
  menu.addAction(copy_results_);
  menu.addAction(open_chart_);
  menu.addAction(open_flat_length_);
  menu.addAction(open_load_check_);
  menu.addAction(open_shop_);
}

void WindowCommands::CopyResultsToClipboard() {
  QGuiApplication::clipboard()->setText(ToQString(ResultsText(model_)));
}

void WindowCommands::ShowChart() {
  std::optional<BendingChart> chart = model_.WorkOutChart();
  if (!chart) return;
  ChartDialog dialog(std::move(*chart), window_);
  dialog.OfferRuleChoice(model_, model_.Format());
  dialog.exec();
}

void WindowCommands::ShowFlatLength() {
  // One at a time: asked again, the open one comes forward.
  if (flat_length_ == nullptr) {
    flat_length_ = new FlatLengthDialog(model_, window_);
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
    shop_ = new ShopEditorDialog(DefaultShopPath(), model_.Format(), shop_codec_, window_);
    shop_->setAttribute(Qt::WA_DeleteOnClose);
  }
  shop_->show();
  shop_->raise();
  shop_->activateWindow();
}

}  // namespace cintrelle::qt
