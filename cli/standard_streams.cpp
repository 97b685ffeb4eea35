#include "cli/standard_streams.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#endif

#include <cerrno>
#include <cstdint>

namespace cintrelle::cli {

bool StandardInputOpen() {
#ifdef _WIN32
  // -1 or -2 without a handle, as a program started without one has.
  const intptr_t descriptor = _get_osfhandle(0);
  if (descriptor <= 0) return false;
  const auto handle = reinterpret_cast<HANDLE>(descriptor);
  // Wine hands a descriptor closed on its Unix side over as a file that no
  // read can take anything from, not even nothing; a file always can.
  if (GetFileType(handle) != FILE_TYPE_DISK) return true;
  char byte = 0;
  DWORD read = 0;
  return ReadFile(handle, &byte, 0, &read, nullptr) != 0;
#else
  return ::fcntl(0, F_GETFD) != -1 || errno != EBADF;
#endif
}

}  // namespace cintrelle::cli
