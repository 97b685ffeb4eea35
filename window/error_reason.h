// Why a file could not be opened, read or written, in French, for the end of
// a message: "impossible de lire « lot.csv » : c'est un dossier".
#pragma once

#include <string>
#include <system_error>

namespace cintrelle {

// The usual reasons in our words; the system's own for the rare ones.
std::string ErrorReason(int error);
// The same for an error the system or a stream reported (Windows' own codes
// by the errno they stand for); a stream's own error without a system reason
// is a read error.
std::string ErrorReason(const std::error_code& error);

}  // namespace cintrelle
