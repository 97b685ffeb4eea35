// What a dialog says when its page cannot be printed, on both platforms.
#pragma once

#include <string>
#include <string_view>

namespace cintrelle {

// Printing is a module loaded on the first print; `reason` says why it
// could not be.
inline std::string PrintingUnavailable(std::string_view reason) {
  return "L'impression n'est pas disponible : " + std::string(reason);
}

inline constexpr std::string_view kPrinterFailed = "L'imprimante n'a pas pu être utilisée.";

}  // namespace cintrelle
