/*
 * Builds the load check dialog and redraws it when a choice, the typed Rm or one of the window's
 * followed boxes changes. Each change goes to the model first, then Display reads the results back
 * into the labels; no figure is worked out here. The constructor makes and connects the widgets,
 * lays them out, and only then draws for the first time. Display never writes to the choices or
 * the Rm box, so a redraw cannot set off another.
 */
#include "qt/load_check_dialog.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>
#include <tuple>

#include "qt/dialog_button.h"
#include "qt/error_box_dialog.h"
#include "qt/qt_text.h"

namespace cintrelle::qt {

namespace {

// Wide enough for a check's sentence on one or two lines.
constexpr int kSentenceWidth = 480;

// Plain text keeps Qt from guessing at markup: a '<' in a text shows as it is and a newline stays
// a line break.
QLabel* MakeLabel(QWidget* parent, bool wrapped = false) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wrapped);
  return label;
}

void Colour(QLabel* label, Color color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(palette);
}

}  // namespace

LoadCheckDialog::LoadCheckDialog(const CalculatorWindow& calculator,
                                 const std::filesystem::path& shop_file, QWidget* window)
    : QDialog(window),
      model_(calculator, calculator.Format(), shop_file),
      words_(LoadCheckWordsIn(calculator.App().Language())) {
  setWindowTitle(ToQString(words_.load_check_title));
  setAccessibleName(ToQString(words_.load_check_title));
  setAccessibleDescription(ToQString(words_.load_check_description));

  shop_note_ = MakeLabel(this, true);
  // Set only here: neither Refresh nor Display touches the note again. When empty it is hidden, so
  // it takes no room in the layout.
  shop_note_->setText(ToQString(model_.ShopNote()));
  shop_note_->setVisible(!model_.ShopNote().empty());

  press_ = MakeChoice(model_.PressChoices(), words_.press_name, words_.press_hint);
  die_ = MakeChoice(model_.DieChoices(), words_.die_name, words_.die_hint);
  punch_ = MakeChoice(model_.PunchChoices(), words_.punch_name, words_.punch_hint);
  material_ =
      MakeChoice(model_.MaterialChoices(), words_.check_material_name, words_.check_material_hint);
  rm_ = new QLineEdit(this);
  rm_->setAccessibleName(ToQString(words_.rm_name));
  rm_->setAccessibleDescription(ToQString(words_.rm_hint));
  rm_->setToolTip(ToQString(words_.rm_hint));
  auto* choices = new QFormLayout;
  // Only the first entry spells out its type; the others take it over, which turns the combo boxes
  // and the line edit alike into QWidget pointers.
  for (const auto& [caption, name, control] :
       {std::tuple<std::string_view, std::string_view, QWidget*>{words_.press_caption,
                                                                 words_.press_name, press_},
        {words_.die_caption, words_.die_name, die_},
        {words_.punch_caption, words_.punch_name, punch_},
        {words_.check_material_caption, words_.check_material_name, material_},
        {words_.rm_caption, words_.rm_name, rm_}}) {
    auto* label = new QLabel(ToQString(caption), this);
    // A combo box is read by its label and its choice.
    label->setAccessibleName(ToQString(name));
    label->setBuddy(control);
    choices->addRow(label, control);
  }
  // Connected after MakeChoice has filled the boxes, since adding the first item already changes
  // the index. These slots call Display, which writes to labels made further down, so nothing
  // before the end of the constructor may change a choice or the Rm text.
  connect(press_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.ChoosePress(static_cast<std::size_t>(index));
    Display();
  });
  connect(die_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.ChooseDie(static_cast<std::size_t>(index));
    Display();
  });
  connect(punch_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.ChoosePunch(static_cast<std::size_t>(index));
    Display();
  });
  connect(material_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.ChooseMaterial(static_cast<std::size_t>(index));
    Display();
  });
  connect(rm_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.TypeRm(text.toStdString());
    Display();
  });

  auto* figures = new QGridLayout;
  for (std::size_t row = 0; row < kFigures; ++row) {
    figures_[row] = {MakeLabel(this), MakeLabel(this), MakeLabel(this)};
    figures_[row].value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figures_[row].value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_[row].caption->setBuddy(figures_[row].value);
    const int r = static_cast<int>(row);
    figures->addWidget(figures_[row].caption, r, 0);
    figures->addWidget(figures_[row].value, r, 1);
    figures->addWidget(figures_[row].unit, r, 2);
  }
  // The empty fourth column takes the spare width, so the units stay beside their values.
  figures->setColumnStretch(3, 1);

  auto* checks = new QGridLayout;
  // One pass more than there are checks: with kChecks at 4, passes 0 to 3 fill checks_ and pass 4
  // makes the verdict, in the same columns below them.
  for (std::size_t check = 0; check <= kChecks; ++check) {
    CheckRow& row = check < kChecks ? checks_[check] : verdict_;
    row = {MakeLabel(this), MakeLabel(this, true)};
    QFont bold = row.state->font();
    bold.setBold(true);
    row.state->setFont(bold);
    row.sentence->setMinimumWidth(kSentenceWidth);
    // Aligned to the top, so the state stays level with the first line of a sentence that wraps.
    checks->addWidget(row.state, static_cast<int>(check), 0, Qt::AlignTop);
    checks->addWidget(row.sentence, static_cast<int>(check), 1);
  }
  checks->setColumnStretch(1, 1);

  notes_ = MakeLabel(this, true);
  notes_->setAccessibleName(ToQString(words_.notes_name));
  auto* suitable_caption = new QLabel(ToQString(words_.suitable_dies_caption), this);
  suitable_ = MakeLabel(this, true);
  suitable_caption->setBuddy(suitable_);
  auto* suitable = new QHBoxLayout;
  suitable->addWidget(suitable_caption, 0, Qt::AlignTop);
  suitable->addWidget(suitable_, 1);
  message_ = MakeLabel(this, true);
  Colour(message_, kLoadCheckMessageColor);

  copy_ = MakeDialogButton(words_.copy_label, words_.copy_check_hint, this);
  close_ = MakeDialogButton(words_.close_check_label, {}, this);
  connect(copy_, &QPushButton::clicked, this, &LoadCheckDialog::CopyToClipboard);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy_);
  buttons->addStretch(1);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(shop_note_);
  layout->addLayout(choices);
  layout->addLayout(figures);
  layout->addLayout(checks);
  layout->addWidget(notes_);
  layout->addLayout(suitable);
  layout->addWidget(message_);
  layout->addStretch(1);
  layout->addLayout(buttons);

  for (const auto& [from, to] : {std::pair<QWidget*, QWidget*>{press_, die_},
                                 {die_, punch_},
                                 {punch_, material_},
                                 {material_, rm_},
                                 {rm_, copy_},
                                 {copy_, close_}}) {
    setTabOrder(from, to);
  }
  FollowWindow(window);
  Display();
  press_->setFocus(Qt::OtherFocusReason);
}

