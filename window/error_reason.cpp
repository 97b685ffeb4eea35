#include "window/error_reason.h"

#include <cerrno>
#include <cstring>

namespace cintrelle {

std::string ErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM:
      return "accès refusé";
    case EISDIR:
      return "c'est un dossier";
    case ENOTDIR:
      return "un élément du chemin n'est pas un dossier";
    case ENOSPC:
#ifdef EDQUOT  // no disk quotas on Windows
    case EDQUOT:
#endif
      return "plus de place sur le disque";
    case EFBIG:
      return "fichier trop gros";
    case EROFS:
      return "disque en lecture seule";
    case EIO:
      return "erreur d'entrée-sortie";
    case EBADF:
      return "fichier fermé";
    default:
      return std::strerror(error);
  }
}

std::string ErrorReason(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    // Windows' own codes (a rename's, a folder's) are no errno: the
    // condition each stands for is.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) return ErrorReason(condition.value());
    return error.message();
  }
  return "erreur de lecture";
}

}  // namespace cintrelle
