/*
 * Shows the shop's tables in tabs and passes each edit, addition, removal, import and export to
 * the editor model, whose message is shown afterwards. User edits arrive through the tables'
 * itemChanged signal, which Qt also sends when code sets an item; a flag raised during filling
 * keeps the two apart. Row numbers in a widget equal the model's, and in an editable table one
 * blank row follows them, so a row number equal to the model's count means the new row.
 */
#include "qt/shop_editor_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

#include "qt/dialog_button.h"
#include "qt/error_box_dialog.h"
#include "qt/qt_text.h"

namespace cintrelle::qt {

namespace {

// Qt takes the pattern to match from the brackets after the name.
QString CsvFilter() {
  return ToQString(std::string(kCsvFilterName) + " (" + std::string(kCsvPattern) + ")");
}

QString DocumentsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder.isEmpty() ? QDir::homePath() : folder;
}

}  // namespace

ShopEditorDialog::ShopEditorDialog(const std::filesystem::path& shop_file,
                                   const NumberFormat& format, TableCsvCodec codec, QWidget* window)
    : QDialog(window), editor_(shop_file, format, std::move(codec)) {
  setWindowTitle(ToQString(kShopEditorTitle));
  setAccessibleName(ToQString(kShopEditorTitle));
  setAccessibleDescription(ToQString(kShopEditorDescription));

  tabs_ = new QTabWidget(this);
  for (std::size_t tab = 0; tab < kTables.size(); ++tab) {
    const ShopTableShape& shape = ShapeOf(kTables[tab]);
    auto* table = new QTableWidget(this);
    table->setColumnCount(static_cast<int>(shape.columns.size()));
    QStringList headings;
    for (const ShopColumn& column : shape.columns)
      headings << ToQString(ShopEditor::Heading(column));
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the next control instead of walking through its cells.
    table->setTabKeyNavigation(false);
    table->setAccessibleName(ToQString(CaptionOf(shape)));
    table->installEventFilter(this);
    connect(table, &QTableWidget::itemChanged, this,
            [this, tab](QTableWidgetItem* item) { CellEdited(tab, item); });
    tables_[tab] = table;
    tabs_->addTab(table, ToQString(CaptionOf(shape)));
  }

  message_ = new QLabel(this);
  // As plain text, a message that holds angle brackets is not read as markup.
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  QPalette red = message_->palette();
  red.setColor(QPalette::WindowText, ToQColor(kShopEditorMessageColor));
  message_->setPalette(red);

  add_ = MakeDialogButton(kAddRowLabel, kAddRowHint, this);
  remove_ = MakeDialogButton(kRemoveRowLabel, kRemoveRowHint, this);
  import_ = MakeDialogButton(kImportLabel, kImportHint, this);
  export_ = MakeDialogButton(kExportLabel, kExportHint, this);
  close_ = MakeDialogButton(kCloseShopLabel, {}, this);
  connect(add_, &QPushButton::clicked, this, &ShopEditorDialog::AddRow);
  connect(remove_, &QPushButton::clicked, this, &ShopEditorDialog::RemoveRow);
  connect(import_, &QPushButton::clicked, this, &ShopEditorDialog::AskImport);
  connect(export_, &QPushButton::clicked, this, &ShopEditorDialog::AskExport);
  // Edits reach the model as they are made, so closing has nothing left to confirm and shares the
  // path of Escape.
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {add_, remove_, import_, export_}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);

  // A file it cannot read is shown as far as nothing, and never changed.
  const bool editable = !editor_.ReadOnly();
  // Export is left out of this list and stays enabled when the file is read-only.
  for (QPushButton* button : {add_, remove_, import_}) button->setEnabled(editable);
  FillAll();
  ShowMessage();
  resize(720, 420);
  tabs_->setFocus(Qt::OtherFocusReason);
}

ShopEditorDialog::~ShopEditorDialog() {
  // A cell still being edited is committed as the dialog goes, after its
  // model: what it holds is left unsaved, as Escape would leave it.
  for (QTableWidget* table : tables_) table->disconnect(this);
}

// Rebuilds each item from the model. With 5 rows in an editable file, 6 are shown and row 5 is
// left blank; read-only, just the 5. setItem hands the item to the table, which deletes the one it
// replaces.
void ShopEditorDialog::Fill(std::size_t tab) {
  const ShopTable table = kTables[tab];
  const ShopTableShape& shape = ShapeOf(table);
  QTableWidget* widget = tables_[tab];
  filling_ = true;
  const std::size_t rows = editor_.RowCount(table);
  // The row after the last is the new one, while the file may be changed.
  const std::size_t shown = rows + (editor_.ReadOnly() ? 0 : 1);
  widget->setRowCount(static_cast<int>(shown));
  for (std::size_t row = 0; row < shown; ++row) {
    for (std::size_t column = 0; column < shape.columns.size(); ++column) {
      auto* item = new QTableWidgetItem(row < rows ? ToQString(editor_.Cell(table, row, column))
                                                   : QString());
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (!editor_.ReadOnly()) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
      widget->setItem(static_cast<int>(row), static_cast<int>(column), item);
    }
  }
  filling_ = false;
}

