/*
 * Shows the chart page in a dialog that can print it or save it as a PDF. Preview, printing and
 * saving all draw from the dialog's one chart. When the rule choice is offered, a change in its
 * lists or Rm box goes to the choice object, and one refresh then copies its chart, if it has one,
 * and brings message, buttons and preview in step. Without that offer the chart stays the one
 * given at construction.
 */
#include "qt/chart_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qt/chart_page.h"
#include "qt/error_box_dialog.h"
#include "qt/page_output.h"
#include "qt/qt_text.h"
#include "window/chart_dialog_text.h"

namespace cintrelle::qt {

namespace {

// The page at about 72 dots per inch: 842 x 595, as large as a desk screen
// shows it whole.
constexpr qreal kPreviewDotsPerMm = 72 / 25.4;
// The choice's lists show this many characters at least.
constexpr int kListFigures = 16;

}  // namespace

// Keeps a reference to the chart, not a copy: the chart must outlive the preview, and a new value
// assigned to it shows at the next paint.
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
  // Four pixels of the dark ground stay on each side, so a widget of 842 x 595 gives the page 834
  // x 587 to fit into.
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
  preview_ = new ChartPreview(chart_, words_, this);
  layout->addWidget(preview_, 1);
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
    // Leaves 32 pixels of width and 64 of height free: with 800 x 600 available, the size asked
    // for is at most 768 x 536.
    const QSize room = screen->availableGeometry().size() - QSize(32, 64);
    resize(sizeHint().boundedTo(room));
  }
}

// To be called once, after construction, since each call adds a row of controls. Until then
// choice_ and the row's controls are null, and the accessors return null.
void ChartDialog::OfferRuleChoice(const WindowFields& window, const NumberFormat& format) {
  choice_ = std::make_unique<ChartRuleChoice>(window, format, language_);
  const ChartRuleWords words = ChartRuleWordsIn(language_);
  const auto make_list = [this](const std::vector<std::string>& entries, std::string_view name,
                                std::string_view hint) {
    auto* list = new QComboBox(this);
    for (const std::string& entry : entries) list->addItem(ToQString(entry));
    list->setAccessibleName(ToQString(name));
    list->setAccessibleDescription(ToQString(hint));
    list->setToolTip(ToQString(hint));
    // The row within a small screen: the lists as wide as their room.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(kListFigures);
    return list;
  };
  rule_ = make_list(choice_->RuleChoices(), words.rule_name, words.rule_hint);
  material_ = make_list(choice_->MaterialChoices(), words.material_name, words.material_hint);
  rm_ = new QLineEdit(this);
  rm_->setAccessibleName(ToQString(words.rm_name));
  rm_->setAccessibleDescription(ToQString(words.rm_hint));
  rm_->setToolTip(ToQString(words.rm_hint));
  message_ = new QLabel(this);
  // Plain text, so that markup characters in a message are shown and not interpreted.
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, ToQColor(kChartRuleMessageColor));
  message_->setPalette(red);
  auto* row = new QHBoxLayout;
  for (const auto& [caption, name, control] :
       {std::tuple<std::string_view, std::string_view, QWidget*>{words.rule_caption,
                                                                 words.rule_name, rule_},
        {words.material_caption, words.material_name, material_},
        {words.rm_caption, words.rm_name, rm_}}) {
    auto* label = new QLabel(ToQString(caption), this);
    // A combo box is read by its label and its choice.
    label->setAccessibleName(ToQString(name));
    label->setBuddy(control);
    row->addWidget(label);
    row->addWidget(control);
  }
  row->addStretch(1);
  auto* page_layout = static_cast<QVBoxLayout*>(layout());
  // Goes above what the constructor laid out: row 0, message 1, then preview 2 and buttons 3.
  page_layout->insertLayout(0, row);
  page_layout->insertWidget(1, message_);
  // Connected only after the lists are filled: adding the first entry already changes the current
  // index, and would call ShowChoice before the Rm box and the message exist.
  connect(rule_, &QComboBox::currentIndexChanged, this, [this](int index) {
    choice_->ChooseRule(static_cast<std::size_t>(index));
    ShowChoice();
  });
  connect(material_, &QComboBox::currentIndexChanged, this, [this](int index) {
    choice_->ChooseMaterial(static_cast<std::size_t>(index));
    ShowChoice();
  });
  connect(rm_, &QLineEdit::textChanged, this, [this](const QString& text) {
    choice_->TypeRm(text.toStdString());
    ShowChoice();
  });
  // Tab follows the order of creation by default, and the buttons were made first; without these
  // calls Tab would reach them before the row above.
  setTabOrder(rule_, material_);
  setTabOrder(material_, rm_);
  setTabOrder(rm_, print_);
  ShowChoice();
  rule_->setFocus(Qt::OtherFocusReason);
}

// Needs choice_ and the row's controls, so it runs only from OfferRuleChoice and the connections
// made there. It never sets the lists or the Rm text, hence does not trigger itself.
void ChartDialog::ShowChoice() {
  material_->setEnabled(choice_->TensileChosen());
  rm_->setEnabled(choice_->TensileChosen());
  const ErrorText& error = choice_->Error();
  message_->setText(error.text.empty() ? QString() : ShownErrorText(error));
  message_->setVisible(!error.text.empty());
  // A page only for an Rm that reads; the last one stays in sight meanwhile.
  if (const BendingChart* chart = choice_->Chart()) chart_ = *chart;
  // While there is no chart for the present choice, chart_ still holds an earlier page, so it can
  // be neither printed nor saved.
  print_->setEnabled(choice_->Chart() != nullptr);
  save_->setEnabled(choice_->Chart() != nullptr);
  preview_->update();
}

void ChartDialog::SaveAsPdf() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString path = QFileDialog::getSaveFileName(
      this, ToQString(words_.save_title),
      QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(ToQString(words_.suggested_file)),
      ToQString(words_.pdf_filter_name + " (" + std::string(chart_dialog::kPdfFilterPattern) +
                ")"));
  // Empty when the user cancelled; nothing is written then.
  if (path.isEmpty()) return;
  // A name without the ending gets it, "abaque" becoming "abaque.pdf"; "abaque.PDF" is left as it
  // is.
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
