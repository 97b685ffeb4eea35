#include "qt/flat_length_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

#include "qt/error_box_dialog.h"
#include "qt/flat_length_page.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text.h"
#include "window/flat_length_page.h"

namespace cintrelle::qt {

namespace {

// A face that scales and turns: the window's own may have one size only.
QFont ScalableFont(int pixels) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamilies({"Nimbus Sans", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
  font.setPixelSize(pixels);
  return font;
}

QFont ProfileFace(int pixels, bool bold) {
  QFont font = ScalableFont(pixels);
  if (bold) font.setBold(true);
  return font;
}

QPushButton* MakeButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  // Enter belongs to the boxes: no button presses itself on it.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

void ShowButtonWords(QPushButton* button, const std::string& text, const std::string& description) {
  button->setText(ToQString(text));
  if (!description.empty()) {
    button->setToolTip(ToQString(description));
    button->setAccessibleDescription(ToQString(description));
  }
}

// An empty text clears the label, which then takes no line of its own.
void ShowText(QLabel* label, const QString& text) {
  if (text.isEmpty()) {
    label->clear();
  } else {
    label->setText(text);
  }
}

}  // namespace

ProfileView::ProfileView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(FlatLengthLayout::kProfileMinimumWidth, FlatLengthLayout::kProfileMinimumHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProfileView::SetProfile(PartProfile profile) {
  profile_ = std::move(profile);
  update();
}

void ProfileView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setRenderHint(QPainter::Antialiasing);
  // Its dimensions written along slanting flanges too.
  QtCanvas canvas(painter, ProfileFace);
  TextStyle text;
  text.size = QFontInfo(font()).pixelSize();
  PaintProfile(canvas, BoxOf(QRectF(rect()).adjusted(4, 4, -4, -4)), profile_,
               {logicalDpiX() / 25.4, text, ProfileFit::kFill});
}

FlatLengthDialog::FlatLengthDialog(const CalculatorWindow& calculator, QWidget* window)
    : QDialog(window), model_(calculator) {
  figures_ = new QLabel(this);
  figures_->setTextFormat(Qt::PlainText);
  figures_->setWordWrap(true);

  auto* rows_widget = new QWidget(this);
  rows_ = new QGridLayout(rows_widget);
  rows_->setColumnStretch(6, 1);
  rows_scroll_ = new QScrollArea(this);
  rows_scroll_->setWidget(rows_widget);
  rows_scroll_->setWidgetResizable(true);
  rows_scroll_->setFocusPolicy(Qt::NoFocus);
  rows_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  add_ = MakeButton(this);
  remove_ = MakeButton(this);
  auto* add_action = new QAction(this);
  add_action->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  auto* remove_action = new QAction(this);
  remove_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  addAction(add_action);
  addAction(remove_action);
  connect(add_action, &QAction::triggered, this, [this] {
    if (add_->isEnabled()) AddFlange();
  });
  connect(remove_action, &QAction::triggered, this, [this] {
    if (remove_->isEnabled()) RemoveFlange();
  });
  connect(add_, &QPushButton::clicked, this, &FlatLengthDialog::AddFlange);
  connect(remove_, &QPushButton::clicked, this, &FlatLengthDialog::RemoveFlange);

  profile_ = new ProfileView(this);
  message_ = new QLabel(this);
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, ToQColor(kFlatLengthMessageColor));
  message_->setPalette(red);
  auto* total_caption = new QLabel(this);
  total_caption_ = total_caption;
  total_ = new QLabel(this);
  total_->setTextFormat(Qt::PlainText);
  total_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont large =
      ScalableFont(QFontInfo(total_->font()).pixelSize() * FlatLengthLayout::kTotalSizeFactor);
  large.setBold(true);
  total_->setFont(large);
  total_caption->setBuddy(total_);

