// The "Atelier" dialog without a screen: the shop's four tables edited in
// place, for the bindings to draw and forward.
//
// Each cell is checked as it is left, with the window's messages ("'abc'
// n'est pas une valeur en virgule flottante correcte." for a number that
// does not read, the column's own sentence for one out of its limit), and
// each change is saved at once (window/shop_file.h): a cell refused, or a
// save that fails, leaves the table as it was and says why in Message(). A
// file that cannot be read opens read-only, with its message, and nothing
// can be changed. Each table is imported from or exported to a CSV file by
// the codec the program hands in (the command line's reader and writer).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "window/application.h"
#include "window/colors.h"
#include "window/shop.h"
#include "window/shop_file.h"

namespace cintrelle {

inline constexpr std::string_view kShopEditorTitle = "Atelier";
inline constexpr std::string_view kAddRowLabel = "Ajouter une ligne";
inline constexpr std::string_view kRemoveRowLabel = "Supprimer la ligne";
inline constexpr std::string_view kImportLabel = "Importer…";
inline constexpr std::string_view kExportLabel = "Exporter…";
inline constexpr std::string_view kCloseShopLabel = "Fermer";
inline constexpr std::string_view kShopEditorDescription =
    "Les presses, matrices, poinçons et matériaux de l'atelier ; chaque case est enregistrée "
    "dès qu'elle est changée.";
inline constexpr std::string_view kAddRowHint =
    "Va à la ligne nouvelle, en fin de table : elle est ajoutée dès que sa première case est "
    "saisie (Inser).";
inline constexpr std::string_view kRemoveRowHint = "Supprime la ligne en cours (Ctrl+Suppr).";
inline constexpr std::string_view kImportHint =
    "Remplace la table affichée par celle d'un fichier CSV, lu et vérifié en entier d'abord.";
inline constexpr std::string_view kExportHint = "Enregistre la table affichée en fichier CSV.";
inline constexpr std::string_view kCsvFilterName = "Fichiers CSV";
inline constexpr std::string_view kCsvPattern = "*.csv";
inline constexpr std::string_view kCsvExtension = ".csv";
inline constexpr Color kShopEditorMessageColor{176, 0, 0};

// The desktop's file dialogs: "Importer la table « Matrices »", and the
// name an export offers, "matrices.csv".
std::string ImportTitle(const ShopTableShape& table);
std::string ExportTitle(const ShopTableShape& table);
std::string SuggestedCsvFile(const ShopTableShape& table);

// A table read from, or written to, a CSV file: the rows, or why not. A
// file is written for the window's number format (a French session's
// spreadsheet reads ";" and ",").
struct TableCsvCodec {
  std::function<std::variant<std::vector<ShopRow>, std::string>(const std::filesystem::path&,
                                                                const ShopTableShape&)>
      read;
  std::function<std::optional<std::string>(const std::filesystem::path&, const Shop&,
                                           const ShopTableShape&, const NumberFormat&)>
      write;
};

class ShopEditor {
 public:
  // Reads the file now: the dialog is opened.
  ShopEditor(std::filesystem::path file, const NumberFormat& format, TableCsvCodec codec = {});

  bool ReadOnly() const { return file_.ReadOnly(); }
  // The program reads and writes CSV files: import and export are offered.
  bool HasCsv() const { return codec_.read && codec_.write; }
  // What the user must read: the file's fault (read-only), the last refusal
  // or failed save, another program's changes read in; empty otherwise.
  const std::string& Message() const { return message_.text; }
  // The same with the user's text it quotes, which the view shows as the
  // window's error box does (an invisible character as U+FFFD).
  const ErrorText& MessageText() const { return message_; }
  const std::filesystem::path& Path() const { return file_.Path(); }

  std::size_t RowCount(ShopTable table) const { return Rows(table).size(); }
  // The cell as shown, numbers with the window's separator.
  std::string Cell(ShopTable table, std::size_t row, std::size_t column) const;
  // A column's heading: its caption and unit, "Charge admissible (t/m)".
  static std::string Heading(const ShopColumn& column);

  // Each true when the change is saved.
  bool SetCell(ShopTable table, std::size_t row, std::size_t column, const std::string& text);
  // A row of texts typed in the window's format, one per column.
  bool AddRow(ShopTable table, const std::vector<std::string>& texts);
  bool RemoveRow(ShopTable table, std::size_t row);
  bool Import(ShopTable table, const std::filesystem::path& csv);
  bool Export(ShopTable table, const std::filesystem::path& csv);

 private:
  const std::vector<ShopRow>& Rows(ShopTable table) const { return file_.Content().Rows(table); }
  bool Save(const ShopChange& change);
  bool Refuse(std::string message);
  bool Refuse(const Exception& e);

  ShopFile file_;
  NumberFormat format_;
  TableCsvCodec codec_;
  ErrorText message_;
};

}  // namespace cintrelle
