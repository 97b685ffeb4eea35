/*
 * Replaces a file by writing its new bytes to a temporary neighbour and renaming that over it, and
 * reads a file whole into memory. WriteWholeFile sends regular and missing files through
 * ReplaceWhole, which chains WriteBeside and PutInPlace; anything else that exists goes to
 * WriteInPlace. A caller with work to do between the two steps calls them itself, then ends with
 * PutInPlace or Discard, since a PendingFile only holds paths and removes nothing on its own.
 * Failures travel as a WriteFault, a step and a system error, and become a sentence only in
 * WriteWholeFile.
 */
#include "window/whole_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <fstream>
#include <random>

#include "texts/catalogue.h"
#include "window/error_reason.h"
#include "window/file_path.h"
#include "window/quoted_text.h"

namespace cintrelle {

namespace fs = std::filesystem;

namespace {

// A stream may fail without setting errno, and a zero code would read as success, so zero becomes
// the fallback. It must be called before any other call that can change errno.
std::error_code Errno(int fallback = EIO) {
  return {errno == 0 ? fallback : errno, std::generic_category()};
}

// Opening truncates at once, so a failure later on does not bring back what was there.
std::optional<std::string> WriteInPlace(const std::string& path, std::string_view bytes,
                                        texts::Language language) {
  std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
  if (!out) {
    return texts::Text(language, texts::Key::kCannotOpen,
                       {QuotedText(path, language), ErrorReason(errno, language)});
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream buffers, so an error on the last bytes may show only once they are flushed; the
  // test comes after it.
  out.flush();
  if (!out) {
    return texts::Text(language, texts::Key::kWriteErrorIn,
                       {QuotedText(path, language), ErrorReason(errno, language)});
  }
  return std::nullopt;
}

#ifndef _WIN32
// The file a link names, through every link of a chain; the path itself
// when it is no link.
fs::path LinkedFile(const fs::path& path) {
  fs::path target = path;
  std::error_code error;
  // The hop limit ends a cycle of links. For a link to nowhere, is_symlink is false on the absent
  // file, so the loop stops with the path where that file is to be made.
  for (int hops = 0; hops < 40 && fs::is_symlink(target, error); ++hops) {
    const fs::path linked = fs::read_symlink(target, error);
    if (error) break;
    // A relative link counts from the folder that holds it, not from the working directory: /a/b
    // naming ../c gives /a/../c.
    target = linked.is_absolute() ? linked : target.parent_path() / linked;
  }
  return target;
}

// Every byte, then to the disk; false with errno set when one step fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // One write may take only part of the bytes; the view shrinks by what was taken and the loop
    // goes on with the rest.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal arrived before anything was written: nothing is lost, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0;
}
#endif

}  // namespace

std::string WriteFault::Reason(texts::Language language) const {
  return ErrorReason(error, language);
}

#ifdef _WIN32
// The same contract with the standard library alone: Windows has neither
// links to follow here nor owners to keep, and its rename replaces the file.
std::variant<PendingFile, WriteFault> WriteBeside(const fs::path& path, std::string_view bytes) {
  PendingFile file{{}, path};
  std::random_device random;
  std::error_code error;
  // Draws another number while the name is taken, so that the truncating open below does not empty
  // a file already there.
  do {
    file.temporary = path;
    file.temporary += FilePath("." + std::to_string(random()) + ".tmp");
  } while (fs::exists(file.temporary, error));
  std::ofstream out(file.temporary, std::ios::binary | std::ios::trunc);
  if (!out) return WriteFault{WriteFault::Step::kOpen, Errno(EACCES)};
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  // Closed before the test, so that a failure to close counts as a write error too, and before the
  // file is removed or renamed.
  out.close();
  if (!out) {
    // Taken before the removal, which may change errno.
    const std::error_code write_error = Errno();
    fs::remove(file.temporary, error);
    return WriteFault{WriteFault::Step::kWrite, write_error};
  }
  return file;
}
#else
std::variant<PendingFile, WriteFault> WriteBeside(const fs::path& path, std::string_view bytes) {
  // The link is resolved first so that the temporary file lands in the folder of the real file,
  // and the rename replaces that file rather than the link.
  PendingFile file{{}, LinkedFile(path)};
  struct stat status {};
  const bool exists = ::stat(file.target.c_str(), &status) == 0;
  // Hidden, named after the file, and short enough for any file system.
  const std::string name = file.target.filename().string();
  std::string temporary =
      (file.target.parent_path() / ("." + name.substr(0, 200) + ".XXXXXX")).string();
  // Replaces the six X in the string itself with a free name, so file.temporary can be set only
  // afterwards. For abaque.pdf the pattern is .abaque.pdf.XXXXXX; the longest is 1 + 200 + 7 = 208
  // bytes.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return WriteFault{WriteFault::Step::kOpen, Errno()};
  file.temporary = temporary;

  // The file keeps its permissions and owner; a new one gets the usual ones.
  if (exists) {
    // The owner goes before the mode, because changing the owner may clear the set-user-ID and
    // set-group-ID bits that fchmod then puts back.
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
      // Not ours to give away: the file becomes ours, as a copy would.
    }
    ::fchmod(fd, status.st_mode & 07777);
  } else {
    // The mask can be read only by setting it, so it is put back at once. mkostemp creates the
    // file for its owner alone; with a mask of 022 the mode becomes 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  const bool written = WriteAll(fd, bytes);
  // Kept before close, which may overwrite errno. When both fail, the write error is the one
  // reported, as the earlier cause.
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  const int close_error = errno;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return WriteFault{WriteFault::Step::kWrite,
                      {written ? close_error : write_error, std::generic_category()}};
  }
  return file;
}
#endif

