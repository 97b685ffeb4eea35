#include "window/whole_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "window/error_reason.h"
#include "window/file_path.h"
#include "window/quoted_text.h"

namespace cintrelle {

namespace {

std::string CannotOpen(const std::string& path, int error) {
  return "impossible d'ouvrir " + QuotedText(path) + " : " + ErrorReason(error);
}

std::string CannotWrite(const std::string& path, int error) {
  return "erreur d'écriture dans " + QuotedText(path) + " : " + ErrorReason(error);
}

std::optional<std::string> WriteInPlace(const std::string& path, std::string_view bytes) {
  std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return CannotOpen(path, errno);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) return CannotWrite(path, errno);
  return std::nullopt;
}

#ifndef _WIN32
// Every byte, then to the disk; false with errno set when one step fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0;
}
#endif

}  // namespace

#ifdef _WIN32
// The same contract with the standard library alone: Windows has neither
// links to follow here nor owners to keep, and its rename replaces the file.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path target = FilePath(path);
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInPlace(path, bytes);

  std::random_device random;
  fs::path temporary;
  do {
    temporary = target;
    temporary += FilePath("." + std::to_string(random()) + ".tmp");
  } while (fs::exists(temporary, error));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return CannotOpen(path, errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    if (!out) {
      const int write_error = errno;
      fs::remove(temporary, error);
      return CannotWrite(path, write_error);
    }
  }
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return "impossible de remplacer " + QuotedText(path) + " : " +
           ErrorReason(error.default_error_condition().value());
  }
  return std::nullopt;
}
#else

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) return WriteInPlace(path, bytes);
  struct stat link {};
  // A link to nowhere: the file it names is made, as a shell's > would.
  if (!exists && ::lstat(path.c_str(), &link) == 0) return WriteInPlace(path, bytes);

  // A link to a file: the file is replaced, not the link.
  std::string target = path;
  if (exists) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (real) target = real.get();
  }
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  // Hidden, named after the file, and short enough for any file system.
  std::string temporary = folder + "." + name.substr(0, 200) + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return CannotOpen(path, errno);

  // The file keeps its permissions and owner; a new one gets the usual ones.
  if (exists) {
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
      // Not ours to give away: the file becomes ours, as a copy would.
    }
    ::fchmod(fd, status.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  const bool written = WriteAll(fd, bytes);
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  const int close_error = errno;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return CannotWrite(path, written ? close_error : write_error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return "impossible de remplacer " + QuotedText(path) + " : " + ErrorReason(error);
  }
  return std::nullopt;
}

#endif

}  // namespace cintrelle
