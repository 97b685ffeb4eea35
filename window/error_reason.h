// Why a file could not be opened, read or written, for the end of a message:
// "impossible de lire « lot.csv » : c'est un dossier".
#pragma once

#include <string>
#include <system_error>

#include "texts/language.h"

namespace cintrelle {

// The usual reasons in our words; the system's own for the rare ones.
std::string ErrorReason(int error, texts::Language language = texts::Language::kFrench);
// The same for an error the system or a stream reported (Windows' own codes
// by the errno they stand for); a stream's own error without a system reason
// is a read error.
std::string ErrorReason(const std::error_code& error,
                        texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
