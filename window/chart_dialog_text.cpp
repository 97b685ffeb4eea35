#include "window/chart_dialog_text.h"

#include "texts/catalogue.h"
#include "window/print_text.h"

namespace cintrelle::chart_dialog {

Words WordsIn(texts::Language language) {
  auto text = [language](texts::Key key) { return texts::Text(language, key); };
  return {.title = text(texts::Key::kChartDialogTitle),
          .preview_name = text(texts::Key::kChartPreviewName),
          .preview_description = text(texts::Key::kChartPreviewDescription),
          .print = text(texts::Key::kDialogPrint),
          .save_as_pdf = text(texts::Key::kDialogSaveAsPdf),
          .close = text(texts::Key::kDialogClose),
          .save_title = text(texts::Key::kChartSaveTitle),
          .suggested_file = text(texts::Key::kChartSuggestedFile),
          .pdf_filter_name = text(texts::Key::kPdfFilterName)};
}

std::string CannotSave(std::string_view path, texts::Language language) {
  return SaveFailure(path, language);
}

}  // namespace cintrelle::chart_dialog
