/*
 * Puts a FlatLengthDialogModel on screen: rows of flanges and bends, the drawn profile, the total,
 * and buttons for part files and output. An edit in a row goes to the model, and Display() then
 * reads texts, profile and enabled states back from it. flanges_ and bends_ hold the row widgets
 * in the model's order, bend i between flanges i and i + 1, so the model and both vectors must
 * agree before Relayout() runs. Changes in the calculator window's boxes come in through
 * Refresh(); ApplyToWindow() goes the other way by typing into those boxes.
 */
#include "qt/flat_length_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

#include "qt/calibration_dialog.h"
#include "qt/dialog_button.h"
#include "qt/error_box_dialog.h"
#include "qt/flange_convention_help.h"
#include "qt/flat_length_page.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text.h"
#include "window/flange_convention.h"
#include "window/flange_convention_picture.h"
#include "window/flat_length_page.h"
#include "window/shop_file.h"

namespace cintrelle::qt {

namespace {

// A face that scales and turns: the window's own may have one size only.
QFont ScalableFont(int pixels) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  // The families are tried in this order; the style hint steers Qt's choice when none of them is
  // installed.
  font.setFamilies({"Nimbus Sans", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
  font.setPixelSize(pixels);
  return font;
}

// An empty description leaves the tooltip and the accessible description as they were, so a button
// without a hint passes {}.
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

// Plain text keeps a "<" in a message from being read as markup. The colour goes on the WindowText
// role, the one a QLabel draws its text with.
QLabel* MakeMessageLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QPalette red = label->palette();
  red.setColor(QPalette::WindowText, ToQColor(kFlatLengthMessageColor));
  label->setPalette(red);
  return label;
}

// Handed to QtCanvas as its source of fonts, by the profile here and by the picture in the
// convention help, so both are lettered in the same scalable face.
QFont ProfileFace(int pixels, bool bold) {
  QFont font = ScalableFont(pixels);
  if (bold) font.setBold(true);
  return font;
}

ProfileView::ProfileView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(FlatLengthLayout::kProfileMinimumWidth, FlatLengthLayout::kProfileMinimumHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProfileView::SetProfile(PartProfile profile) {
  profile_ = std::move(profile);
  // Only asks for a repaint: several profiles set before control returns to the event loop cost
  // one painting, that of the last.
  update();
}

void ProfileView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1: in a
  // widget 300 pixels wide the right-hand line falls at x = 299, the last column. Antialiasing
  // comes on after the frame, which stays crisp.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setRenderHint(QPainter::Antialiasing);
  // Its dimensions written along slanting flanges too.
  QtCanvas canvas(painter, ProfileFace);
  TextStyle text;
  text.size = QFontInfo(font()).pixelSize();
  PaintProfile(canvas, BoxOf(QRectF(rect()).adjusted(4, 4, -4, -4)), profile_,
               {logicalDpiX() / 25.4, text, ProfileFit::kFill});
}

// Makes the widgets first, then their words, then the rows. Relayout() ends in Display(), which
// touches nearly every widget made here, so a new widget that Display() uses has to be created
// before that call.
FlatLengthDialog::FlatLengthDialog(const CalculatorWindow& calculator, QWidget* window)
    : QDialog(window), model_(calculator, DefaultShopPath()), window_(window) {
  figures_ = new QLabel(this);
  figures_->setTextFormat(Qt::PlainText);
  figures_->setWordWrap(true);
  apply_ = MakeDialogButton({}, {}, this);
  connect(apply_, &QPushButton::clicked, this, &FlatLengthDialog::ApplyToWindow);

  // The part's own entries, and its files.
  auto* reference_caption = new QLabel(this);
  reference_caption_ = reference_caption;
  reference_ = new QLineEdit(this);
  reference_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                            FlatLengthLayout::kReferenceFigures);
  reference_caption->setBuddy(reference_);
  connect(reference_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.TypeReference(text.toStdString()); });
  auto* material_caption = new QLabel(this);
  material_caption_ = material_caption;
  material_ = new QComboBox(this);
  material_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  material_->setMinimumContentsLength(FlatLengthLayout::kReferenceFigures);
  material_caption->setBuddy(material_);
  FillMaterials();
  // activated comes from the user's choice alone, so the index FillMaterials() sets from the
  // program does not return to the model as a choice. The index counts in the order of
  // MaterialEntries().
  connect(material_, &QComboBox::activated, this, [this](int index) {
    model_.ChooseMaterial(static_cast<std::size_t>(index));
    Display();
  });
  calibrate_ = MakeDialogButton({}, {}, this);
  open_part_ = MakeDialogButton({}, {}, this);
  save_part_ = MakeDialogButton({}, {}, this);
  connect(calibrate_, &QPushButton::clicked, this, &FlatLengthDialog::Calibrate);
  // OpenPart() and SavePart() are overloaded on a path; the lambdas pick the versions that ask for
  // one, and drop the checked flag that clicked carries.
  connect(open_part_, &QPushButton::clicked, this, [this] { OpenPart(); });
  connect(save_part_, &QPushButton::clicked, this, [this] { SavePart(); });
  auto* open_action = new QAction(this);
  open_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  auto* save_action = new QAction(this);
  save_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  auto* help_action = new QAction(this);
  help_action->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(open_action);
  addAction(save_action);
  addAction(help_action);
  connect(open_action, &QAction::triggered, this, [this] { OpenPart(); });
  // A shortcut's action is not tied to the button and would fire while that is greyed out, so the
  // button's state, kept up to date by Display(), is asked first. The add and remove shortcuts
  // below do the same with the state set in Relayout().
  connect(save_action, &QAction::triggered, this, [this] {
    if (save_part_->isEnabled()) SavePart();
  });
  connect(help_action, &QAction::triggered, this, &FlatLengthDialog::ShowHelp);

