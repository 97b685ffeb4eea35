// A file written whole or not at all (an -o file, a saved part): the bytes
// go to a temporary file in the same folder, renamed over the file only once
// every byte is on disk. On failure the file is as it was and no temporary file
// is left.
//
// A file that is no regular file (a terminal, /dev/null, a pipe) is written
// as it stands: it cannot be replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cintrelle {

// Nothing when written; otherwise what went wrong, in French, naming the
// file: "erreur d'écriture dans « abaque.pdf » : plus de place sur le disque".
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace cintrelle
