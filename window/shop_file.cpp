/*
 * Finds, loads and saves the shop's file, which other programs may write too. Load remembers the
 * bytes it read along with the shop; Apply reads the file again, compares the bytes, and makes the
 * change on whichever content is current. The new content is written beside the file, the old goes
 * to a .bak, and then the new one is put in place. The shop in memory takes the change only after
 * that last step, so a failed write leaves it as it was.
 */
#include "window/shop_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <variant>

#include "texts/catalogue.h"
#include "window/error_reason.h"
#include "window/measured_deductions.h"
#include "window/shop_json.h"
#include "window/whole_file.h"

namespace cintrelle {

namespace fs = std::filesystem;

namespace {

using texts::Key;

std::string Quoted(const fs::path& path, texts::Language language) {
  return texts::Text(language, Key::kQuoted, {ShownPath(path)});
}

}  // namespace

fs::path DefaultShopPath() {
#ifdef _WIN32
  const wchar_t* appdata = _wgetenv(L"APPDATA");
  // An empty path is the answer when the environment names no folder, here and for HOME below.
  if (appdata == nullptr || *appdata == 0) return {};
  return fs::path(appdata) / L"Calculateur de pliage" / L"atelier.json";
#else
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path folder;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory specification asks, and HOME
  // is used instead. With HOME=/h the result is /h/.config/calculateur-pliage/atelier.json.
  if (config != nullptr && *config == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == 0) return {};
    folder = fs::path(home) / ".config";
  }
  return folder / "calculateur-pliage" / "atelier.json";
#endif
}

std::string ShownPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// Returns false, with the shop untouched, when what the change was based on is no longer there.
bool ApplyChange(Shop& shop, const ShopChange& change) {
  std::vector<ShopRow>& rows = shop.Rows(change.table);
  // Rows have no identifier, so one is found by comparing all its cells. Of identical rows the
  // first is taken, which gives the same content whichever one was meant.
  const auto find = [&] { return std::find(rows.begin(), rows.end(), change.before); };
  switch (change.kind) {
    case ShopChange::Kind::kSetCell: {
      const auto row = find();
      if (row == rows.end() || change.column >= row->size()) return false;
      (*row)[change.column] = change.text;
      return true;
    }
    case ShopChange::Kind::kAddRow:
      rows.push_back(change.row);
      return true;
    case ShopChange::Kind::kRemoveRow: {
      const auto row = find();
      if (row == rows.end()) return false;
      rows.erase(row);
      return true;
    }
    case ShopChange::Kind::kReplaceTable:
      if (rows != change.rows_before) return false;
      rows = change.rows;
      return true;
    case ShopChange::Kind::kPutMeasured: {
      const ShopRow* same_tools = MeasuredRowFor(shop, change.row);
      // An empty before means that no row for these tools was seen: one that has appeared since is
      // not overwritten. Otherwise the row for these tools must still be exactly the one seen.
      if (change.before.empty()) {
        if (same_tools != nullptr) return false;
        rows.push_back(change.row);
        return true;
      }
      if (same_tools == nullptr || *same_tools != change.before) return false;
      // same_tools points to a const row inside rows; its distance from the start gives the index
      // of the writable one.
      rows[static_cast<std::size_t>(same_tools - rows.data())] = change.row;
      return true;
    }
  }
  return false;
}

void ShopFile::Load() {
  shop_ = Shop{};
  problem_.clear();
  const FileBytes file = ReadWholeFile(path_, language_);
  // Recorded before the content is parsed, as the state of the file that Apply compares with.
  exists_ = file.exists;
  bytes_ = file.bytes;
  if (!file.problem.empty()) {
    problem_ =
        texts::Text(language_, Key::kShopCannotRead, {Quoted(path_, language_), file.problem});
    return;
  }
  // A file that does not exist yet is no problem: the shop is simply empty, and the first save
  // creates it.
  if (!file.exists) return;
  std::variant<Shop, std::string> read = ReadShopJson(file.bytes, language_);
  if (const std::string* why = std::get_if<std::string>(&read)) {
    problem_ = texts::Text(language_, Key::kShopCannotRead, {Quoted(path_, language_), *why});
    return;
  }
  shop_ = std::move(std::get<Shop>(read));
}

SaveOutcome ShopFile::Apply(const ShopChange& change) {
  const auto not_saved = [this](const std::string& why) {
    return SaveOutcome{false,
                       texts::Text(language_, Key::kShopNotSaved, {Quoted(path_, language_), why})};
  };
  const auto said = [this](Key key, std::initializer_list<std::string_view> arguments = {}) {
    return texts::Text(language_, key, arguments);
  };
  if (ReadOnly()) return not_saved(said(Key::kShopNotSavedReadOnly, {problem_}));

  // The file as it is now: another program may have changed it.
  const FileBytes now = ReadWholeFile(path_, language_);
  if (!now.problem.empty()) return not_saved(now.problem);
  Shop base = shop_;
  // Contents are compared, not file times, so a file rewritten with the same bytes does not count
  // as changed.
  const bool changed_elsewhere = now.exists != exists_ || now.bytes != bytes_;
  if (changed_elsewhere) {
    if (now.exists) {
      std::variant<Shop, std::string> read = ReadShopJson(now.bytes, language_);
      if (const std::string* why = std::get_if<std::string>(&read)) {
        return not_saved(said(Key::kShopNotSavedUnreadable, {*why}));
      }
      base = std::move(std::get<Shop>(read));
    } else {
      // The file was deleted since it was read. Adding a row then starts from an empty shop, while
      // changing or removing one finds no row and is refused below.
      base = Shop{};
    }
  }
  Shop changed = base;
  if (!ApplyChange(changed, change)) {
    // Takes over what the file holds now, although nothing is saved, so that the next attempt
    // starts from the current rows and not from the outdated ones.
    shop_ = std::move(base);
    exists_ = now.exists;
    bytes_ = now.bytes;
    return not_saved(said(Key::kShopNotSavedChangeGone));
  }

  const std::string bytes = ShopJson(changed);
  std::error_code error;
  // A bare file name has no parent folder to create.
  if (!path_.parent_path().empty()) fs::create_directories(path_.parent_path(), error);
  if (error) return not_saved(ErrorReason(error, language_));
  // The new file on disk first, beside the file a link names (a folder of
  // settings kept elsewhere), with its permissions: a disk too full for it
  // touches neither the file nor its .bak.
  std::variant<PendingFile, WriteFault> written = WriteBeside(path_, bytes);
  if (const WriteFault* fault = std::get_if<WriteFault>(&written)) {
    return not_saved(fault->Reason(language_));
  }
  const PendingFile& pending = std::get<PendingFile>(written);
  // The backup holds the bytes read at the start of this call, so it includes another program's
  // changes. It is written before the file is replaced: if it fails, the pending file is discarded
  // and the old one stays in place.
  if (now.exists) {
    fs::path backup = pending.target;
    backup += ".bak";
    if (const std::optional<WriteFault> fault = ReplaceWhole(backup, now.bytes)) {
      Discard(pending);
      return not_saved(
          said(Key::kShopBackupNotWritten, {Quoted(backup, language_), fault->Reason(language_)}));
    }
  }
  if (const std::optional<WriteFault> fault = PutInPlace(pending)) {
    return not_saved(fault->Reason(language_));
  }
  shop_ = std::move(changed);
  exists_ = true;
  bytes_ = bytes;
  if (changed_elsewhere) {
    return {true, said(Key::kShopChangedElsewhere, {Quoted(path_, language_)})};
  }
  return {true, {}};
}

}  // namespace cintrelle