  auto* rows_widget = new QWidget(this);
  rows_ = new QGridLayout(rows_widget);
  // Column 6 stays empty, one past the deductions in column 5; it takes the spare width, so the
  // filled columns stay together on the left.
  rows_->setColumnStretch(6, 1);
  rows_scroll_ = new QScrollArea(this);
  rows_scroll_->setWidget(rows_widget);
  rows_scroll_->setWidgetResizable(true);
  // Without this the scroll area would take the focus itself, as one more stop between the boxes.
  rows_scroll_->setFocusPolicy(Qt::NoFocus);
  // No sideways bar is needed because Relayout() makes the area at least as wide as its rows.
  rows_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  add_ = MakeDialogButton({}, {}, this);
  remove_ = MakeDialogButton({}, {}, this);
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
  convention_ = new QLabel(this);
  convention_->setTextFormat(Qt::PlainText);
  convention_->setWordWrap(true);
  message_ = MakeMessageLabel(this);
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

  copy_ = MakeDialogButton({}, {}, this);
  print_ = MakeDialogButton({}, {}, this);
  save_ = MakeDialogButton({}, {}, this);
  export_ = MakeDialogButton({}, {}, this);
  help_ = MakeDialogButton({}, {}, this);
  // Made in the order they stand in, which screen readers follow.
  close_ = MakeDialogButton({}, {}, this);
  // The buttons were made without words and get them here. No row exists yet, so the loops over
  // the rows inside do nothing; MakeFlange() and MakeBend() give the rows their first words.
  ShowWords();
  connect(export_, &QPushButton::clicked, this, [this] { ExportBlank(); });
  connect(help_, &QPushButton::clicked, this, &FlatLengthDialog::ShowHelp);
  // In the order of the tabs, which a button box would rearrange.
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {copy_, print_, save_, export_}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(help_);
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
  right->addWidget(convention_);
  right->addWidget(message_);
  auto* total_line = new QHBoxLayout;
  total_line->addWidget(total_caption);
  total_line->addWidget(total_, 1);
  right->addLayout(total_line);
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);
  auto* figures_line = new QHBoxLayout;
  figures_line->addWidget(figures_, 1);
  figures_line->addWidget(apply_);
  auto* part_line = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{reference_caption, reference_,
                                                         material_caption, material_, calibrate_}) {
    part_line->addWidget(widget);
  }
  part_line->addStretch(1);
  part_line->addWidget(open_part_);
  part_line->addWidget(save_part_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(figures_line);
  layout->addLayout(part_line);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  // One bend fewer than flanges: three flanges give flanges 0, 1, 2 and bends 0 and 1.
  for (std::size_t i = 0; i < model_.Flanges(); ++i) {
    flanges_.push_back(MakeFlange(i));
    if (i + 1 < model_.Flanges()) bends_.push_back(MakeBend(i));
  }
  Relayout();
  FollowWindow(window);

  // The wanted size is cut in each direction to the room on the window's screen, or on the primary
  // one when there is no window. Without any screen the dialog keeps the size its layout gives it.
  if (const QScreen* screen =
          window != nullptr ? window->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size() -
                       QSize(FlatLengthLayout::kScreenMarginX, FlatLengthLayout::kScreenMarginY);
    resize(QSize(FlatLengthLayout::kWidth, FlatLengthLayout::kHeight).boundedTo(room));
  }
  FocusDimension(model_.CurrentFlange());
}

