// A file named in UTF-8 (on the command line, in a part), as the system opens it. The words are
// UTF-8; Windows would read a narrow name in the user's code page, so there
// the name goes through UTF-16. Linux takes the bytes as they are, whatever
// they are.
#pragma once

#include <filesystem>
#include <string>

namespace cintrelle {

inline std::filesystem::path FilePath(const std::string& utf8) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
  return std::filesystem::path(utf8);
#endif
}

}  // namespace cintrelle
