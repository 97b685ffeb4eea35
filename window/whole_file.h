// Files written whole or not at all (an -o file, a saved part, l'atelier),
// and read whole. The bytes go to a hidden file in the same folder, on disk
// before it is renamed over the file; a failure leaves the file as it was and
// no temporary file behind. Through a link, the file it names is replaced
// (made, for a link to nowhere) and the link stays; a file replaced keeps its
// permissions and owner, a new one gets the usual ones.
//
// A file that is no regular file (a terminal, /dev/null, a pipe) is written
// as it stands by WriteWholeFile: it cannot be replaced.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "texts/language.h"

namespace cintrelle {

// Nothing when written; otherwise what went wrong, in French, naming the
// file: "erreur d'écriture dans « abaque.pdf » : plus de place sur le disque".
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes,
                                          texts::Language language = texts::Language::kFrench);

// The step of a replacement that failed, and the system's error.
struct WriteFault {
  enum class Step { kOpen, kWrite, kReplace };
  Step step = Step::kOpen;
  std::error_code error;

  // For the end of a message (window/error_reason.h).
  std::string Reason(texts::Language language = texts::Language::kFrench) const;
};

// New bytes on disk beside the file they are to replace, not yet in its
// place: a file kept with a copy of the one before (its .bak) makes the copy
// between the two steps.
struct PendingFile {
  std::filesystem::path temporary;
  std::filesystem::path target;  // the file itself, or the one its link names
};

std::variant<PendingFile, WriteFault> WriteBeside(const std::filesystem::path& path,
                                                  std::string_view bytes);
// Renamed over its file; removed when it cannot be.
std::optional<WriteFault> PutInPlace(const PendingFile& file);
// Removed: a step between the two failed.
void Discard(const PendingFile& file);
// Both steps.
std::optional<WriteFault> ReplaceWhole(const std::filesystem::path& path, std::string_view bytes);

// A file read whole: whether it is there, its bytes, or why it could not be
// read, in French ("c'est un dossier"); a missing file is no problem.
struct FileBytes {
  bool exists = false;
  std::string bytes;
  std::string problem;
};

FileBytes ReadWholeFile(const std::filesystem::path& path,
                        texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