// The first text is given before the signal is connected, so it does not count as an edit. The box
// has no parent yet: Relayout() gives it one by adding it to the grid. The event filter brings its
// focus changes and Enter keys to eventFilter().
QLineEdit* FlatLengthDialog::MakeBox(const QString& text) {
  auto* box = new QLineEdit(text);
  box->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                     FlatLengthLayout::kBoxFigures);
  box->installEventFilter(this);
  connect(box, &QLineEdit::textChanged, this,
          [this, box](const QString& typed) { TextEdited(box, typed); });
  return box;
}

// Reads the model at this index, so the flange must already be there. The caption stays empty
// until Renumber() writes it, as its text depends on the flange's place.
FlatLengthDialog::FlangeRow FlatLengthDialog::MakeFlange(std::size_t flange) {
  FlangeRow row{new QLabel, MakeBox(ToQString(model_.Dimension(flange))),
                new QLabel(ToQString(model_.Words().dimension_unit))};
  row.caption->setBuddy(row.dimension);
  return row;
}

// Like MakeFlange(), needs the bend to be in the model already and leaves the caption to
// Renumber().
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
  // Item 0 is up and item 1 is down; the handler below and ShowWords() count on this order.
  row.direction->addItem(ToQString(DirectionText(BendDirection::kUp, model_.Language())));
  row.direction->addItem(ToQString(DirectionText(BendDirection::kDown, model_.Language())));
  // Set before the connection below, so showing the model's direction is not taken for a choice.
  row.direction->setCurrentIndex(model_.Direction(bend) == BendDirection::kUp ? 0 : 1);
  row.direction->installEventFilter(this);
  QComboBox* direction = row.direction;
  // The bend is looked up at each change instead of being captured by index: once a flange is
  // inserted before it, bend 1 may be bend 2. A combo box whose row has left the vectors gives no
  // stop and is ignored.
  connect(row.direction, &QComboBox::currentIndexChanged, this, [this, direction](int index) {
    if (const std::optional<Stop> stop = StopOf(direction)) {
      model_.ChooseDirection(stop->index, index == 1 ? BendDirection::kDown : BendDirection::kUp);
      Display();
    }
  });
  row.deduction->setTextFormat(Qt::PlainText);
  // Room for the widest deduction from the start, so the column does not jump while the user
  // types.
  row.deduction->setMinimumWidth(
      row.deduction->fontMetrics().horizontalAdvance(ToQString(model_.WidestDeduction())));
  return row;
}

