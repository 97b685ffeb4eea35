// The load check's keys on the command line, in their order: the quantities
// verifier takes (as options, with "-" for "_": --longueur-utile; as columns
// of a batch), and the keys it writes after calcul's. Scripts depend on them:
// never rename one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace cintrelle::cli {

// Fixes the names and the order of the load check's inputs and output keys, for the code that
// parses options, reads batch columns and writes results. A position in the input list is the
// index by which the check's given texts are stored and fetched, through the constants of
// check_input. The output list is matched by position with the values written under it, so a
// change of order here must be made there too.
inline constexpr std::array<std::string_view, 11> kCheckInputNames = {
    "rm",    "presse",         "matrice",       "poincon",        "capacite",     "longueur_utile",
    "marge", "charge_matrice", "angle_matrice", "charge_poincon", "angle_poincon"};

inline constexpr std::size_t kCheckInputCount = kCheckInputNames.size();

namespace check_input {
// Positions in kCheckInputNames, kept in step by hand: kMargin is 6 because "marge" is the seventh
// name. A name inserted in the middle shifts every constant after it, and nothing here makes the
// compiler notice.
inline constexpr std::size_t kRm = 0, kPress = 1, kDie = 2, kPunch = 3, kCapacity = 4,
                             kWorkingLength = 5, kMargin = 6, kDieLoad = 7, kDieAngle = 8,
                             kPunchLoad = 9, kPunchAngle = 10;
}

// Values in cli/check_output.cpp fills an array of this size in this order, and puts a failed
// check's message in the last place, so "notes" must stay last.
inline constexpr std::array<std::string_view, 20> kCheckKeyNames = {"rm",
                                                                    "force_rm",
                                                                    "force_retenue",
                                                                    "charge_metre",
                                                                    "presse",
                                                                    "capacite",
                                                                    "marge",
                                                                    "longueur_utile",
                                                                    "etat_presse",
                                                                    "etat_longueur",
                                                                    "matrice",
                                                                    "charge_matrice",
                                                                    "angle_matrice",
                                                                    "etat_matrice",
                                                                    "poincon",
                                                                    "charge_poincon",
                                                                    "angle_poincon",
                                                                    "etat_poincon",
                                                                    "verdict",
                                                                    "notes"};

// The match is exact, with "_" and lower case; an option's spelling with "-" has to be converted
// before the call. An unknown name gives nullopt.
inline std::optional<std::size_t> CheckInputIndex(std::string_view name) {
  for (std::size_t i = 0; i < kCheckInputCount; ++i) {
    if (kCheckInputNames[i] == name) return i;
  }
  return std::nullopt;
}

}  // namespace cintrelle::cli
