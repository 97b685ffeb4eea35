#include "window/shop_json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "calc/errors.h"
#include "texts/catalogue.h"

namespace cintrelle {

namespace {

using Json = nlohmann::ordered_json;

// Reads the text one byte at a time for the parser, counting what it took,
// so that each event knows where it stands.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* at, std::size_t* taken) : at_(at), taken_(taken) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    ++*taken_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
    return a.at_ == b.at_;
  }

 private:
  const char* at_ = nullptr;
  std::size_t* taken_ = nullptr;
};

// The line of every member and element, by its path ("matrices/2/charge").
class LineMap : public nlohmann::json_sax<Json> {
 public:
  LineMap(std::string_view text, const std::size_t* taken) : text_(text), taken_(taken) {}

  bool null() override { return Value(); }
  bool boolean(bool /*value*/) override { return Value(); }
  bool number_integer(number_integer_t /*value*/) override { return Value(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
  bool number_float(number_float_t /*value*/, const string_t& /*raw*/) override { return Value(); }
  bool string(string_t& /*value*/) override { return Value(); }
  bool binary(binary_t& /*value*/) override { return Value(); }
  bool start_object(std::size_t /*size*/) override {
    stack_.push_back({Container(), true, 0, {}});
    return true;
  }
  bool key(string_t& name) override {
    stack_.back().key = name;
    lines_[stack_.back().path + "/" + name] = Line();
    return true;
  }
  bool end_object() override {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*size*/) override {
    stack_.push_back({Container(), false, 0, {}});
    return true;
  }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    error_position = position;
    // 406: a number beyond a double.
    number_overflow = error.id == 406;
    return false;
  }

  // Where the parser stopped, as bytes read (from 1), when it did.
  std::size_t error_position = 0;
  bool number_overflow = false;

  long LineOf(const std::string& path) const {
    const auto found = lines_.find(path);
    return found == lines_.end() ? 1 : found->second;
  }

 private:
  struct Level {
    std::string path;
    bool object;
    std::size_t index;
    std::string key;
  };

  // The line of the last byte taken before the parser's look-ahead.
  long Line() const {
    const std::size_t end = *taken_ == 0 ? 0 : std::min(*taken_ - 1, text_.size());
    long line = 1;
    for (std::size_t i = 0; i < end; ++i) line += text_[i] == '\n' ? 1 : 0;
    return line;
  }
  std::string Path() const {
    if (stack_.empty()) return "";
    const Level& top = stack_.back();
    return top.path + "/" + (top.object ? top.key : std::to_string(top.index));
  }
  // The path of a container that starts here, counted as its parent's value.
  std::string Container() {
    const std::string path = Path();
    Value();
    return path;
  }
  bool Value() {
    if (!stack_.empty() && !stack_.back().object) {
      lines_[Path()] = Line();
      ++stack_.back().index;
    }
    return true;
  }

  std::string_view text_;
  const std::size_t* taken_;
  std::vector<Level> stack_;
  std::map<std::string, long> lines_;
};

// A fault of the file, at a path whose line the map knows.
struct Fault {
  std::string path;
  std::string key;
  std::string what;
};

using texts::Key;
using texts::Language;

std::string NumberText(const Json& value) {
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return FormatReal(static_cast<long double>(value.get<double>()), NumberFormat{});
}

std::string CellFromJson(const ShopColumn& column, const Json& value, const std::string& path,
                         Language language) {
  const std::string key(column.key);
  const auto fault = [&](Key what) { return Fault{path, key, texts::Text(language, what)}; };
  if (value.is_null()) {
    if (column.required) throw fault(Key::kShopJsonValueExpected);
    return {};
  }
  std::string text;
  if (column.kind == CellKind::kText) {
    if (!value.is_string()) throw fault(Key::kShopJsonTextExpected);
    text = value.get<std::string>();
  } else if (column.kind == CellKind::kInteger) {
    if (!value.is_number_integer()) throw fault(Key::kShopJsonIntegerExpected);
    text = NumberText(value);
  } else {
    if (!value.is_number()) throw fault(Key::kShopJsonNumberExpected);
    text = NumberText(value);
  }
  try {
    return CheckedCell(column, text, NumberFormat{});
  } catch (const Exception& e) {
    std::string what = e.MessageIn(language).text;
    if (!what.empty())
      what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
    throw Fault{path, key, what};
  }
}

Shop ShopFromJson(const Json& root, Language language) {
  const auto text = [language](Key key) { return texts::Text(language, key); };
  if (!root.is_object()) throw Fault{"", "", text(Key::kShopJsonObjectExpected)};
  const auto version = root.find("version");
  if (version == root.end()) throw Fault{"", "version", text(Key::kShopJsonVersionMissing)};
  if (!version->is_number_integer() || version->get<std::int64_t>() != kShopFileVersion) {
    throw Fault{"/version", "version",
                texts::Text(language, Key::kShopJsonUnknownVersion,
                            {version->dump(), std::to_string(kShopFileVersion)})};
  }
  Shop shop;
  for (const auto& [name, member] : root.items()) {
    if (name == "version") continue;
    const ShopTableShape* shape = TableNamed(name);
    const std::string path = "/" + name;
    if (shape == nullptr) {
      shop.kept.emplace_back(name, member.dump());
      continue;
    }
    if (!member.is_array()) throw Fault{path, name, text(Key::kShopJsonArrayExpected)};
    std::vector<ShopRow>& rows = shop.Rows(shape->table);
    for (std::size_t i = 0; i < member.size(); ++i) {
      const Json& object = member[i];
      const std::string row_path = path + "/" + std::to_string(i);
      if (!object.is_object()) {
        throw Fault{row_path, name, text(shape->row_not_object)};
      }
      for (const auto& item : object.items()) {
        const std::string& key = item.key();
        const bool known = std::any_of(shape->columns.begin(), shape->columns.end(),
                                       [&](const ShopColumn& c) { return c.key == key; });
        if (!known) throw Fault{row_path + "/" + key, key, text(Key::kShopJsonUnknownKey)};
      }
      ShopRow& row = rows.emplace_back();
      for (const ShopColumn& column : shape->columns) {
        const std::string key(column.key);
        const auto found = object.find(key);
        if (found == object.end()) {
          if (column.required) throw Fault{row_path, key, text(Key::kShopJsonKeyMissing)};
          row.emplace_back();
          continue;
        }
        row.push_back(CellFromJson(column, *found, row_path + "/" + key, language));
      }
    }
  }
  return shop;
}

Json NumberJson(const std::string& text, CellKind kind) {
  if (kind == CellKind::kInteger) return Json(std::stoll(text));
  const long double value = ReadReal(text, NumberFormat{});
  // Whole numbers as integers: "100", not "100.0".
  if (value == std::trunc(value) && std::fabs(value) < 0x1p53L) {
    return Json(static_cast<std::int64_t>(value));
  }
  return Json(static_cast<double>(value));
}

}  // namespace