// Lays the grid anew from the two vectors, after any change in the number of rows. Deleting a
// layout item leaves its widget alive, so the rows kept are simply placed again, and the new ones,
// made without a parent, get theirs here.
void FlatLengthDialog::Relayout() {
  while (QLayoutItem* item = rows_->takeAt(0)) delete item;
  for (std::size_t i = 0; i < flanges_.size(); ++i) {
    // Flange i stands on grid row 2i and bend i on the row after it: with three flanges, the
    // flanges are on rows 0, 2 and 4 and the bends on rows 1 and 3.
    const int row = static_cast<int>(2 * i);
    rows_->addWidget(flanges_[i].caption, row, 0);
    rows_->addWidget(flanges_[i].dimension, row, 1);
    rows_->addWidget(flanges_[i].unit, row, 2);
    // The last flange has no bend after it.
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
  // These calls need the rows in the grid: setTabOrder() works between widgets of one window. They
  // come before the width is measured below, because the captions and deductions they write count
  // in the size hint.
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

// Writes the words that depend on the language alone, not on a row's number or on a result; those
// belong to Renumber() and Display(). It can run again at any change of language.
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
  reference_caption_->setText(ToQString(words.reference_caption));
  reference_->setAccessibleName(ToQString(words.reference_caption));
  reference_->setAccessibleDescription(ToQString(words.reference_hint));
  reference_->setToolTip(ToQString(words.reference_hint));
  material_caption_->setText(ToQString(words.material_caption));
  material_->setAccessibleName(ToQString(words.material_caption));
  material_->setAccessibleDescription(ToQString(words.material_hint));
  material_->setToolTip(ToQString(words.material_hint));
  // The first item stands for no material. Renaming it in place, rather than filling the list
  // again, leaves the chosen entry as it is.
  if (material_->count() > 0) material_->setItemText(0, ToQString(words.no_material));
  ShowButtonWords(calibrate_, words.calibrate, {});
  ShowButtonWords(open_part_, words.open_part, words.open_part_hint);
  ShowButtonWords(save_part_, words.save_part, words.save_part_hint);
  ShowButtonWords(apply_, words.apply_part, words.apply_part_hint);
  ShowButtonWords(export_, words.export_blank, words.export_blank_hint);
  ShowButtonWords(help_, words.help, words.help_hint);
  convention_->setText(ToQString(words.flange_convention));
  for (const FlangeRow& row : flanges_) row.unit->setText(ToQString(words.dimension_unit));
  for (const BendRow& row : bends_) {
    row.unit->setText(ToQString(words.angle_unit));
    row.direction_caption->setText(ToQString(words.direction_caption));
    // New item texts leave the current index alone, so a change of language does not reach the
    // model as a change of direction.
    row.direction->setItemText(0, ToQString(DirectionText(BendDirection::kUp, model_.Language())));
    row.direction->setItemText(1,
                               ToQString(DirectionText(BendDirection::kDown, model_.Language())));
  }
}

// The new language is read from the model, which must hold it before this call. Display() follows
// because the results, the message and the accessible names are worded by the model too.
void FlatLengthDialog::ShowLanguage() {
  ShowWords();
  Renumber();
  Display();
}

// Every row is written again, since a row inserted or removed shifts the numbers of those after
// it.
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

// The order is that of the screen: the part's entries, the rows as the model lists their stops,
// then the buttons. It has to be chained again when rows change, because Qt places a new widget at
// the end of the tab order.
void FlatLengthDialog::ChainTabs() {
  std::vector<QWidget*> stops = {apply_, reference_, material_, calibrate_, open_part_, save_part_};
  for (const Stop stop : model_.RowStops()) stops.push_back(WidgetOf(stop));
  for (QWidget* button : {add_, remove_, copy_, print_, save_, export_, help_, close_}) {
    stops.push_back(button);
  }
  // Links each stop to the one before it: for A, B, C it sets A to B, then B to C.
  for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1], stops[k]);
}

// Finds the followed boxes by object name: each followed member is looked up among the box roles,
// and the role's name is searched for in the window. A name without a line edit is passed over.
void FlatLengthDialog::FollowWindow(QWidget* window) {
  if (window == nullptr) return;
  for (const auto member : kFlatLengthFollowed) {
    for (const BoxRole& role : kBoxRoles) {
      if (role.box != member) continue;
      if (auto* box = window->findChild<QLineEdit*>(ToQString(role.name))) {
        // A FieldEdit connects its own slot to textChanged in its constructor, and Qt runs slots
        // in the order they were connected. The field therefore holds the user's new text before
        // Refresh() is called.
        connect(box, &QLineEdit::textChanged, this, &FlatLengthDialog::Refresh);
      }
    }
  }
}

void FlatLengthDialog::Refresh() {
  model_.Refresh();
  Display();
}

// The row is found from the box at the time of the edit, as its index may have moved since the box
// was made. Display() writes nothing into the dimension and angle boxes, so an edit neither comes
// back here nor disturbs the cursor.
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

