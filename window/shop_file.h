// L'atelier's file, as every window and command keeps it.
//
// Nothing is lost: a change is saved at once, the previous file kept beside
// it as "atelier.json.bak"; a file that cannot be read is never written
// (the shop is then read-only, and says why with the line and the key); and
// before each save the file is read again. When another program (another
// window) changed it since, the change is made on what the file now holds,
// so that both are kept; when it cannot be (the row it changes was changed
// or removed there), it is not saved and the user is told, and the shop
// shows the file as it now is.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "texts/language.h"
#include "window/shop.h"

namespace cintrelle {

// $XDG_CONFIG_HOME/calculateur-pliage/atelier.json (~/.config without it) on
// Linux, %APPDATA%\Calculateur de pliage\atelier.json on Windows; empty when
// the environment gives no such folder.
std::filesystem::path DefaultShopPath();

// A file's name as messages show it, in UTF-8.
std::string ShownPath(const std::filesystem::path& path);

// One change, described by what it changes so that it can be made again on
// the file as another program left it. Cells are in the shop's form
// (CheckedCell).
struct ShopChange {
  // kPutMeasured: a measured deduction `row` in place of the table's row for
  // the same tools (window/measured_deductions.h), `before` as it stood, or
  // added when `before` is empty; not made when that row is no longer
  // `before` (another program measured the same tools meanwhile).
  enum class Kind { kSetCell, kAddRow, kRemoveRow, kReplaceTable, kPutMeasured };
  Kind kind = Kind::kSetCell;
  ShopTable table = ShopTable::kPresses;
  ShopRow before;  // kSetCell, kRemoveRow, kPutMeasured: the row as it stood
  std::size_t column = 0;
  std::string text;                        // kSetCell
  ShopRow row;                             // kAddRow, kPutMeasured
  std::vector<ShopRow> rows_before, rows;  // kReplaceTable
};

struct SaveOutcome {
  bool saved = false;
  // What the user must be told: why it was not saved, or that another
  // program's changes were read in; empty when it was saved plainly.
  std::string message;
};

class ShopFile {
 public:
  // Its problems and messages are said in `language`.
  explicit ShopFile(std::filesystem::path path, texts::Language language = texts::Language::kFrench)
      : path_(std::move(path)), language_(language) {}

  // Reads the file: a missing one is an empty shop, made at the first save.
  void Load();

  const std::filesystem::path& Path() const { return path_; }
  const Shop& Content() const { return shop_; }
  bool Exists() const { return exists_; }
  // The file could not be read: it is shown as far as nothing, and never
  // written. Problem() says why.
  bool ReadOnly() const { return !problem_.empty(); }
  const std::string& Problem() const { return problem_; }

  SaveOutcome Apply(const ShopChange& change);

 private:
  std::filesystem::path path_;
  texts::Language language_;
  Shop shop_;
  bool exists_ = false;
  std::string bytes_;  // the file as last read or written
  std::string problem_;
};

// The change made on `shop`; false when the row it changes is not there.
bool ApplyChange(Shop& shop, const ShopChange& change);

}  // namespace cintrelle
