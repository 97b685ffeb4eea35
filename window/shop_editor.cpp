/*
 * Carries the dialog's edits to the shop file. Each edit checks its input, builds a ShopChange and
 * hands it to Save, which applies it through file_ and keeps the outcome's message. The change
 * carries the row or table as the dialog last saw it, because the file may have been altered by
 * another program in the meantime. Refusals go through Refuse, which sets the message and returns
 * false, so a caller can return its result directly.
 */
#include "window/shop_editor.h"

#include <stdexcept>
#include <utility>

#include "calc/errors.h"
#include "window/application.h"

namespace cintrelle {

std::string ImportTitle(const ShopTableShape& table) {
  return "Importer la table « " + CaptionOf(table) + " »";
}

std::string ExportTitle(const ShopTableShape& table) {
  return "Exporter la table « " + CaptionOf(table) + " »";
}

std::string SuggestedCsvFile(const ShopTableShape& table) {
  return std::string(table.key) + std::string(kCsvExtension);
}

ShopEditor::ShopEditor(std::filesystem::path file, const NumberFormat& format, TableCsvCodec codec)
    : file_(std::move(file)), format_(format), codec_(std::move(codec)) {
  file_.Load();
  if (file_.ReadOnly()) {
    message_.text = "L'atelier est ouvert en lecture seule : " + file_.Problem() + ".";
  }
}

std::string ShopEditor::Cell(ShopTable table, std::size_t row, std::size_t column) const {
  const ShopTableShape& shape = ShapeOf(table);
  return ShownCell(shape.columns[column], Rows(table).at(row).at(column), format_);
}

std::string ShopEditor::Heading(const ShopColumn& column) {
  std::string heading = CaptionOf(column);
  if (!column.unit.empty()) heading += " (" + std::string(column.unit) + ")";
  return heading;
}

bool ShopEditor::Refuse(std::string message) {
  // The two zeros say that no part of this message quotes the user's text; the overload below
  // takes the quoted range from the exception.
  message_ = {std::move(message), 0, 0};
  return false;
}

bool ShopEditor::Refuse(const Exception& e) {
  message_ = {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
  return false;
}

bool ShopEditor::Save(const ShopChange& change) {
  const SaveOutcome outcome = file_.Apply(change);
  // The message is set on success as well, since a save that went through can still report that
  // another program had changed the file.
  message_ = {outcome.message.empty() ? std::string() : ErrorBoxText(outcome.message), 0, 0};
  return outcome.saved;
}

bool ShopEditor::SetCell(ShopTable table, std::size_t row, std::size_t column,
                         const std::string& text) {
  // Refuse takes its text by value, so message_.text is copied before message_ is overwritten.
  if (ReadOnly()) return Refuse(message_.text);
  const ShopTableShape& shape = ShapeOf(table);
  if (column >= shape.columns.size()) throw std::out_of_range("no such column");
  ShopChange change;
  change.kind = ShopChange::Kind::kSetCell;
  change.table = table;
  // A copy of the whole row, by which ApplyChange finds it again: the index may no longer fit if
  // the file has changed. at() throws for a row that does not exist.
  change.before = Rows(table).at(row);
  change.column = column;
  try {
    change.text = CheckedCell(shape.columns[column], text, format_);
  } catch (const Exception& e) {
    return Refuse(e);
  }
  // Compared in the stored form, so retyping a number in another notation for the same value, 2.50
  // over 2.5, writes no file.
  if (change.text == change.before[column]) {
    message_ = {};
    return true;
  }
  return Save(change);
}

bool ShopEditor::AddRow(ShopTable table, const std::vector<std::string>& texts) {
  if (ReadOnly()) return Refuse(message_.text);
  const ShopTableShape& shape = ShapeOf(table);
  ShopChange change;
  change.kind = ShopChange::Kind::kAddRow;
  change.table = table;
  try {
    for (std::size_t c = 0; c < shape.columns.size(); ++c) {
      // Texts missing at the end count as empty and surplus ones are ignored. One name is thus
      // enough for a new press, whose other columns are optional, but not for a measured
      // deduction, whose first five are required.
      change.row.push_back(
          CheckedCell(shape.columns[c], c < texts.size() ? texts[c] : std::string(), format_));
    }
  } catch (const Exception& e) {
    return Refuse(e);
  }
  return Save(change);
}

bool ShopEditor::RemoveRow(ShopTable table, std::size_t row) {
  if (ReadOnly()) return Refuse(message_.text);
  ShopChange change;
  change.kind = ShopChange::Kind::kRemoveRow;
  change.table = table;
  change.before = Rows(table).at(row);
  return Save(change);
}

bool ShopEditor::Import(ShopTable table, const std::filesystem::path& csv) {
  if (ReadOnly()) return Refuse(message_.text);
  if (!codec_.read) return Refuse("Ce programme n'importe pas de fichier CSV.");
  // The codec returns either all the rows or a reason, so a file it refuses changes nothing in the
  // table.
  std::variant<std::vector<ShopRow>, std::string> rows = codec_.read(csv, ShapeOf(table));
  if (const std::string* why = std::get_if<std::string>(&rows)) {
    return Refuse(ErrorBoxText("« " + ShownPath(csv) + " », " + *why));
  }
  ShopChange change;
  change.kind = ShopChange::Kind::kReplaceTable;
  change.table = table;
  // The table as the user saw it when replacing it: ApplyChange refuses the import if the rows in
  // the file are no longer these.
  change.rows_before = Rows(table);
  change.rows = std::move(std::get<std::vector<ShopRow>>(rows));
  return Save(change);
}

bool ShopEditor::Export(ShopTable table, const std::filesystem::path& csv) {
  if (!codec_.write) return Refuse("Ce programme n'exporte pas de fichier CSV.");
  if (const std::optional<std::string> why =
          codec_.write(csv, file_.Content(), ShapeOf(table), format_)) {
    return Refuse(ErrorBoxText(*why));
  }
  message_ = {};
  return true;
}

}  // namespace cintrelle
