// What the "Abaque de pliage" dialog says, on both platforms, in the
// window's language: its title (also its page's document name), what screen
// readers are told of its preview, its buttons, the save dialog it opens, and
// its message when the PDF cannot be written.
#pragma once

#include <string>
#include <string_view>

#include "texts/language.h"

namespace cintrelle::chart_dialog {

struct Words {
  std::string title;
  std::string preview_name;
  std::string preview_description;
  std::string print;
  std::string save_as_pdf;
  std::string close;
  // The save dialog: its title, the file it suggests, its one filter's name.
  std::string save_title;
  std::string suggested_file;
  std::string pdf_filter_name;
};

Words WordsIn(texts::Language language);

inline constexpr std::string_view kPdfFilterPattern = "*.pdf";

// `path` as the desktop writes it (native separators).
std::string CannotSave(std::string_view path, texts::Language language);

}  // namespace cintrelle::chart_dialog