  copy_ = MakeButton(this);
  print_ = MakeButton(this);
  save_ = MakeButton(this);
  close_ = MakeButton(this);
  ShowWords();
  // In the order of the tabs, which a button box would rearrange.
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {copy_, print_, save_}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  connect(copy_, &QPushButton::clicked, this, &FlatLengthDialog::CopyToClipboard);
  connect(print_, &QPushButton::clicked, this, [this] { Print(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveAsPdf(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(rows_scroll_);
  auto* row_buttons = new QHBoxLayout;
  row_buttons->addWidget(add_);
  row_buttons->addWidget(remove_);
  row_buttons->addStretch(1);
  left->addLayout(row_buttons);
  auto* right = new QVBoxLayout;
  right->addWidget(profile_, 1);
  right->addWidget(message_);
  auto* total_line = new QHBoxLayout;
  total_line->addWidget(total_caption);
  total_line->addWidget(total_, 1);
  right->addLayout(total_line);
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(figures_);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  for (std::size_t i = 0; i < model_.Flanges(); ++i) {
    flanges_.push_back(MakeFlange(i));
    if (i + 1 < model_.Flanges()) bends_.push_back(MakeBend(i));
  }
  Relayout();
  FollowWindow(window);

  if (const QScreen* screen =
          window != nullptr ? window->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size() -
                       QSize(FlatLengthLayout::kScreenMarginX, FlatLengthLayout::kScreenMarginY);
    resize(QSize(FlatLengthLayout::kWidth, FlatLengthLayout::kHeight).boundedTo(room));
  }
  FocusDimension(model_.CurrentFlange());
}

QLineEdit* FlatLengthDialog::MakeBox(const QString& text) {
  auto* box = new QLineEdit(text);
  box->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                     FlatLengthLayout::kBoxFigures);
  box->installEventFilter(this);
  connect(box, &QLineEdit::textChanged, this,
          [this, box](const QString& typed) { TextEdited(box, typed); });
  return box;
}

FlatLengthDialog::FlangeRow FlatLengthDialog::MakeFlange(std::size_t flange) {
  FlangeRow row{new QLabel, MakeBox(ToQString(model_.Dimension(flange))),
                new QLabel(ToQString(model_.Words().dimension_unit))};
  row.caption->setBuddy(row.dimension);
  return row;
}

FlatLengthDialog::BendRow FlatLengthDialog::MakeBend(std::size_t bend) {
  BendRow row{new QLabel,
              MakeBox(ToQString(model_.Angle(bend))),
              new QLabel(ToQString(model_.Words().angle_unit)),
              new QLabel(ToQString(model_.Words().direction_caption)),
              new QComboBox,
              new QLabel};
  row.caption->setBuddy(row.angle);
  // A combo box is read by its label and its choice.
  row.direction_caption->setBuddy(row.direction);
  row.direction->addItem(ToQString(DirectionText(BendDirection::kUp, model_.Language())));
  row.direction->addItem(ToQString(DirectionText(BendDirection::kDown, model_.Language())));
  row.direction->setCurrentIndex(model_.Direction(bend) == BendDirection::kUp ? 0 : 1);
  row.direction->installEventFilter(this);
  QComboBox* direction = row.direction;
  connect(row.direction, &QComboBox::currentIndexChanged, this, [this, direction](int index) {
    if (const std::optional<Stop> stop = StopOf(direction)) {
      model_.ChooseDirection(stop->index, index == 1 ? BendDirection::kDown : BendDirection::kUp);
      Display();
    }
  });
  row.deduction->setTextFormat(Qt::PlainText);
  row.deduction->setMinimumWidth(row.deduction->fontMetrics().horizontalAdvance(
      ToQString(FlatLengthLayout::kWidestDeduction)));
  return row;
}

void FlatLengthDialog::Relayout() {
  while (QLayoutItem* item = rows_->takeAt(0)) delete item;
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    const int row = static_cast<int>(2 * i);
    rows_->addWidget(flanges_[i].caption, row, 0);
    rows_->addWidget(flanges_[i].dimension, row, 1);
    rows_->addWidget(flanges_[i].unit, row, 2);
    if (i >= bends_.size()) continue;
    rows_->addWidget(bends_[i].caption, row + 1, 0);
    rows_->addWidget(bends_[i].angle, row + 1, 1);
    rows_->addWidget(bends_[i].unit, row + 1, 2);
    rows_->addWidget(bends_[i].direction_caption, row + 1, 3);
    rows_->addWidget(bends_[i].direction, row + 1, 4);
    rows_->addWidget(bends_[i].deduction, row + 1, 5);
  }
  // Rows made after the dialog was shown show at once, ready for the focus.
  for (int k = 0; k < rows_->count(); ++k) {
    if (QWidget* widget = rows_->itemAt(k)->widget()) widget->show();
  }
  // The rows stand at the top of their room.
  rows_->setRowStretch(static_cast<int>(2 * flanges_.size()), 1);
  Renumber();
  ChainTabs();
  add_->setEnabled(model_.CanAdd());
  remove_->setEnabled(model_.CanRemove());
  Display();
  // The rows whole across, however many stand down.
  rows_scroll_->setMinimumWidth(rows_->sizeHint().width() +
                                rows_scroll_->verticalScrollBar()->sizeHint().width() +
                                2 * rows_scroll_->frameWidth());
}

void FlatLengthDialog::ShowWords() {
  const FlatLengthWords words = model_.Words();
  setWindowTitle(ToQString(words.title));
  setAccessibleName(ToQString(words.title));
  setAccessibleDescription(ToQString(words.description));
  profile_->setAccessibleName(ToQString(words.profile_name));
  total_caption_->setText(ToQString(words.total_caption));
  ShowButtonWords(add_, words.add_flange, words.add_flange_hint);
  ShowButtonWords(remove_, words.remove_flange, words.remove_flange_hint);
  ShowButtonWords(copy_, words.copy, words.copy_hint);
  ShowButtonWords(print_, words.print, {});
  ShowButtonWords(save_, words.save, {});
  ShowButtonWords(close_, words.close, {});
  for (const FlangeRow& row : flanges_) row.unit->setText(ToQString(words.dimension_unit));
  for (const BendRow& row : bends_) {
    row.unit->setText(ToQString(words.angle_unit));
    row.direction_caption->setText(ToQString(words.direction_caption));
    row.direction->setItemText(0, ToQString(DirectionText(BendDirection::kUp, model_.Language())));
    row.direction->setItemText(1,
                               ToQString(DirectionText(BendDirection::kDown, model_.Language())));
  }
}

void FlatLengthDialog::ShowLanguage() {
  ShowWords();
  Renumber();
  Display();
}

void FlatLengthDialog::Renumber() {
  const texts::Language language = model_.Language();
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    const FlatLengthDialogModel::FlangeTexts texts =
        FlatLengthDialogModel::FlangeTextsOf(i, language);
    flanges_[i].caption->setText(ToQString(texts.caption));
    flanges_[i].dimension->setAccessibleName(ToQString(texts.name));
    flanges_[i].dimension->setAccessibleDescription(ToQString(texts.description));
  }
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    const FlatLengthDialogModel::BendTexts texts = FlatLengthDialogModel::BendTextsOf(j, language);
    bends_[j].caption->setText(ToQString(texts.caption));
    bends_[j].angle->setAccessibleName(ToQString(texts.name));
    bends_[j].angle->setAccessibleDescription(ToQString(texts.description));
    bends_[j].direction->setAccessibleName(ToQString(texts.direction_name));
    bends_[j].direction_caption->setAccessibleName(ToQString(texts.direction_name));
    bends_[j].direction->setAccessibleDescription(ToQString(texts.direction_description));
  }
}

void FlatLengthDialog::ChainTabs() {
  std::vector<QWidget*> stops;
  for (const Stop stop : model_.RowStops()) stops.push_back(WidgetOf(stop));
  for (QWidget* button : {add_, remove_, copy_, print_, save_, close_}) {
    stops.push_back(button);
  }
  for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1], stops[k]);
}

