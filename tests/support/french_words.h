// Whether a text shown in English still holds French: an accented letter
// (English has none of the program's), French quotation marks, or a word of
// French that is no English word. Empty when the text reads as English; else
// what gave it away.
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace cintrelle::testing_support {

inline std::string FrenchIn(std::string_view text) {
  constexpr std::array<std::string_view, 18> kMarks = {"é", "è", "ê", "ë", "à", "â", "ç", "ô", "û",
                                                       "ù", "î", "ï", "É", "È", "À", "«", "»", "œ"};
  for (std::string_view mark : kMarks) {
    if (text.find(mark) != std::string_view::npos) return std::string(mark);
  }
  constexpr std::array<std::string_view, 42> kWords = {
      "de",       "du",          "des",    "le",      "la",      "les",       "et",
      "ou",       "une",         "un",     "pour",    "sur",     "avec",      "est",
      "au",       "aux",         "ve",     "pli",     "plis",    "pliage",    "epaisseur",
      "longueur", "rayon",       "bord",   "taux",    "matrice", "choisi",    "fond",
      "rouge",    "cote",        "cotes",  "aile",    "ajouter", "supprimer", "copier",
      "imprimer", "enregistrer", "fermer", "annuler", "coller",  "couper",    "atelier"};
  std::string word;
  auto french_word = [&] {
    for (std::string_view w : kWords) {
      if (word == w) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (std::isalpha(c) != 0) {
      word += static_cast<char>(std::tolower(c));
      continue;
    }
    if (french_word()) return word;
    word.clear();
  }
  return {};
}

}  // namespace cintrelle::testing_support
