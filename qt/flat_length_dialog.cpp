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
#include "window/page_layout.h"

namespace cintrelle::qt {

namespace {

const QString kTitle = QStringLiteral("Développé");
const QString kFirstDimension = QStringLiteral("50");
// What the message and the window's figures show of a long text the user
// typed (all of it is read to assistive technologies).
constexpr qsizetype kQuotedShown = 40;
constexpr char16_t kEllipsis = 0x2026;
constexpr int kTotalSizeFactor = 3;

// The window's boxes that the part is worked out on, and those its page shows.
constexpr const EditBox WindowFields::*kFollowed[] = {
    &WindowFields::thickness, &WindowFields::chosen_die, &WindowFields::inner_radius,
    &WindowFields::yield_strength, &WindowFields::elongation};

QString Joined(const QStringList& items) {
  if (items.size() < 2) return items.join(QString());
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") +
         items.last();
}

// What the profile shows, said in words.
QString ProfileDescription(const FlatLengthSheet& sheet, const PartProfile& profile) {
  if (!profile.failure.empty()) return ToQString(profile.failure);
  if (!sheet.part) return QStringLiteral("Pas de profil : une entrée n'est pas correcte.");
  QStringList dimensions;
  QStringList bends;
  for (std::size_t i = 0; i < sheet.part->dimensions.size(); ++i) {
    dimensions << ToQString(sheet.Written(sheet.part->dimensions[i]));
    if (i < sheet.part->angles.size()) {
      bends << ToQString(sheet.Written(sheet.part->angles[i]) + " d° " +
                         DirectionText(sheet.rows.directions[i]));
    }
  }
  return QStringLiteral("Profil à l'échelle : cotes ") + Joined(dimensions) +
         QStringLiteral(" mm ; plis de ") + Joined(bends) + QStringLiteral(".");
}

// A long text the user typed, cut in its middle to its first and last
// characters around "…", so that it never widens the dialog; all of it when
// kept is -1.
std::string CutInItsMiddle(const std::string& text, qsizetype kept) {
  const QString all = ToQString(text);
  if (kept < 0 || all.size() <= kept) return text;
  qsizetype head = kept - kept / 2;
  qsizetype tail = kept / 2;
  // Never half a character beyond the basic plane.
  if (head > 0 && all[head - 1].isHighSurrogate()) --head;
  if (tail > 0 && all[all.size() - tail].isLowSurrogate()) --tail;
  return (all.left(head) + QChar(kEllipsis) + all.right(tail)).toStdString();
}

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

QPushButton* MakeButton(const QString& text, const QString& description, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // Enter belongs to the boxes: no button presses itself on it.
  button->setAutoDefault(false);
  button->setDefault(false);
  if (!description.isEmpty()) {
    button->setToolTip(description);
    button->setAccessibleDescription(description);
  }
  return button;
}

}  // namespace

ProfileView::ProfileView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("Profil de la pièce"));
  setMinimumSize(240, 160);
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