void FlatLengthDialog::FollowWindow(QWidget* window) {
  if (window == nullptr) return;
  for (const auto member : kFlatLengthFollowed) {
    for (const BoxRole& role : kBoxRoles) {
      if (role.box != member) continue;
      if (auto* box = window->findChild<QLineEdit*>(ToQString(role.name))) {
        connect(box, &QLineEdit::textChanged, this, &FlatLengthDialog::Refresh);
      }
    }
  }
}

void FlatLengthDialog::Refresh() {
  model_.Refresh();
  Display();
}

void FlatLengthDialog::TextEdited(const QObject* box, const QString& text) {
  const std::optional<Stop> stop = StopOf(box);
  if (!stop) return;
  if (stop->box == FlatLengthDialogModel::Box::kDimension) {
    model_.TypeDimension(stop->index, text.toStdString());
  } else {
    model_.TypeAngle(stop->index, text.toStdString());
  }
  Display();
}

void FlatLengthDialog::Display() {
  figures_->setText(ToQString(model_.FiguresLine()));
  figures_->setAccessibleName(ToQString(model_.FiguresName()));
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    ShowText(bends_[j].deduction, ToQString(model_.DeductionText(j)));
    bends_[j].deduction->setAccessibleName(ToQString(model_.DeductionName(j)));
  }
  ShowText(total_, ToQString(model_.TotalText()));
  total_->setAccessibleName(ToQString(model_.TotalName()));
  const ErrorText message = model_.MessageShown();
  ShowText(message_, message.text.empty() ? QString() : ShownErrorText(message));
  message_->setAccessibleName(ToQString(model_.MessageName()));
  PartProfile profile = ProfileOf(model_.Sheet());
  profile_->setAccessibleDescription(ToQString(model_.ProfileDescription(profile.failure)));
  profile_->SetProfile(std::move(profile));
  print_->setEnabled(model_.CanPrint());
  save_->setEnabled(model_.CanPrint());
  copy_->setEnabled(model_.CanCopy());
}

