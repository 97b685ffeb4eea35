// What a dialog says when its page cannot be printed or saved, on both
// platforms, in the window's language.
#pragma once

#include <string>
#include <string_view>

#include "texts/language.h"

namespace cintrelle {

// Printing is a module loaded on the first print; `reason` says why it
// could not be.
std::string PrintingUnavailable(std::string_view reason, texts::Language language);

std::string PrinterFailed(texts::Language language);

// "Impossible d'enregistrer « C:\pièces\a.pdf »."
std::string SaveFailure(std::string_view path, texts::Language language);

}  // namespace cintrelle
