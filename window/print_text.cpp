/*
 * Each call looks up one sentence in the text catalogue for the language given, handing over the
 * reason or the path to be set into it.
 */
#include "window/print_text.h"

#include "texts/catalogue.h"

namespace cintrelle {

std::string PrintingUnavailable(std::string_view reason, texts::Language language) {
  return texts::Text(language, texts::Key::kPrintingUnavailable, {reason});
}

std::string PrinterFailed(texts::Language language) {
  return texts::Text(language, texts::Key::kPrinterFailed);
}

std::string SaveFailure(std::string_view path, texts::Language language) {
  return texts::Text(language, texts::Key::kSaveFailure, {path});
}

}  // namespace cintrelle
