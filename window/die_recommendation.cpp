#include "window/die_recommendation.h"

#include <string>

#include "calc/die_table.h"
#include "calc/suitable_dies.h"

namespace cintrelle {

std::string RecommendedDiesText(Real thickness) {
  const SuitableDies dies = SuitableDiesFor(thickness);
  std::string list;
  for (int position = dies.first; dies.first != 0 && position <= dies.last; ++position) {
    list += (position == dies.first ? "" : " - ") + IntegerText(DieWidthAt(position));
  }
  return list;
}

int RecommendDies(WindowFields& f, const NumberFormat& format) {
  const Real thickness = ReadReal(f.thickness.Text(), format);
  const SuitableDies dies = SuitableDiesFor(thickness);
  f.recommended_dies.SetText(RecommendedDiesText(thickness));
  if (dies.last != 0) f.chosen_die.SetTextSilently(IntegerText(DieWidthAt(dies.last)));
  return dies.last;
}

}  // namespace cintrelle