void ShopEditorDialog::FillAll() {
  for (std::size_t tab = 0; tab < kTables.size(); ++tab) Fill(tab);
}

// Decides by row number whether the edit changes a stored row or the new one: with 5 stored rows,
// row 4 goes to SetCell and row 5 to AddRow, which is given the texts of the whole row.
void ShopEditorDialog::CellEdited(std::size_t tab, QTableWidgetItem* item) {
  if (filling_) return;
  const ShopTable table = kTables[tab];
  // Filled again, the table holds new items: the edited one is gone.
  const int at_row = item->row();
  const int at_column = item->column();
  const auto row = static_cast<std::size_t>(at_row);
  const auto column = static_cast<std::size_t>(at_column);
  QTableWidget* widget = tables_[tab];
  if (row < editor_.RowCount(table)) {
    editor_.SetCell(table, row, column, item->text().toStdString());
    // Refused, the cell shows what the file holds; saved, the file may hold
    // another program's changes too.
    Fill(tab);
  } else {
    // The new row: added once what is typed in it makes a row; until then
    // its texts stay as typed, the message saying what is missing.
    std::vector<std::string> texts;
    for (int c = 0; c < widget->columnCount(); ++c) {
      const QTableWidgetItem* cell = widget->item(at_row, c);
      texts.push_back(cell != nullptr ? cell->text().toStdString() : std::string());
    }
    if (editor_.AddRow(table, texts)) Fill(tab);
  }
  // Filling replaces the items, so the edited cell is made current again by its position.
  widget->setCurrentCell(at_row, at_column);
  ShowMessage();
}

void ShopEditorDialog::AddRow() {
  QTableWidget* widget = tables_.at(static_cast<std::size_t>(tabs_->currentIndex()));
  // The last row is the blank one, as read-only tables are turned away on the next line.
  const int last = widget->rowCount() - 1;
  if (editor_.ReadOnly() || last < 0) return;
  widget->setFocus(Qt::OtherFocusReason);
  widget->setCurrentCell(last, 0);
  widget->editItem(widget->item(last, 0));
}

void ShopEditorDialog::RemoveRow() {
  const auto tab = static_cast<std::size_t>(tabs_->currentIndex());
  QTableWidget* widget = tables_.at(tab);
  const int row = widget->currentRow();
  // The blank row is not in the model, so with 5 stored rows a current row of 5 removes nothing;
  // -1 means no cell is current.
  if (editor_.ReadOnly() || row < 0 ||
      static_cast<std::size_t>(row) >= editor_.RowCount(Current())) {
    return;
  }
  editor_.RemoveRow(Current(), static_cast<std::size_t>(row));
  FillAll();
  // Removing the last of 5 rows, row 4, leaves rows 0 to 3 and the blank row 4, which becomes
  // current. The limits matter when the table shrank further or when no column is current,
  // reported as -1.
  widget->setCurrentCell(std::min(row, widget->rowCount() - 1),
                         std::max(widget->currentColumn(), 0));
  ShowMessage();
}

// The tables are filled again even after a refusal, so the cells show what the model holds. The
// path goes over as UTF-16 for std::filesystem to convert to the system's own form, accents
// included.
bool ShopEditorDialog::Import(const QString& path) {
  const bool done = editor_.Import(Current(), std::filesystem::path(path.toStdU16String()));
  FillAll();
  ShowMessage();
  return done;
}

bool ShopEditorDialog::Export(const QString& path) {
  const bool done = editor_.Export(Current(), std::filesystem::path(path.toStdU16String()));
  ShowMessage();
  return done;
}

void ShopEditorDialog::AskImport() {
  const QString path = QFileDialog::getOpenFileName(
      this, ToQString(ImportTitle(ShapeOf(Current()))), DocumentsFolder(), CsvFilter());
  if (!path.isEmpty()) Import(path);
}

void ShopEditorDialog::AskExport() {
  const ShopTableShape& shape = ShapeOf(Current());
  QString path = QFileDialog::getSaveFileName(
      this, ToQString(ExportTitle(shape)),
      QDir(DocumentsFolder()).filePath(ToQString(SuggestedCsvFile(shape))), CsvFilter());
  if (path.isEmpty()) return;
  if (!path.endsWith(ToQString(kCsvExtension), Qt::CaseInsensitive)) {
    path += ToQString(kCsvExtension);
  }
  Export(path);
}

// An empty message hides the label, and the layout gives its room to the tabs.
void ShopEditorDialog::ShowMessage() {
  const ErrorText& message = editor_.MessageText();
  message_->setText(message.text.empty() ? QString() : ShownErrorText(message));
  message_->setVisible(!message.text.empty());
}

// Sees the tables' keys before the tables do, and returning true keeps a handled key from them.
// Modifiers must match exactly: Insert alone adds a row, while Shift+Insert passes through to the
// usual handling.
bool ShopEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool is_table = qobject_cast<QTableWidget*>(watched) != nullptr;
    if (is_table && key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
      AddRow();
      return true;
    }
    if (is_table && key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
      RemoveRow();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace cintrelle::qt