FlatLengthDialog::FlatLengthDialog(CalculatorWindow& model, QWidget* window)
    : QDialog(window), model_(model) {
  setWindowTitle(kTitle);
  setAccessibleName(kTitle);
  setAccessibleDescription(
      QStringLiteral("Longueur à plat d'une pièce de plusieurs plis, sur l'épaisseur, le vé et "
                     "le rayon de la fenêtre."));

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

  add_ = MakeButton(QStringLiteral("Ajouter une cote"),
                    QStringLiteral("Ajoute un pli et une cote après la cote en cours (Inser ou "
                                   "Ctrl++)."),
                    this);
  remove_ = MakeButton(QStringLiteral("Supprimer la cote"),
                       QStringLiteral("Supprime la cote en cours et son pli (Ctrl+-) ; une pièce "
                                      "garde au moins deux cotes."),
                       this);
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
  red.setColor(QPalette::WindowText, QColor(176, 0, 0));
  message_->setPalette(red);
  auto* total_caption = new QLabel(QStringLiteral("Développé :"), this);
  total_ = new QLabel(this);
  total_->setTextFormat(Qt::PlainText);
  total_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont large = ScalableFont(QFontInfo(total_->font()).pixelSize() * kTotalSizeFactor);
  large.setBold(true);
  total_->setFont(large);
  total_caption->setBuddy(total_);

  copy_ = MakeButton(QStringLiteral("Copier"),
                     QStringLiteral("Copie les cotes, les plis et le développé, une ligne par "
                                    "ligne, séparés par des tabulations."),
                     this);
  print_ = MakeButton(QStringLiteral("Imprimer…"), {}, this);
  save_ = MakeButton(QStringLiteral("Enregistrer en PDF…"), {}, this);
  close_ = MakeButton(QStringLiteral("Fermer"), {}, this);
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

  // One bend of the window's angle between two flanges of 50.
  flanges_.push_back(MakeFlange(kFirstDimension));
  bends_.push_back(MakeBend(ToQString(model_.bend_angle.Text()), BendDirection::kUp));
  flanges_.push_back(MakeFlange(kFirstDimension));
  Relayout();
  FollowWindow(window);

  if (const QScreen* screen =
          window != nullptr ? window->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size() - QSize(32, 64);
    resize(QSize(900, 520).boundedTo(room));
  }
  Dimension(0)->setFocus(Qt::OtherFocusReason);
  Dimension(0)->selectAll();
}

QLineEdit* FlatLengthDialog::MakeBox(const QString& text) {
  auto* box = new QLineEdit(text);
  box->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 12);
  box->installEventFilter(this);
  connect(box, &QLineEdit::textChanged, this, &FlatLengthDialog::Refresh);
  return box;
}

FlatLengthDialog::FlangeRow FlatLengthDialog::MakeFlange(const QString& text) {
  FlangeRow row{new QLabel, MakeBox(text), new QLabel(QStringLiteral("mm"))};
  row.caption->setBuddy(row.dimension);
  return row;
}

FlatLengthDialog::BendRow FlatLengthDialog::MakeBend(const QString& text, BendDirection direction) {
  BendRow row{new QLabel,
              MakeBox(text),
              new QLabel(QStringLiteral("d°")),
              new QLabel(QStringLiteral("sens")),
              new QComboBox,
              new QLabel};
  row.caption->setBuddy(row.angle);
  // A combo box is read by its label and its choice.
  row.direction_caption->setBuddy(row.direction);
  row.direction->addItem(ToQString(DirectionText(BendDirection::kUp)));
  row.direction->addItem(ToQString(DirectionText(BendDirection::kDown)));
  row.direction->setCurrentIndex(direction == BendDirection::kUp ? 0 : 1);
  row.direction->installEventFilter(this);
  connect(row.direction, &QComboBox::currentIndexChanged, this, &FlatLengthDialog::Refresh);
  row.deduction->setTextFormat(Qt::PlainText);
  row.deduction->setMinimumWidth(
      row.deduction->fontMetrics().horizontalAdvance(QStringLiteral("DeltaL -999.9 mm")));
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
  add_->setEnabled(flanges_.size() < kMostFlanges);
  remove_->setEnabled(flanges_.size() > 2);
  Refresh();
  // The rows whole across, however many stand down.
  rows_scroll_->setMinimumWidth(rows_->sizeHint().width() +
                                rows_scroll_->verticalScrollBar()->sizeHint().width() +
                                2 * rows_scroll_->frameWidth());
}

void FlatLengthDialog::Renumber() {
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    const QString n = QString::number(i + 1);
    flanges_[i].caption->setText(QStringLiteral("Cote ") + n);
    flanges_[i].dimension->setAccessibleName(QStringLiteral("Cote ") + n + QStringLiteral(" (mm)"));
    flanges_[i].dimension->setAccessibleDescription(QStringLiteral("Cote extérieure de l'aile ") +
                                                    n);
  }
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    const QString n = QString::number(j + 1);
    bends_[j].caption->setText(QStringLiteral("Pli ") + n);
    bends_[j].angle->setAccessibleName(QStringLiteral("Angle du pli ") + n +
                                       QStringLiteral(" (d°)"));
    bends_[j].angle->setAccessibleDescription(
        QStringLiteral("Angle entre les deux faces intérieures du pli ") + n +
        QStringLiteral(", entre les cotes ") + n + QStringLiteral(" et ") + QString::number(j + 2));
    bends_[j].direction->setAccessibleName(QStringLiteral("Sens du pli ") + n);
    bends_[j].direction_caption->setAccessibleName(QStringLiteral("Sens du pli ") + n);
    bends_[j].direction->setAccessibleDescription(
        QStringLiteral("Pour le dessin seulement : vers le haut ou vers le bas"));
  }
}

