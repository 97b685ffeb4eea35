#include "toolkit/window_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include <optional>
#include <utility>

#include "calc/materials.h"
#include "toolkit/chart_dialog.h"
#include "toolkit/qt_text.h"
#include "window/material_menu.h"
#include "window/results_text.h"

namespace cintrelle::toolkit {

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
  window->addAction(copy_results_);
  window->addAction(open_chart_);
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

}  // namespace cintrelle::toolkit
