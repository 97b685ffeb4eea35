/*
 * Gives canvases a default way to shorten a text, dropping whole characters from its middle one at
 * a time and measuring each try with the device's own TextWidth.
 */
#include "window/page_canvas.h"

#include <cstddef>
#include <vector>

#include "calc/utf8.h"

namespace cintrelle {

std::string PageCanvas::CutInItsMiddle(std::string_view text, const TextStyle& style,
                                       double width) {
  if (TextWidth(text, style) <= width) return std::string(text);
  // Whole characters only; a byte that starts none counts as one.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    starts.push_back(i);
    const std::size_t length = CodePointLength(text.substr(i));
    i += length == 0 ? 1 : length;
  }
  const std::size_t count = starts.size();
  // With 5 characters and 4 kept, tail is 2: the head ends at starts[2], the tail begins at
  // starts[3], and only the third character goes.
  for (std::size_t kept = count - 1; kept > 0; --kept) {
    const std::size_t tail = kept / 2;
    std::string cut = std::string(text.substr(0, starts[kept - tail])) + "…";
    if (tail > 0) cut += text.substr(starts[count - tail]);
    if (TextWidth(cut, style) <= width) return cut;
  }
  return "…";
}

}  // namespace cintrelle