std::optional<FlatLengthDialog::Stop> FlatLengthDialog::StopOf(const QObject* widget) const {
  return FlatLengthDialogModel::StopOf(widget, flanges_, bends_);
}

QWidget* FlatLengthDialog::WidgetOf(Stop stop) const {
  return FlatLengthDialogModel::ControlOf<QWidget*>(stop, flanges_, bends_);
}

void FlatLengthDialog::Advance(QLineEdit* from) {
  const std::optional<Stop> stop = StopOf(from);
  if (!stop) return;
  // The last dimension: Enter adds nothing and stays.
  const std::optional<Stop> next = model_.AfterEnter(*stop);
  if (!next) return;
  auto* box = static_cast<QLineEdit*>(WidgetOf(*next));
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
}

void FlatLengthDialog::FocusDimension(std::size_t flange) {
  Dimension(flange)->setFocus(Qt::OtherFocusReason);
  Dimension(flange)->selectAll();
}

bool FlatLengthDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (const std::optional<Stop> stop = StopOf(watched)) model_.Focused(*stop);
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      Advance(box);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FlatLengthDialog::AddFlange() {
  const std::optional<FlatLengthDialogModel::RowChange> added = model_.AddFlange();
  if (!added) return;
  bends_.insert(bends_.begin() + static_cast<std::ptrdiff_t>(added->bend), MakeBend(added->bend));
  flanges_.insert(flanges_.begin() + static_cast<std::ptrdiff_t>(added->flange),
                  MakeFlange(added->flange));
  Relayout();
  FocusDimension(model_.CurrentFlange());
}

void FlatLengthDialog::RemoveFlange() {
  const std::optional<FlatLengthDialogModel::RowChange> removed = model_.RemoveFlange();
  if (!removed) return;
  // Where the focus goes, before a hidden box hands it on to another.
  const std::size_t focus = model_.CurrentFlange();
  std::vector<QWidget*> gone = flanges_[removed->flange].Widgets();
  for (QWidget* widget : bends_[removed->bend].Widgets()) gone.push_back(widget);
  flanges_.erase(flanges_.begin() + static_cast<std::ptrdiff_t>(removed->flange));
  bends_.erase(bends_.begin() + static_cast<std::ptrdiff_t>(removed->bend));
  for (QWidget* widget : gone) {
    widget->removeEventFilter(this);
    widget->disconnect(this);
    widget->hide();
    widget->deleteLater();
  }
  Relayout();
  FocusDimension(focus);
}

void FlatLengthDialog::CopyToClipboard() const {
  QGuiApplication::clipboard()->setText(ToQString(model_.CopyText()));
}

void FlatLengthDialog::SaveAsPdf() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const FlatLengthWords words = model_.Words();
  QString path = QFileDialog::getSaveFileName(
      this, ToQString(words.save_title),
      QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(ToQString(words.suggested_file)),
      ToQString(words.pdf_filter_name + " (" + std::string(kPdfPattern) + ")"));
  if (path.isEmpty()) return;
  if (!path.endsWith(ToQString(kPdfExtension), Qt::CaseInsensitive)) {
    path += ToQString(kPdfExtension);
  }
  SaveAsPdf(path);
}

bool FlatLengthDialog::SaveAsPdf(const QString& path) {
  if (SaveFlatLengthPdf(model_.Sheet(), path)) return true;
  QMessageBox::critical(
      this, windowTitle(),
      ToQString(SaveFailureText(QDir::toNativeSeparators(path).toStdString(), model_.Language())));
  return false;
}

void FlatLengthDialog::Print(const QString& module) {
  // The page as it stood when the user asked, whatever changes meanwhile.
  const FlatLengthSheet sheet = model_.Sheet();
  PrintPage(
      this, ToQString(kFlatLengthDocument),
      [&sheet](QPainter& painter, const QRectF& page) {
        PaintFlatLengthPage(painter, page, sheet);
      },
      model_.Language(), module);
}

}  // namespace cintrelle::qt
