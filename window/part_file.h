// A part of le développé kept in a file, to be opened again: a small JSON
// object, its kind and version first,
//
//   {
//     "type": "piece",
//     "version": 1,
//     "reference": "U1",
//     "materiau": "S355JR",
//     "epaisseur": "2",
//     "ve": "16",
//     "rayon": "2.6",
//     "cotes": ["50", "100", "50"],
//     "angles": ["90", "90"],
//     "sens": ["h", "h"]
//   }
//
// The figures are texts as the command line types them, numbers written with
// ".": opened again, each reads to the very value saved. The reference and
// the material may be empty; the radius is the one the développé took.
//
// A file is taken whole or refused with its reason, and nothing of it is
// taken then: a file that is no JSON, or whose JSON is no part of this
// version, a key missing, unknown, repeated or of the wrong kind, lists of
// the wrong lengths (one angle fewer than the dimensions, one direction per
// bend, at least two dimensions), a direction other than h or b, a figure
// that does not read as a number ("." as the separator; the die an integer).
// Whether the figures make a part is the développé's rule's business.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texts/language.h"
#include "window/bend_direction.h"

namespace cintrelle {

struct PartFile {
  std::string reference, material;
  std::string thickness, die, radius;
  std::vector<std::string> dimensions;
  std::vector<std::string> angles;        // one fewer than the dimensions
  std::vector<BendDirection> directions;  // one per angle

  friend bool operator==(const PartFile&, const PartFile&) = default;
};

inline constexpr int kPartFileVersion = 1;
// Far more than any part: a bigger file is none.
inline constexpr std::size_t kPartFileLargest = std::size_t{1} << 20;

// The file's bytes, UTF-8 (a byte that is not is written as U+FFFD), lines
// ended by "\n".
std::string PartFileText(const PartFile& part);

// The part the bytes hold, or why they hold none: "JSON mal formé (ligne 3,
// colonne 7)", "il manque « cotes »".
std::variant<PartFile, std::string> ReadPartFile(
    std::string_view bytes, texts::Language language = texts::Language::kFrench);

// The part a file holds, or the sentence that refuses it, naming the file:
// "impossible d'ouvrir « u1.json » : fichier ou dossier introuvable",
// "pièce « u1.json » refusée : il manque « cotes »".
std::variant<PartFile, std::string> OpenPartFile(
    const std::string& path, texts::Language language = texts::Language::kFrench);

// Saves the part whole or leaves the file as it was (window/whole_file.h):
// nothing when saved, else what went wrong.
std::optional<std::string> SavePartFile(const std::string& path, const PartFile& part,
                                        texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