// Item n of the box is entry n of the list given, and the slots send that position back to the
// model as the choice; sorting the items or adding one here would select the wrong entry.
QComboBox* LoadCheckDialog::MakeChoice(const std::vector<std::string>& choices,
                                       std::string_view name, std::string_view hint) {
  auto* box = new QComboBox(this);
  for (const std::string& choice : choices) box->addItem(ToQString(choice));
  box->setAccessibleName(ToQString(name));
  box->setAccessibleDescription(ToQString(hint));
  box->setToolTip(ToQString(hint));
  return box;
}

// Finds each followed box by the object name its role gives, and skips a name for which the window
// has no line edit. Without a window the dialog still works, but follows nothing.
void LoadCheckDialog::FollowWindow(QWidget* window) {
  if (window == nullptr) return;
  for (const auto member : kLoadCheckFollowed) {
    for (const BoxRole& role : kBoxRoles) {
      if (role.box != member) continue;
      if (auto* box = window->findChild<QLineEdit*>(ToQString(role.name))) {
        // Fires for text set by code as well as typed text. Qt drops the connection when either
        // end is destroyed, so a deleted dialog is not called.
        connect(box, &QLineEdit::textChanged, this, &LoadCheckDialog::Refresh);
      }
    }
  }
}

void LoadCheckDialog::Refresh() {
  model_.Refresh();
  Display();
}

void LoadCheckDialog::Display() {
  const std::vector<ResultsRow> figures = model_.FigureRows();
  for (std::size_t row = 0; row < kFigures; ++row) {
    // Rows past the model's last figure are blanked, so nothing of an earlier result lingers.
    const bool shown = row < figures.size();
    figures_[row].caption->setText(shown ? ToQString(figures[row][0]) : QString());
    figures_[row].value->setText(shown ? ToQString(figures[row][1]) : QString());
    figures_[row].unit->setText(shown ? ToQString(figures[row][2]) : QString());
  }
  const std::vector<Model::Line> lines = model_.Lines();
  for (std::size_t check = 0; check <= kChecks; ++check) {
    CheckRow& row = check < kChecks ? checks_[check] : verdict_;
    // With three lines from the model, rows 0 to 2 show them, row 3 gets an empty Line and row 4
    // the verdict.
    const Model::Line line =
        check < kChecks ? (check < lines.size() ? lines[check] : Model::Line{}) : model_.Verdict();
    // While the model has no check, states, sentences and accessible names are all cleared, the
    // verdict's included.
    const bool shown = model_.Check() != nullptr;
    row.state->setText(shown ? ToQString(line.state) : QString());
    row.sentence->setText(shown ? ToQString(line.sentence) : QString());
    row.state->setAccessibleName(shown ? ToQString(line.name) : QString());
    Colour(row.state, line.color);
  }
  QStringList notes;
  for (const std::string& note : model_.Notes()) notes << ToQString(note);
  notes_->setText(notes.join('\n'));
  suitable_->setText(ToQString(model_.SuitableDies()));
  const ErrorText& error = model_.ErrorShown();
  message_->setText(error.text.empty() ? QString() : ShownErrorText(error));
  // Hidden without an error, so the layout closes up; the text is emptied as well.
  message_->setVisible(!error.text.empty());
}

void LoadCheckDialog::CopyToClipboard() const {
  // Takes the model's own text at the moment of the call, not what the labels hold.
  QGuiApplication::clipboard()->setText(ToQString(model_.CopyText()));
}

}  // namespace cintrelle::qt