std::variant<Shop, std::string> ReadShopJson(std::string_view text, Language language) {
  std::size_t taken = 0;
  LineMap lines(text, &taken);
  const CountingIterator begin(text.data(), &taken);
  const CountingIterator end(text.data() + text.size(), &taken);
  if (!Json::sax_parse(begin, end, &lines)) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
      return texts::Text(language, Key::kFileIsEmpty);
    }
    const std::size_t read = lines.error_position;
    const std::size_t at = std::min<std::size_t>(read == 0 ? 0 : read - 1, text.size());
    long line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    if (read > text.size() && !lines.number_overflow) {
      return texts::Text(language, Key::kShopJsonCutShort, {std::to_string(line)});
    }
    return texts::Text(language,
                       lines.number_overflow ? Key::kShopJsonNumberTooLarge : Key::kShopJsonBadJson,
                       {std::to_string(line), std::to_string(at - line_start + 1)});
  }
  const Json root = Json::parse(text);
  try {
    return ShopFromJson(root, language);
  } catch (const Fault& fault) {
    const std::string line = std::to_string(lines.LineOf(fault.path));
    if (fault.key.empty()) return texts::Text(language, Key::kShopJsonFaultAt, {line, fault.what});
    return texts::Text(language, Key::kShopJsonFaultAtKey,
                       {line, texts::Text(language, Key::kQuoted, {fault.key}), fault.what});
  }
}

std::string ShopJson(const Shop& shop) {
  Json root = Json::object();
  root["version"] = kShopFileVersion;
  for (const ShopTableShape& shape : ShopTables()) {
    // The file of a shop that has measured nothing stays as it was before
    // it could.
    if (shape.table == ShopTable::kMeasuredDeductions && shop.Rows(shape.table).empty()) continue;
    Json rows = Json::array();
    for (const ShopRow& row : shop.Rows(shape.table)) {
      Json object = Json::object();
      for (std::size_t c = 0; c < shape.columns.size(); ++c) {
        const ShopColumn& column = shape.columns[c];
        const std::string& cell = c < row.size() ? row[c] : std::string();
        if (cell.empty() && !column.required) continue;
        object[std::string(column.key)] =
            column.kind == CellKind::kText ? Json(cell) : NumberJson(cell, column.kind);
      }
      rows.push_back(std::move(object));
    }
    root[std::string(shape.key)] = std::move(rows);
  }
  for (const auto& [name, text] : shop.kept) root[name] = Json::parse(text);
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace cintrelle
