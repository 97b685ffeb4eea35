// How le développé's flanges are measured, said once by its dialog and its
// page: the outer dimensions, to the virtual sharp of a bend of 90° or more,
// to the tangent of the outer face of an acute one (the formula's own
// convention: an acute bend takes 2 (Ri + e) where a square one takes its
// setback to the sharp).
#pragma once

#include <string_view>

namespace cintrelle {

inline constexpr std::string_view kFlangeConvention =
    "Cotes extérieures : au sommet fictif d'un pli de 90° ou plus, à la tangente de la face "
    "extérieure d'un pli aigu.";

}  // namespace cintrelle
