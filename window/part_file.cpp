/*
 * Writes a part as JSON text and reads it back, refusing with a sentence in the user's language
 * whatever does not follow the format exactly. OpenPartFile reads a bounded number of bytes and
 * passes them to ReadPartFile, which checks syntax, type, version and keys in that order before
 * ReadFields takes the values. Each step relies on the ones before it. Figures stay as text
 * throughout: they are parsed only to prove that they are numbers. Failures come back as strings,
 * and OpenPartFile adds the path to them.
 */
#include "window/part_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "texts/catalogue.h"
#include "window/error_reason.h"
#include "window/file_path.h"
#include "window/quoted_text.h"
#include "window/whole_file.h"

namespace cintrelle {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kKind = "piece";

// Every key, in the order the file is written.
constexpr std::array<std::string_view, 10> kKeys = {"type",      "version", "reference", "materiau",
                                                    "epaisseur", "ve",      "rayon",     "cotes",
                                                    "angles",    "sens"};

// The JSON library does the escaping. Accented letters stay as UTF-8, and invalid bytes are
// replaced, where the library's default would throw.
std::string Quoted(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Gives a list on one line, such as ["20", "35.5"], or [] when empty.
std::string List(const std::vector<std::string>& items) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) list += ", ";
    list += Quoted(items[i]);
  }
  return list + ']';
}

using texts::Language;
using TextKey = texts::Key;

std::string Said(Language language, TextKey key,
                 std::initializer_list<std::string_view> arguments = {}) {
  return texts::Text(language, key, arguments);
}

// Where a parse stopped, as a person counts: lines from 1, columns in bytes
// from 1.
std::string BadJsonAt(std::string_view bytes, std::size_t position, Language language) {
  position = std::min(position, bytes.size());
  const std::string_view before = bytes.substr(0, position > 0 ? position - 1 : 0);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t line_start = before.rfind('\n');
  const std::size_t column =
      before.size() - (line_start == std::string_view::npos ? 0 : line_start + 1) + 1;
  return Said(language, TextKey::kPartBadJsonAt, {std::to_string(line), std::to_string(column)});
}

// The reason a text is no figure, or nothing.
std::optional<std::string> NotANumber(const std::string& what, const std::string& text,
                                      bool integer, Language language) {
  // The value read is thrown away, since the part keeps the text as typed. The readers report a
  // bad text by throwing, which becomes a message here.
  try {
    if (integer) {
      ReadInteger(text);
    } else {
      ReadReal(text, NumberFormat{});
    }
  } catch (const Exception&) {
    return Said(language, integer ? TextKey::kPartNotAnInteger : TextKey::kPartNotANumber,
                {what, QuotedText(text, language)});
  }
  return std::nullopt;
}

// Copies values out of the object, giving a message when one has the wrong type and nothing when
// it is right. It holds a reference, so the object must outlive it. at() throws on an absent key,
// so every key must have been checked beforehand, as ReadPartFile does.
class Reader {
 public:
  Reader(const Json& object, Language language) : object_(object), language_(language) {}

  std::optional<std::string> Text(std::string_view key, std::string& text) const {
    const Json& value = object_.at(std::string(key));
    if (!value.is_string()) return Said(language_, TextKey::kPartKeyNotText, {Key(key)});
    text = value.get<std::string>();
    return std::nullopt;
  }

  // Items are added only once all entries have proved to be strings. An empty array passes here
  // and is left to the counts in ReadFields.
  std::optional<std::string> List(std::string_view key, std::vector<std::string>& items) const {
    const Json& value = object_.at(std::string(key));
    const bool texts = value.is_array() && std::all_of(value.begin(), value.end(),
                                                       [](const Json& v) { return v.is_string(); });
    if (!texts) return Said(language_, TextKey::kPartKeyNotTextList, {Key(key)});
    for (const Json& item : value) items.push_back(item.get<std::string>());
    return std::nullopt;
  }

 private:
  std::string Key(std::string_view key) const { return Said(language_, TextKey::kQuoted, {key}); }

  const Json& object_;
  Language language_;
};

