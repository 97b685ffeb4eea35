/*
 * Reads a file whole and replaces one whole, reporting failures as short French reasons. A
 * replacement goes first to a temporary file in the same folder, which is then renamed over the
 * target, so a write that fails midway leaves the old file as it was. WriteBeside and RenameOver
 * are the two halves of ReplaceFileWhole: whoever calls the first alone has the temporary file to
 * rename or remove.
 */
#include "window/kept_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <fstream>
#include <random>

namespace cintrelle {

namespace fs = std::filesystem;

std::string FileErrorReason(const std::error_code& error) {
  // Maps the platform's own code to a portable condition, so the same comparisons serve Windows
  // and POSIX codes; an error not listed keeps the system's message.
  const std::error_condition condition = error.default_error_condition();
  if (condition == std::errc::no_space_on_device) return "plus de place sur le disque";
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
    return "accès refusé";
  if (condition == std::errc::read_only_file_system) return "disque en lecture seule";
  if (condition == std::errc::no_such_file_or_directory) return "fichier ou dossier introuvable";
  if (condition == std::errc::is_a_directory) return "c'est un dossier";
  if (condition == std::errc::not_a_directory) return "un élément du chemin n'est pas un dossier";
  if (condition == std::errc::file_too_large) return "fichier trop gros";
  if (condition == std::errc::io_error) return "erreur d'entrée-sortie";
  return error.message();
}

FileBytes ReadFileBytes(const fs::path& path) {
  FileBytes file;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return file;
  file.exists = true;
  // Tested before opening, because on POSIX a directory may open for reading and fail only at the
  // first read.
  if (fs::is_directory(status)) {
    file.problem = FileErrorReason(std::make_error_code(std::errc::is_a_directory));
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.problem = FileErrorReason(std::error_code(errno, std::generic_category()));
    return file;
  }
  char chunk[1 << 14];
  // The last read usually comes up short and fails, yet gcount still tells what it got: 20000
  // bytes arrive as 16384, then 3616. The next read gets nothing and ends the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    file.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end sets the fail bit but not the bad bit, so a normal end is no problem; after a
  // real error the bytes already read stay in the result.
  if (in.bad()) file.problem = "erreur de lecture";
  return file;
}

namespace {

// Staying in the target's folder keeps the rename within one file system. The suffix is added to
// the whole name: a.json becomes a.json.123.tmp.
fs::path TemporaryBeside(const fs::path& path) {
  std::random_device random;
  fs::path temporary = path;
  temporary += "." + std::to_string(random()) + ".tmp";
  return temporary;
}

#ifndef _WIN32
// Every byte, then to the disk; the error of the step that failed.
std::error_code WriteToDisk(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return {errno, std::generic_category()};
  std::error_code error;
  // write may take fewer bytes than asked, so the rest is offered again. An interrupted call
  // leaves error clear and is simply retried.
  while (!bytes.empty() && !error) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) error = {errno, std::generic_category()};
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // Synced before the caller renames, so that a crash cannot leave the new name on contents that
  // never reached the disk. close runs even after an error, to release the descriptor, and the
  // first error is the one kept.
  if (!error && ::fsync(fd) != 0) error = {errno, std::generic_category()};
  if (::close(fd) != 0 && !error) error = {errno, std::generic_category()};
  return error;
}
#else
std::error_code WriteToDisk(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return {errno == 0 ? EACCES : errno, std::generic_category()};
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  out.close();
  // A failure in write, flush or close stays in the stream's state, so one test after closing
  // covers all three. The stream may fail without setting errno, hence the EIO.
  if (!out) return {errno == 0 ? EIO : errno, std::generic_category()};
  return {};
}
#endif

}  // namespace

std::variant<fs::path, std::string> WriteBeside(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = TemporaryBeside(path);
  if (const std::error_code error = WriteToDisk(temporary, bytes)) {
    // A separate code for the clean-up, so that the reason returned is still the one that stopped
    // the write.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return FileErrorReason(error);
  }
  return temporary;
}

std::optional<std::string> RenameOver(const fs::path& temporary, const fs::path& path) {
  std::error_code error;
  // Replaces an existing target; if it fails, the target is left alone and the temporary file is
  // removed.
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return FileErrorReason(error);
  }
  return std::nullopt;
}

std::optional<std::string> ReplaceFileWhole(const fs::path& path, std::string_view bytes) {
  std::variant<fs::path, std::string> written = WriteBeside(path, bytes);
  if (const std::string* why = std::get_if<std::string>(&written)) return *why;
  return RenameOver(std::get<fs::path>(written), path);
}

}  // namespace cintrelle
