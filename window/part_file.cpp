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

std::string Quoted(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string List(const std::vector<std::string>& items) {
  std::string list = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) list += ", ";
    list += Quoted(items[i]);
  }
  return list + ']';
}

std::string Key(std::string_view key) { return "« " + std::string(key) + " »"; }

// Where a parse stopped, as a person counts: lines from 1, columns in bytes
// from 1.
std::string Place(std::string_view bytes, std::size_t position) {
  position = std::min(position, bytes.size());
  const std::string_view before = bytes.substr(0, position > 0 ? position - 1 : 0);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t line_start = before.rfind('\n');
  const std::size_t column =
      before.size() - (line_start == std::string_view::npos ? 0 : line_start + 1) + 1;
  return "ligne " + std::to_string(line) + ", colonne " + std::to_string(column);
}

// The reason a text is no figure, or nothing.
std::optional<std::string> NotANumber(const std::string& what, const std::string& text,
                                      bool integer) {
  try {
    if (integer) {
      ReadInteger(text);
    } else {
      ReadReal(text, NumberFormat{});
    }
  } catch (const Exception&) {
    return what + " " + QuotedText(text) + " n'est pas un nombre" + (integer ? " entier" : "");
  }
  return std::nullopt;
}

class Reader {
 public:
  explicit Reader(const Json& object) : object_(object) {}

  std::optional<std::string> Text(std::string_view key, std::string& text) const {
    const Json& value = object_.at(std::string(key));
    if (!value.is_string()) return Key(key) + " doit être un texte";
    text = value.get<std::string>();
    return std::nullopt;
  }

  std::optional<std::string> List(std::string_view key, std::vector<std::string>& items) const {
    const Json& value = object_.at(std::string(key));
    const bool texts = value.is_array() && std::all_of(value.begin(), value.end(),
                                                       [](const Json& v) { return v.is_string(); });
    if (!texts) return Key(key) + " doit être une liste de textes";
    for (const Json& item : value) items.push_back(item.get<std::string>());
    return std::nullopt;
  }

 private:
  const Json& object_;
};

std::optional<std::string> ReadFields(const Json& object, PartFile& part) {
  const Reader reader(object);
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

  const std::size_t n = part.dimensions.size();
  if (n < 2) return Key("cotes") + " : une pièce a au moins deux cotes";
  if (part.angles.size() + 1 != n) {
    return std::to_string(n) + " cotes et " + std::to_string(part.angles.size()) +
           " angles : il faut un angle de moins que de cotes";
  }
  if (directions.size() != part.angles.size()) {
    return std::to_string(part.angles.size()) + " plis et " + std::to_string(directions.size()) +
           " sens : il faut un sens par pli";
  }
  for (std::size_t i = 0; i < directions.size(); ++i) {
    const std::optional<BendDirection> direction = DirectionOfLetter(directions[i]);
    if (!direction) {
      return "sens du pli " + std::to_string(i + 1) + " " + QuotedText(directions[i]) +
             " : h (vers le haut) ou b (vers le bas)";
    }
    part.directions.push_back(*direction);
  }

  if (auto problem = NotANumber(Key("epaisseur"), part.thickness, false)) return problem;
  if (auto problem = NotANumber(Key("ve"), part.die, true)) return problem;
  if (auto problem = NotANumber(Key("rayon"), part.radius, false)) return problem;
  for (std::size_t i = 0; i < n; ++i) {
    if (auto problem = NotANumber("la cote " + std::to_string(i + 1), part.dimensions[i], false)) {
      return problem;
    }
  }
  for (std::size_t i = 0; i < part.angles.size(); ++i) {
    if (auto problem =
            NotANumber("l'angle du pli " + std::to_string(i + 1), part.angles[i], false)) {
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace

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
  member("sens", List(directions), true);
  return out + "}\n";
}

std::variant<PartFile, std::string> ReadPartFile(std::string_view bytes) {
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return "le fichier est vide";
  // The top level's keys, each once.
  std::set<std::string> keys;
  std::optional<std::string> repeated;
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
    return "JSON mal formé (" + Place(bytes, e.byte) + ")";
  } catch (const Json::exception&) {
    return "JSON mal formé";
  }

  const auto kind = object.is_object() ? object.find("type") : object.end();
  if (!object.is_object() || kind == object.end() || *kind != kKind) {
    return "ce n'est pas une pièce du Calculateur de pliage";
  }
  const auto version = object.find("version");
  if (version == object.end() || !version->is_number_integer()) {
    return Key("version") + " doit être un nombre entier";
  }
  if (*version != kPartFileVersion) {
    return "version " + version->dump() + " : ce programme lit la version " +
           std::to_string(kPartFileVersion);
  }
  if (repeated) return "clé " + QuotedText(*repeated) + " en double";
  for (const auto& [key, value] : object.items()) {
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
      return "clé inconnue " + QuotedText(key);
    }
  }
  for (const std::string_view key : kKeys) {
    if (!object.contains(key)) return "il manque " + Key(key);
  }
  PartFile part;
  if (std::optional<std::string> problem = ReadFields(object, part)) return *problem;
  return part;
}

std::variant<PartFile, std::string> OpenPartFile(const std::string& path) {
  const auto cannot = [&path](const char* what, int error) {
    return std::string(what) + QuotedText(path) + " : " + ErrorReason(error);
  };
  // Linux opens a folder and fails on its first read; Windows refuses to
  // open it. Both say what it is.
  std::error_code ignored;
  if (std::filesystem::is_directory(FilePath(path), ignored)) {
    return cannot("impossible de lire ", EISDIR);
  }
  std::ifstream file(FilePath(path), std::ios::binary);
  if (!file) return cannot("impossible d'ouvrir ", errno);
  std::string bytes(kPartFileLargest + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return cannot("impossible de lire ", EIO);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  const std::string refused = "pièce " + QuotedText(path) + " refusée : ";
  if (bytes.size() > kPartFileLargest) return refused + "le fichier dépasse 1 Mio";
  std::variant<PartFile, std::string> part = ReadPartFile(bytes);
  if (const std::string* reason = std::get_if<std::string>(&part)) return refused + *reason;
  return part;
}

std::optional<std::string> SavePartFile(const std::string& path, const PartFile& part) {
  return WriteWholeFile(path, PartFileText(part));
}

}  // namespace cintrelle