void FlatLengthDialog::ChainTabs() {
  std::vector<QWidget*> stops;
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    stops.push_back(flanges_[i].dimension);
    if (i < bends_.size()) {
      stops.push_back(bends_[i].angle);
      stops.push_back(bends_[i].direction);
    }
  }
  for (QWidget* button : {add_, remove_, copy_, print_, save_, close_}) {
    stops.push_back(button);
  }
  for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1], stops[k]);
}

void FlatLengthDialog::FollowWindow(QWidget* window) {
  if (window == nullptr) return;
  for (const auto member : kFollowed) {
    for (const BoxRole& role : kBoxRoles) {
      if (role.box != member) continue;
      if (auto* box = window->findChild<QLineEdit*>(ToQString(role.name))) {
        connect(box, &QLineEdit::textChanged, this, &FlatLengthDialog::Refresh);
      }
    }
  }
}

PartRows FlatLengthDialog::Rows() const {
  PartRows rows;
  for (const FlangeRow& flange : flanges_) {
    rows.dimensions.push_back(flange.dimension->text().toStdString());
  }
  for (const BendRow& bend : bends_) {
    rows.angles.push_back(bend.angle->text().toStdString());
    rows.directions.push_back(bend.direction->currentIndex() == 0 ? BendDirection::kUp
                                                                  : BendDirection::kDown);
  }
  return rows;
}

void FlatLengthDialog::Refresh() { Display(WorkOutSheet(model_, model_.Format(), Rows())); }

void FlatLengthDialog::Display(const FlatLengthSheet& sheet) {
  sheet_ = sheet;
  const bool worked = sheet_.part.has_value();
  const std::string radius = worked ? sheet_.RadiusText() : model_.inner_radius.Text();
  const auto line = [&](qsizetype kept) {
    const auto figure = [kept](const EditBox WindowFields::*member, const std::string& text) {
      return ToQString(BoxFigure(member, CutInItsMiddle(text, kept)));
    };
    return QStringLiteral("Fenêtre : ") + figure(&WindowFields::thickness, sheet_.thickness) +
           QStringLiteral(", ") + figure(&WindowFields::chosen_die, sheet_.die) +
           QStringLiteral(", ") + figure(&WindowFields::inner_radius, radius);
  };
  figures_->setText(line(kQuotedShown));
  figures_->setAccessibleName(line(-1));
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    const QString n = QString::number(j + 1);
    if (worked) {
      const QString text = ToQString(sheet_.part->deduction_texts[j]);
      bends_[j].deduction->setText(QStringLiteral("DeltaL ") + text + QStringLiteral(" mm"));
      bends_[j].deduction->setAccessibleName(QStringLiteral("DeltaL du pli ") + n +
                                             QStringLiteral(" : ") + text + QStringLiteral(" mm"));
    } else {
      bends_[j].deduction->clear();
      bends_[j].deduction->setAccessibleName(QStringLiteral("DeltaL du pli ") + n +
                                             QStringLiteral(" : pas de résultat"));
    }
  }
  if (worked) {
    const QString text = ToQString(sheet_.part->total_text) + QStringLiteral(" mm");
    total_->setText(text);
    total_->setAccessibleName(QStringLiteral("Développé : ") + text);
    message_->clear();
    message_->setAccessibleName(QString());
  } else {
    total_->clear();
    total_->setAccessibleName(QStringLiteral("Développé : pas de résultat"));
    message_->setText(ShownErrorText(sheet_.failure, kQuotedShown));
    message_->setAccessibleName(ToQString(sheet_.failure.text));
  }
  PartProfile profile = ProfileOf(sheet_);
  profile_->setAccessibleDescription(ProfileDescription(sheet_, profile));
  profile_->SetProfile(std::move(profile));
  print_->setEnabled(worked);
  save_->setEnabled(worked);
  // A part that cannot be made has nothing to hand on.
  copy_->setEnabled(!sheet_.flange_too_short);
}