// Types come first, then counts, directions and figures, and the first problem ends the reading.
// The part may then be half filled, and the caller drops it.
std::optional<std::string> ReadFields(const Json& object, PartFile& part, Language language) {
  const Reader reader(object, language);
  const auto quoted = [language](std::string_view key) {
    return Said(language, TextKey::kQuoted, {key});
  };
  // Each key is paired with a pointer to its field, so the loop fills the part directly.
  for (const auto& [key, text] :
       {std::pair{"reference", &part.reference}, std::pair{"materiau", &part.material},
        std::pair{"epaisseur", &part.thickness}, std::pair{"ve", &part.die},
        std::pair{"rayon", &part.radius}}) {
    if (auto problem = reader.Text(key, *text)) return problem;
  }
  std::vector<std::string> directions;
  if (auto problem = reader.List("cotes", part.dimensions)) return problem;
  if (auto problem = reader.List("angles", part.angles)) return problem;
  if (auto problem = reader.List("sens", directions)) return problem;

  // A part has one bend between neighbouring dimensions: 3 in "cotes" call for 2 in "angles" and 2
  // in "sens". The least is 2 dimensions and one bend.
  const std::size_t n = part.dimensions.size();
  if (n < 2) return Said(language, TextKey::kPartTooFewDimensions, {quoted("cotes")});
  if (part.angles.size() + 1 != n) {
    return Said(language, TextKey::kPartAngleCountWrong,
                {std::to_string(n), std::to_string(part.angles.size())});
  }
  if (directions.size() != part.angles.size()) {
    return Said(language, TextKey::kPartDirectionCountWrong,
                {std::to_string(part.angles.size()), std::to_string(directions.size())});
  }
  for (std::size_t i = 0; i < directions.size(); ++i) {
    // Bends are numbered from 1 in the messages.
    const std::optional<BendDirection> direction = DirectionOfLetter(directions[i]);
    if (!direction) {
      return Said(language, TextKey::kPartBadDirection,
                  {std::to_string(i + 1), QuotedText(directions[i], language)});
    }
    part.directions.push_back(*direction);
  }

  // Only "ve" must be an integer. The reference and material are free text and are not tested.
  if (auto problem = NotANumber(quoted("epaisseur"), part.thickness, false, language))
    return problem;
  if (auto problem = NotANumber(quoted("ve"), part.die, true, language)) return problem;
  if (auto problem = NotANumber(quoted("rayon"), part.radius, false, language)) return problem;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string what =
        Said(language, TextKey::kPartDimensionSubject, {std::to_string(i + 1)});
    if (auto problem = NotANumber(what, part.dimensions[i], false, language)) return problem;
  }
  for (std::size_t i = 0; i < part.angles.size(); ++i) {
    const std::string what =
        Said(language, TextKey::kPartBendAngleSubject, {std::to_string(i + 1)});
    if (auto problem = NotANumber(what, part.angles[i], false, language)) return problem;
  }
  return std::nullopt;
}

}  // namespace

// Members are added by hand in the order of kKeys, because a Json object would sort them by name.
// The version is the one bare number; every other value is a string or a list of strings. Nothing
// is checked here: a part whose counts or figures break the rules of ReadFields is written all the
// same, and is refused when opened.
std::string PartFileText(const PartFile& part) {
  std::vector<std::string> directions;
  for (const BendDirection direction : part.directions) {
    directions.emplace_back(DirectionLetter(direction));
  }
  std::string out = "{\n";
  const auto member = [&out](std::string_view key, const std::string& value, bool last = false) {
    out += "  " + Quoted(key) + ": " + value + (last ? "\n" : ",\n");
  };
  member("type", Quoted(kKind));
  member("version", std::to_string(kPartFileVersion));
  member("reference", Quoted(part.reference));
  member("materiau", Quoted(part.material));
  member("epaisseur", Quoted(part.thickness));
  member("ve", Quoted(part.die));
  member("rayon", Quoted(part.radius));
  member("cotes", List(part.dimensions));
  member("angles", List(part.angles));
  // The last member goes without a comma, as JSON requires; a key added after it must take over
  // the flag.
  member("sens", List(directions), true);
  return out + "}\n";
}