// Brings everything computed from the model to the screen. It is cheap to reason about because it
// only reads the model: call it after each change that may alter a result, a message or what the
// buttons allow.
void FlatLengthDialog::Display() {
  figures_->setText(ToQString(model_.FiguresLine()));
  figures_->setAccessibleName(ToQString(model_.FiguresName()));
  for (std::size_t j = 0; j < bends_.size(); ++j) {
    // Wider once the shop holds a measured deduction, which a bend may say.
    const int deduction_width =
        bends_[j].deduction->fontMetrics().horizontalAdvance(ToQString(model_.WidestDeduction()));
    // Setting the width only when it differs spares a new layout at each keystroke.
    if (bends_[j].deduction->minimumWidth() != deduction_width) {
      bends_[j].deduction->setMinimumWidth(deduction_width);
    }
    ShowText(bends_[j].deduction, ToQString(model_.DeductionText(j)));
    bends_[j].deduction->setAccessibleName(ToQString(model_.DeductionName(j)));
  }
  ShowText(total_, ToQString(model_.TotalText()));
  total_->setAccessibleName(ToQString(model_.TotalName()));
  const ErrorText message = model_.MessageShown();
  // Called without a count, ShownErrorText() keeps the whole of the quoted text; an empty message
  // clears the label instead.
  ShowText(message_, message.text.empty() ? QString() : ShownErrorText(message));
  message_->setAccessibleName(ToQString(model_.MessageName()));
  PartProfile profile = ProfileOf(model_.Sheet());
  // Has to read profile.failure before the next line moves the profile into the view.
  profile_->setAccessibleDescription(ToQString(model_.ProfileDescription(profile.failure)));
  profile_->SetProfile(std::move(profile));
  print_->setEnabled(model_.CanPrint());
  save_->setEnabled(model_.CanPrint());
  copy_->setEnabled(model_.CanCopy());
  save_part_->setEnabled(model_.CanSavePart());
  // The blank can be exported under the same condition as the part can be saved.
  export_->setEnabled(model_.CanSavePart());
  calibrate_->setEnabled(model_.CanCalibrate());
  // Hidden, not greyed out, while there are no part values to apply. A hidden button loses the
  // focus, which ApplyToWindow() takes care of.
  apply_->setVisible(model_.OnPartValues());
}

// Tells which row and which of its boxes a widget is. Callers take an empty result to mean that
// the widget belongs to no current row, and then do nothing. WidgetOf() goes the opposite way.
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
  // The cast holds as long as AfterEnter() names a dimension or an angle; a direction's widget is
  // a combo box, not a line edit.
  auto* box = static_cast<QLineEdit*>(WidgetOf(*next));
  box->setFocus(Qt::TabFocusReason);
  // With the whole value selected, the next figure typed replaces it.
  box->selectAll();
}

// The flange must have its row already, so this comes after Relayout() when rows have changed.
void FlatLengthDialog::FocusDimension(std::size_t flange) {
  Dimension(flange)->setFocus(Qt::OtherFocusReason);
  Dimension(flange)->selectAll();
}

