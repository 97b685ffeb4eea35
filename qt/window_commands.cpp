#include "qt/window_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include <optional>
#include <utility>

#include "calc/materials.h"
#include "qt/chart_dialog.h"
#include "qt/qt_text.h"
#include "texts/catalogue.h"
#include "window/material_menu.h"
#include "window/results_text.h"

namespace cintrelle::qt {

WindowCommands::WindowCommands(CalculatorWindow& model, QWidget* window)
    : QObject(window), model_(model), window_(window) {
  copy_results_ = new QAction(this);
  copy_results_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copy_results_->setShortcutContext(Qt::WindowShortcut);
  connect(copy_results_, &QAction::triggered, this, &WindowCommands::CopyResultsToClipboard);
  open_chart_ = new QAction(this);
  open_chart_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  open_chart_->setShortcutContext(Qt::WindowShortcut);
  connect(open_chart_, &QAction::triggered, this, &WindowCommands::ShowChart);
  open_flat_length_ = new QAction(this);
  open_flat_length_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  open_flat_length_->setShortcutContext(Qt::WindowShortcut);
  connect(open_flat_length_, &QAction::triggered, this, &WindowCommands::ShowFlatLength);
  window->addAction(copy_results_);
  window->addAction(open_chart_);
  window->addAction(open_flat_length_);
  SetLanguage(model_.App().Language());
}

void WindowCommands::SetLanguage(texts::Language language) {
  copy_results_->setText(ToQString(texts::Text(language, texts::Key::kMenuCopyResults)));
  open_chart_->setText(ToQString(texts::Text(language, texts::Key::kMenuBendingChart)));
  open_flat_length_->setText(ToQString(texts::Text(language, texts::Key::kMenuFlatLength)));
}

void WindowCommands::AddTo(QMenu& menu, const QString& box) const {
  const texts::Language language = model_.App().Language();
  menu.addSeparator();
  QMenu* languages = menu.addMenu(ToQString(texts::Text(language, texts::Key::kMenuLanguage)));
  for (const auto& [choice, label] :
       {std::pair{texts::Language::kFrench, texts::Key::kLanguageFrench},
        std::pair{texts::Language::kEnglish, texts::Key::kLanguageEnglish}}) {
    QAction* entry = languages->addAction(ToQString(texts::Text(language, label)));
    entry->setCheckable(true);
    entry->setChecked(choice == language);
    connect(entry, &QAction::triggered, this, [this, choice = choice] {
      if (choose_language_) choose_language_(choice);
    });
  }
  if (OffersMaterials(box.toStdString())) {
    QMenu* materials = menu.addMenu(ToQString(texts::Text(language, texts::Key::kMenuMaterial)));
    for (const Material& material : kMaterials) {
      QAction* choice = materials->addAction(ToQString(MaterialMenuLabel(material)));
      connect(choice, &QAction::triggered, this,
              [this, &material] { model_.ChooseMaterial(material); });
    }
  }
  menu.addAction(copy_results_);
  menu.addAction(open_chart_);
  menu.addAction(open_flat_length_);
}

void WindowCommands::CopyResultsToClipboard() {
  QGuiApplication::clipboard()->setText(ToQString(ResultsText(model_)));
}

void WindowCommands::ShowChart() {
  std::optional<BendingChart> chart = model_.WorkOutChart();
  if (!chart) return;
  ChartDialog dialog(std::move(*chart), window_);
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

}  // namespace cintrelle::qt