std::variant<PartFile, std::string> ReadPartFile(std::string_view bytes, Language language) {
  // Tested before parsing, so a blank file is called empty and not bad JSON.
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return Said(language, TextKey::kFileIsEmpty);
  }
  const auto quoted = [language](std::string_view key) {
    return Said(language, TextKey::kQuoted, {key});
  };
  // The top level's keys, each once.
  std::set<std::string> keys;
  std::optional<std::string> repeated;
  // The finished object holds a key once at most, so a repeat can be seen only while parsing.
  // Depth 1 means the keys of the outermost object. The first repeat is remembered for the
  // message, and returning true keeps every value.
  const Json::parser_callback_t note_keys = [&](int depth, Json::parse_event_t event,
                                                Json& parsed) {
    if (depth == 1 && event == Json::parse_event_t::key && parsed.is_string() &&
        !keys.insert(parsed.get<std::string>()).second && !repeated) {
      repeated = parsed.get<std::string>();
    }
    return true;
  };
  Json object;
  try {
    object = Json::parse(bytes.begin(), bytes.end(), note_keys);
  } catch (const Json::parse_error& e) {
    // Only a syntax error has a position to report. Other exceptions, such as that for a number
    // too large to hold, get the general message, and this narrower catch must come first.
    return BadJsonAt(bytes, e.byte, language);
  } catch (const Json::exception&) {
    return Said(language, TextKey::kPartBadJson);
  }

  // Anything but an object gets end() and is refused before kind is read.
  const auto kind = object.is_object() ? object.find("type") : object.end();
  if (!object.is_object() || kind == object.end() || *kind != kKind) {
    return Said(language, TextKey::kPartNotAPart);
  }
  const auto version = object.find("version");
  // A version written as 2.0 or "2" is refused: the library holds the one as a float, the other as
  // a string.
  if (version == object.end() || !version->is_number_integer()) {
    return Said(language, TextKey::kPartVersionNotInteger, {quoted("version")});
  }
  // Checked before the keys, so a file of another version is refused for its version and not for a
  // key unknown here.
  if (*version != kPartFileVersion) {
    return Said(language, TextKey::kPartUnknownVersion,
                {version->dump(), std::to_string(kPartFileVersion)});
  }
  if (repeated) return Said(language, TextKey::kPartRepeatedKey, {QuotedText(*repeated, language)});
  for (const auto& [key, value] : object.items()) {
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
      return Said(language, TextKey::kPartUnknownKey, {QuotedText(key, language)});
    }
  }
  // No key is optional. With the loop above, this leaves exactly the keys of kKeys.
  for (const std::string_view key : kKeys) {
    if (!object.contains(key)) return Said(language, TextKey::kPartMissingKey, {quoted(key)});
  }
  PartFile part;
  if (std::optional<std::string> problem = ReadFields(object, part, language)) return *problem;
  return part;
}

std::variant<PartFile, std::string> OpenPartFile(const std::string& path, Language language) {
  const auto cannot = [&path, language](TextKey what, int error) {
    return Said(language, what, {QuotedText(path, language), ErrorReason(error, language)});
  };
  // Linux opens a folder and fails on its first read; Windows refuses to
  // open it. Both say what it is.
  std::error_code ignored;
  // If the path cannot be examined the answer is false, and opening the file then reports the
  // trouble.
  if (std::filesystem::is_directory(FilePath(path), ignored)) {
    return cannot(TextKey::kCannotRead, EISDIR);
  }
  std::ifstream file(FilePath(path), std::ios::binary);
  // errno is passed by value at once, before building the message can change it.
  if (!file) return cannot(TextKey::kCannotOpen, errno);
  // One byte beyond the limit is asked for: a file of exactly kPartFileLargest bytes passes, and a
  // longer one is noticed without being read whole.
  std::string bytes(kPartFileLargest + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reaching the end early sets the fail bit and is normal for a shorter file, so only bad()
  // counts as an error.
  if (file.bad()) return cannot(TextKey::kCannotRead, EIO);
  // Drops the unused zeros, which the parser would otherwise take as content.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  const auto refused = [&path, language](const std::string& why) {
    return Said(language, TextKey::kPartRefused, {QuotedText(path, language), why});
  };
  if (bytes.size() > kPartFileLargest) return refused(Said(language, TextKey::kPartFileTooLarge));
  std::variant<PartFile, std::string> part = ReadPartFile(bytes, language);
  // ReadPartFile knows nothing of the path, so its reason is wrapped with it here.
  if (const std::string* reason = std::get_if<std::string>(&part)) return refused(*reason);
  return part;
}

// The result is the one WriteWholeFile gives, passed on unchanged.
std::optional<std::string> SavePartFile(const std::string& path, const PartFile& part,
                                        Language language) {
  return WriteWholeFile(path, PartFileText(part), language);
}

}  // namespace cintrelle