std::size_t FlatLengthDialog::FlangeOf(const QObject* widget) const {
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    if (flanges_[i].dimension == widget) return i;
  }
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    if (bends_[j].angle == widget || bends_[j].direction == widget) return j + 1;
  }
  return current_;
}

void FlatLengthDialog::Advance(QLineEdit* from) {
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    if (flanges_[i].dimension == from && i < bends_.size()) {
      bends_[i].angle->setFocus(Qt::TabFocusReason);
      bends_[i].angle->selectAll();
      return;
    }
  }
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    if (bends_[j].angle == from) {
      flanges_[j + 1].dimension->setFocus(Qt::TabFocusReason);
      flanges_[j + 1].dimension->selectAll();
      return;
    }
  }
  // The last dimension: Enter adds nothing and stays.
}

bool FlatLengthDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) current_ = FlangeOf(watched);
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
  if (flanges_.size() >= kMostFlanges) return;
  const std::size_t after = std::min(current_, flanges_.size() - 1);
  // The new bend turns as the one before it.
  const BendDirection direction = after > 0 && bends_[after - 1].direction->currentIndex() == 1
                                      ? BendDirection::kDown
                                      : BendDirection::kUp;
  bends_.insert(bends_.begin() + static_cast<std::ptrdiff_t>(after),
                MakeBend(ToQString(model_.bend_angle.Text()), direction));
  flanges_.insert(flanges_.begin() + static_cast<std::ptrdiff_t>(after + 1),
                  MakeFlange(kFirstDimension));
  Relayout();
  current_ = after + 1;
  Dimension(current_)->setFocus(Qt::OtherFocusReason);
  Dimension(current_)->selectAll();
}

void FlatLengthDialog::RemoveFlange() {
  if (flanges_.size() <= 2) return;
  const std::size_t flange = std::min(current_, flanges_.size() - 1);
  const std::size_t bend = flange > 0 ? flange - 1 : 0;
  std::vector<QWidget*> gone = flanges_[flange].Widgets();
  for (QWidget* widget : bends_[bend].Widgets()) gone.push_back(widget);
  flanges_.erase(flanges_.begin() + static_cast<std::ptrdiff_t>(flange));
  bends_.erase(bends_.begin() + static_cast<std::ptrdiff_t>(bend));
  for (QWidget* widget : gone) {
    widget->removeEventFilter(this);
    widget->disconnect(this);
    widget->hide();
    widget->deleteLater();
  }
  Relayout();
  current_ = std::min(flange, flanges_.size() - 1);
  Dimension(current_)->setFocus(Qt::OtherFocusReason);
  Dimension(current_)->selectAll();
}

void FlatLengthDialog::CopyToClipboard() const {
  QGuiApplication::clipboard()->setText(ToQString(SheetText(sheet_)));
}

void FlatLengthDialog::SaveAsPdf() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Enregistrer le développé en PDF"),
      QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath("developpe.pdf"),
      QStringLiteral("Documents PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  SaveAsPdf(path);
}

bool FlatLengthDialog::SaveAsPdf(const QString& path) {
  if (SaveFlatLengthPdf(sheet_, path)) return true;
  QMessageBox::critical(
      this, kTitle,
      QStringLiteral("Impossible d'enregistrer « %1 ».").arg(QDir::toNativeSeparators(path)));
  return false;
}

void FlatLengthDialog::Print(const QString& module) {
  // The page as it stood when the user asked, whatever changes meanwhile.
  const FlatLengthSheet sheet = sheet_;
  PrintPage(
      this, ToQString(kFlatLengthDocument),
      [&sheet](QPainter& painter, const QRectF& page) {
        PaintFlatLengthPage(painter, page, sheet);
      },
      module);
}

}  // namespace cintrelle::qt