// The rename stays within one folder, hence one file system, where it can swap the name in one
// step. Discard has its own error code, so the rename's error survives the clean-up.
std::optional<WriteFault> PutInPlace(const PendingFile& file) {
  std::error_code error;
  fs::rename(file.temporary, file.target, error);
  if (!error) return std::nullopt;
  Discard(file);
  return WriteFault{WriteFault::Step::kReplace, error};
}

void Discard(const PendingFile& file) {
  std::error_code ignored;
  fs::remove(file.temporary, ignored);
}

std::optional<WriteFault> ReplaceWhole(const fs::path& path, std::string_view bytes) {
  std::variant<PendingFile, WriteFault> written = WriteBeside(path, bytes);
  if (const WriteFault* fault = std::get_if<WriteFault>(&written)) return *fault;
  return PutInPlace(std::get<PendingFile>(written));
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes,
                                          texts::Language language) {
  std::error_code ignored;
  const fs::file_status status = fs::status(FilePath(path), ignored);
  // The status follows links, so a link to a regular file is still replaced. A directory takes the
  // in-place way too, where the open fails and gives the message.
  if (fs::exists(status) && !fs::is_regular_file(status))
    return WriteInPlace(path, bytes, language);
  const std::optional<WriteFault> fault = ReplaceWhole(FilePath(path), bytes);
  if (!fault) return std::nullopt;
  // Stands for kReplace, whose case below changes nothing.
  texts::Key sentence = texts::Key::kCannotReplace;
  switch (fault->step) {
    case WriteFault::Step::kOpen:
      sentence = texts::Key::kCannotOpen;
      break;
    case WriteFault::Step::kWrite:
      sentence = texts::Key::kWriteErrorIn;
      break;
    case WriteFault::Step::kReplace:
      break;
  }
  return texts::Text(language, sentence, {QuotedText(path, language), fault->Reason(language)});
}

FileBytes ReadWholeFile(const fs::path& path, texts::Language language) {
  FileBytes file;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return file;
  file.exists = true;
  // Tested before opening, since some systems let a directory be opened and fail only on the read.
  if (fs::is_directory(status)) {
    file.problem = ErrorReason(EISDIR, language);
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.problem = ErrorReason(Errno(EACCES), language);
    return file;
  }
  char chunk[1 << 14];
  // The last, short read sets the fail state yet still delivers bytes, hence the test on gcount. A
  // file of 20000 bytes comes as 16384, then 3616, then 0, which ends the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    file.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end sets only the eof and fail bits; bad means a real read error. The bytes read
  // before it stay in file.bytes.
  if (in.bad()) file.problem = texts::Text(language, texts::Key::kReadError);
  return file;
}

}  // namespace cintrelle
