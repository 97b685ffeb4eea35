// What the "Abaque de pliage" dialog says, on both platforms: its title
// (also its page's document name), what screen readers are told of its
// preview, its buttons, the save dialog it opens, and its message when the
// PDF cannot be written.
#pragma once

#include <string>
#include <string_view>

namespace cintrelle::chart_dialog {

inline constexpr std::string_view kTitle = "Abaque de pliage";
inline constexpr std::string_view kPreviewName = "Aperçu de l'abaque de pliage";
inline constexpr std::string_view kPreviewDescription =
    "La page telle qu'elle sera imprimée : forces de pliage par épaisseur et par vé.";
inline constexpr std::string_view kPrint = "Imprimer…";
inline constexpr std::string_view kSaveAsPdf = "Enregistrer en PDF…";
inline constexpr std::string_view kClose = "Fermer";

// The save dialog: its title, the file it suggests, its one filter.
inline constexpr std::string_view kSaveTitle = "Enregistrer l'abaque en PDF";
inline constexpr std::string_view kSuggestedFile = "abaque_de_pliage.pdf";
inline constexpr std::string_view kPdfFilterName = "Documents PDF";
inline constexpr std::string_view kPdfFilterPattern = "*.pdf";

// `path` as the desktop writes it (native separators).
inline std::string CannotSave(std::string_view path) {
  return "Impossible d'enregistrer « " + std::string(path) + " ».";
}

}  // namespace cintrelle::chart_dialog