bool FlatLengthDialog::eventFilter(QObject* watched, QEvent* event) {
  // The model learns which row the user is in, which is where CurrentFlange() comes from. The
  // event is not consumed: the box still handles its focus as usual.
  if (event->type() == QEvent::FocusIn) {
    if (const std::optional<Stop> stop = StopOf(watched)) model_.Focused(*stop);
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Enter on the keypad carries the keypad modifier, which is masked out so that both Enter keys
    // count; with Shift, Ctrl or Alt the key goes on as usual. On a direction's combo box the cast
    // gives null and the key is left to Qt.
    if (box != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      Advance(box);
      // Consumed here, or the dialog would take Enter as a press of its default button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FlatLengthDialog::AddFlange() {
  // The model adds the flange and its bend first and says where they went; an empty result means
  // that nothing was added and the rows stay. The widgets are made afterwards, since they read
  // their first values from the model at those places.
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
  // The vectors hold plain pointers, so erasing a row would lose its widgets without deleting
  // them: they are collected first. They are discarded once out of the vectors, when StopOf() can
  // no longer find them.
  std::vector<QWidget*> gone = flanges_[removed->flange].Widgets();
  for (QWidget* widget : bends_[removed->bend].Widgets()) gone.push_back(widget);
  flanges_.erase(flanges_.begin() + static_cast<std::ptrdiff_t>(removed->flange));
  bends_.erase(bends_.begin() + static_cast<std::ptrdiff_t>(removed->bend));
  Discard(gone);
  Relayout();
  FocusDimension(focus);
}

void FlatLengthDialog::CopyToClipboard() const {
  QGuiApplication::clipboard()->setText(ToQString(model_.CopyText()));
}

// Returns the chosen path, or an empty one when the user cancels, which callers take as nothing to
// do. The name and pattern are joined the way Qt's filters want them: "PDF" and "*.pdf" give "PDF
// (*.pdf)".
QString FlatLengthDialog::AskWhere(std::string_view title, std::string_view suggested,
                                   std::string_view filter, std::string_view pattern,
                                   std::string_view extension, bool opening) {
  // Starts in the documents folder, or in the home folder when the platform names none. Saving
  // proposes the suggested file there; opening uses its folder alone.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString start =
      QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(ToQString(suggested));
  const QString filters = ToQString(std::string(filter) + " (" + std::string(pattern) + ")");
  if (opening) {
    return QFileDialog::getOpenFileName(this, ToQString(title), QFileInfo(start).path(), filters);
  }
  QString path = QFileDialog::getSaveFileName(this, ToQString(title), start, filters);
  // The extension is added as given, so it must bring its own dot: with ".pdf", "plan" becomes
  // "plan.pdf" while "PLAN.PDF" stays as it is.
  if (!path.isEmpty() && !path.endsWith(ToQString(extension), Qt::CaseInsensitive)) {
    path += ToQString(extension);
  }
  return path;
}

void FlatLengthDialog::SayFailure(const std::string& text) {
  QMessageBox::critical(this, ToQString(model_.Words().title), ToQString(text));
}

// Only asks for the path; the overload that takes one does the work and reports failures. The
// part, its opening and the blank are split the same way, so the work can also be called without a
// file dialog.
void FlatLengthDialog::SaveAsPdf() {
  const FlatLengthWords words = model_.Words();
  const QString path = AskWhere(words.save_title, words.suggested_file, words.pdf_filter_name,
                                kPdfPattern, kPdfExtension, false);
  if (!path.isEmpty()) SaveAsPdf(path);
}

void FlatLengthDialog::SavePart() {
  const FlatLengthWords words = model_.Words();
  const QString path = AskWhere(words.save_part_title, words.suggested_part_file,
                                words.part_filter_name, kPartPattern, kPartExtension, false);
  if (!path.isEmpty()) SavePart(path);
}

// The model gives back the text of the failure, or nothing when the file was written; the caller
// gets true for success. The path is passed on as UTF-8.
bool FlatLengthDialog::SavePart(const QString& path) {
  const std::optional<std::string> failure = model_.SavePart(path.toStdString());
  if (failure) SayFailure(*failure);
  return !failure;
}

void FlatLengthDialog::OpenPart() {
  const FlatLengthWords words = model_.Words();
  const QString path = AskWhere(words.open_part_title, words.suggested_part_file,
                                words.part_filter_name, kPartPattern, kPartExtension, true);
  if (!path.isEmpty()) OpenPart(path);
}

// After a refusal the rows are left as they stand; only a part that was opened has them rebuilt
// from the model.
bool FlatLengthDialog::OpenPart(const QString& path) {
  if (const std::optional<std::string> refusal = model_.OpenPart(path.toStdString())) {
    SayFailure(*refusal);
    return false;
  }
  Rebuild();
  return true;
}

void FlatLengthDialog::ExportBlank() {
  const FlatLengthWords words = model_.Words();
  const QString path = AskWhere(words.export_blank_title, words.suggested_blank_file,
                                words.dxf_filter_name, kDxfPattern, kDxfExtension, false);
  if (!path.isEmpty()) ExportBlank(path);
}

bool FlatLengthDialog::ExportBlank(const QString& path) {
  const std::optional<std::string> failure = model_.ExportBlank(path.toStdString());
  if (failure) SayFailure(*failure);
  return !failure;
}

// Gives the part's values to the calculator window through its own boxes, so they pass through the
// same signals as the user's typing. A box the window lacks is skipped, and when none is found no
// Enter is sent.
void FlatLengthDialog::ApplyToWindow() {
  if (window_ == nullptr) return;
  QLineEdit* last = nullptr;
  for (const FlatLengthDialogModel::Typing& typing : model_.TypingsForWindow()) {
    auto* box = window_->findChild<QLineEdit*>(ToQString(typing.box));
    if (box == nullptr) continue;
    // Typed over the box's whole text, as the user types it.
    box->selectAll();
    // insert() replaces the selection and emits textChanged, so a FieldEdit hands the text to its
    // field as a user edit, which its own program writes do not do.
    box->insert(ToQString(typing.text));
    last = box;
  }
  if (last == nullptr) return;
  // One Enter, in the last box filled, once all the values are in place. sendEvent() delivers at
  // once and does not take ownership, so the events can live on the stack and their handling is
  // over before Refresh() below.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(last, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(last, &release);
  // Asked before Refresh(), which may hide the button and so take its focus away.
  const bool had_focus = apply_->hasFocus();
  Refresh();
  // The button hides itself: the focus goes back to the rows.
  if (had_focus) FocusDimension(model_.CurrentFlange());
}

void FlatLengthDialog::Calibrate() {
  if (!model_.CanCalibrate()) return;
  CalibrationDialog calibration(model_.Fields(), model_.Sheet().format, model_.ShopPath(),
                                model_.CalibrationStart(), this);
  calibration.exec();
  // When nothing was saved, the shop's values and the rows stay as they are.
  if (!calibration.Saved()) return;
  // The materials are listed from the shop just read again, so this comes before FillMaterials();
  // Relayout() ends by showing the results anew.
  model_.ReloadShop();
  FillMaterials();
  // A DeltaL may now say it is measured: its column widens.
  Relayout();
}

void FlatLengthDialog::ShowHelp() {
  FlangeConventionHelp help(this);
  help.exec();
}

void FlatLengthDialog::FillMaterials() {
  // Clearing and filling the list move its current index; the blocker holds the combo box's
  // signals back until the model's own choice is selected again.
  const QSignalBlocker quiet(material_);
  material_->clear();
  for (const FlatLengthDialogModel::MaterialEntry& entry : model_.MaterialEntries()) {
    material_->addItem(ToQString(entry.label));
  }
  material_->setCurrentIndex(static_cast<int>(model_.MaterialIndex()));
}

// Takes widgets out of use for good. The filter and the connections go first, so that nothing set
// off by the hiding comes back to the dialog from them. Deletion waits for the event loop, because
// the removal may have been started by a key pressed in one of these very widgets.
void FlatLengthDialog::Discard(const std::vector<QWidget*>& widgets) {
  for (QWidget* widget : widgets) {
    widget->removeEventFilter(this);
    widget->disconnect(this);
    widget->hide();
    widget->deleteLater();
  }
}

void FlatLengthDialog::DropRows() {
  for (const FlangeRow& row : flanges_) Discard(row.Widgets());
  for (const BendRow& row : bends_) Discard(row.Widgets());
  flanges_.clear();
  bends_.clear();
}

// Makes all the rows anew from the model, as an opened part may have another number of flanges
// than the one shown before.
void FlatLengthDialog::Rebuild() {
  DropRows();
  for (std::size_t i = 0; i < model_.Flanges(); ++i) {
    flanges_.push_back(MakeFlange(i));
    if (i + 1 < model_.Flanges()) bends_.push_back(MakeBend(i));
  }
  {
    // The reference comes from the model; without the blocker, textChanged would send it back
    // there as if it had been typed.
    const QSignalBlocker quiet(reference_);
    reference_->setText(ToQString(model_.Reference()));
  }
  FillMaterials();
  Relayout();
  FocusDimension(model_.CurrentFlange());
}

bool FlatLengthDialog::SaveAsPdf(const QString& path) {
  if (SaveFlatLengthPdf(model_.Sheet(), path)) return true;
  // The path is shown with the platform's own separators, backslashes on Windows, though Qt uses
  // slashes inside.
  QMessageBox::critical(
      this, windowTitle(),
      ToQString(SaveFailureText(QDir::toNativeSeparators(path).toStdString(), model_.Language())));
  return false;
}

void FlatLengthDialog::Print(const QString& module) {
  // The page as it stood when the user asked, whatever changes meanwhile.
  const FlatLengthSheet sheet = model_.Sheet();
  // The painter lambda refers to the local sheet, so the page has to be painted before PrintPage()
  // returns.
  PrintPage(
      this, ToQString(kFlatLengthDocument),
      [&sheet](QPainter& painter, const QRectF& page) {
        PaintFlatLengthPage(painter, page, sheet);
      },
      model_.Language(), module);
}

}  // namespace cintrelle::qt
