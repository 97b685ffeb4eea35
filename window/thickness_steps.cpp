#include "window/thickness_steps.h"

#include <cstddef>

namespace cintrelle {

double ThicknessAt(int position) {
  return tab_epaisseurs.at(static_cast<std::size_t>(position - 1));
}

}  // namespace cintrelle
