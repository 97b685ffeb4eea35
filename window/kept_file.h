// A file the program keeps (l'atelier): read whole, and replaced whole or
// not at all. The new bytes go to a temporary file in the same folder, on
// disk before it is renamed over the old one; a failure leaves the file as
// it was and no temporary file behind. Reasons are given in French, for the
// end of a message: "plus de place sur le disque".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace cintrelle {

struct FileBytes {
  bool exists = false;
  std::string bytes;
  std::string problem;  // why it could not be read; empty when it was
};

FileBytes ReadFileBytes(const std::filesystem::path& path);

// Nothing when written; otherwise why not.
std::optional<std::string> ReplaceFileWhole(const std::filesystem::path& path,
                                            std::string_view bytes);

// Its two steps: the bytes on disk in a temporary file beside the path (its
// name, or why not, nothing left behind), then renamed over it (removed when
// it cannot be).
std::variant<std::filesystem::path, std::string> WriteBeside(const std::filesystem::path& path,
                                                             std::string_view bytes);
std::optional<std::string> RenameOver(const std::filesystem::path& temporary,
                                      const std::filesystem::path& path);

// The usual reasons in our words; the system's own for the rare ones.
std::string FileErrorReason(const std::error_code& error);

}  // namespace cintrelle
