#include "window/error_reason.h"

#include <cerrno>
#include <cstring>

#include "texts/catalogue.h"

namespace cintrelle {

using texts::Key;

std::string ErrorReason(int error, texts::Language language) {
  const auto text = [language](Key key) { return texts::Text(language, key); };
  switch (error) {
    case ENOENT:
      return text(Key::kReasonNotFound);
    case EACCES:
    case EPERM:
      return text(Key::kReasonAccessDenied);
    case EISDIR:
      return text(Key::kReasonIsFolder);
    case ENOTDIR:
      return text(Key::kReasonNotFolder);
    case ENOSPC:
#ifdef EDQUOT  // no disk quotas on Windows
    case EDQUOT:
#endif
      return text(Key::kReasonDiskFull);
    case EFBIG:
      return text(Key::kReasonFileTooLarge);
    case EROFS:
      return text(Key::kReasonReadOnlyDisk);
    case EIO:
      return text(Key::kReasonInputOutput);
    case EBADF:
      return text(Key::kReasonFileClosed);
    default:
      return std::strerror(error);
  }
}

std::string ErrorReason(const std::error_code& error, texts::Language language) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    // Windows' own codes (a rename's, a folder's) are no errno: the
    // condition each stands for is.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
      return ErrorReason(condition.value(), language);
    }
    return error.message();
  }
  return texts::Text(language, Key::kReadError);
}

}  // namespace cintrelle
