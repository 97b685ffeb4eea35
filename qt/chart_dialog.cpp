#include "qt/chart_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "qt/chart_page.h"
#include "qt/page_output.h"
#include "qt/qt_text.h"
#include "window/chart_dialog_text.h"

namespace cintrelle::qt {

namespace {

// The page at about 72 dots per inch: 842 x 595, as large as a desk screen
// shows it whole.
constexpr qreal kPreviewDotsPerMm = 72 / 25.4;

}  // namespace

ChartPreview::ChartPreview(const BendingChart& chart, const chart_dialog::Words& words,
                           QWidget* parent)
    : QWidget(parent), chart_(chart) {
  setAccessibleName(ToQString(words.preview_name));
  setAccessibleDescription(ToQString(words.preview_description));
  setMinimumSize(297, 210);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ChartPreview::sizeHint() const { return (kPageSizeMm * kPreviewDotsPerMm).toSize(); }

void ChartPreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  PaintChartPage(painter, QRectF(rect()).adjusted(4, 4, -4, -4), chart_);
}

ChartDialog::ChartDialog(BendingChart chart, texts::Language language, QWidget* parent)
    : QDialog(parent),
      chart_(std::move(chart)),
      language_(language),
      words_(chart_dialog::WordsIn(language)) {
  setWindowTitle(ToQString(words_.title));
  setAccessibleName(ToQString(words_.title));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new ChartPreview(chart_, words_, this), 1);
  auto* buttons = new QDialogButtonBox(this);
  print_ = buttons->addButton(ToQString(words_.print), QDialogButtonBox::ActionRole);
  save_ = buttons->addButton(ToQString(words_.save_as_pdf), QDialogButtonBox::ActionRole);
  close_ = buttons->addButton(ToQString(words_.close), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(print_, &QPushButton::clicked, this, [this] { Print(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveAsPdf(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The page whole on a desk screen; smaller on a small one.
  if (const QScreen* screen =
          parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size() - QSize(32, 64);
    resize(sizeHint().boundedTo(room));
  }
}

void ChartDialog::SaveAsPdf() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString path = QFileDialog::getSaveFileName(
      this, ToQString(words_.save_title),
      QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(ToQString(words_.suggested_file)),
      ToQString(words_.pdf_filter_name + " (" + std::string(chart_dialog::kPdfFilterPattern) +
                ")"));
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  SaveAsPdf(path);
}

bool ChartDialog::SaveAsPdf(const QString& path) {
  if (SaveChartPdf(chart_, path)) return true;
  QMessageBox::critical(
      this, ToQString(words_.title),
      ToQString(chart_dialog::CannotSave(QDir::toNativeSeparators(path).toStdString(), language_)));
  return false;
}

void ChartDialog::Print(const QString& module) {
  PrintPage(
      this, ToQString(words_.title),
      [this](QPainter& painter, const QRectF& page) { PaintChartPage(painter, page, chart_); },
      language_, module);
}

}  // namespace cintrelle::qt
