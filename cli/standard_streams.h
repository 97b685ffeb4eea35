// The command line's standard input, output and error, set up when a command
// runs. <iostream> would set up std::cin, std::cout and std::cerr, and the
// C++ locale with them, at every start of the window as well: about 0.2 MB
// of the library's pages that the window never uses. Binary on every system:
// Windows would otherwise write "\r\n" for each "\n" and read them back.
#pragma once

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <ext/stdio_filebuf.h>

#include <istream>
#include <ostream>

namespace cintrelle::cli {

// Whether the program was started with a standard input to read (not closed
// with <&-).
bool StandardInputOpen();

class StandardStreams {
 public:
  StandardStreams() {
#ifdef _WIN32
    for (const int descriptor : {0, 1, 2}) _setmode(descriptor, _O_BINARY);
#endif
    err_.setf(std::ios::unitbuf);
  }
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  // Without a buffer when the program was started with its standard input
  // closed (<&-): there is nothing to read, not even an end.
  std::istream& In() { return in_; }
  std::ostream& Out() { return out_; }
  // Unbuffered, as std::cerr: a message is out before anything that follows.
  std::ostream& Err() { return err_; }

 private:
  // Large blocks: a batch of a million parts writes about 100 MB.
  static constexpr std::size_t kBlock = 1 << 16;
  // Each buffer writes what it holds when it goes, then closes its file
  // descriptor: the program is ending.
  __gnu_cxx::stdio_filebuf<char> in_buffer_{0, std::ios::in | std::ios::binary, kBlock};
  __gnu_cxx::stdio_filebuf<char> out_buffer_{1, std::ios::out | std::ios::binary, kBlock};
  __gnu_cxx::stdio_filebuf<char> err_buffer_{2, std::ios::out | std::ios::binary, kBlock};
  std::istream in_{StandardInputOpen() ? &in_buffer_ : nullptr};
  std::ostream out_{&out_buffer_};
  std::ostream err_{&err_buffer_};
};

}  // namespace cintrelle::cli
