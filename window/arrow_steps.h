// Where an arrow press goes. Each arrow steps from the value its box shows:
// "suivant" (Arrow::kNext) to the first entry of its table above that value,
// "précédent" (Arrow::kPrevious) to the last entry below it; none when there is no such
// entry, and the press then does nothing. The tables are strictly increasing;
// positions are numbered from 1.
//
//   table {6, 8, 10}:  shown 8, next -> 3      shown 9, next -> 3
//                      shown 8, prev -> 1      shown 6, prev -> none
//                      shown 10, next -> none  shown -5, next -> 1
#pragma once

#include <cstddef>
#include <optional>

#include "window/fields.h"

namespace cintrelle {

template <class Table, class Value>
std::optional<int> StepFromValue(const Table& table, Value shown, Arrow arrow) {
  if (arrow == Arrow::kNext) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (shown < table[i]) return static_cast<int>(i) + 1;
    }
  } else {
    for (std::size_t i = table.size(); i > 0; --i) {
      if (table[i - 1] < shown) return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

}  // namespace cintrelle
