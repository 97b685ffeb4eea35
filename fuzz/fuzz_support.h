// Small helpers shared by the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace cintrelle::fuzz {

// A broken invariant: say which, with the texts involved, and abort so that
// libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "\n*** invariant broken: %.*s\n", static_cast<int>(what.size()),
               what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "*** %.*s\n", static_cast<int>(detail.size()), detail.data());
  }
  std::abort();
}

}  // namespace cintrelle::fuzz

// Checks an invariant; the detail (which may be costly to build) is only
// built when the invariant is broken.
#define REQUIRE(condition, ...)                             \
  do {                                                      \
    if (!(condition)) ::cintrelle::fuzz::Fail(__VA_ARGS__); \
  } while (false)

namespace cintrelle::fuzz {

// Runs check(input as text); anything it lets escape breaks the invariant
// named `nothing_escapes`.
template <typename Check>
int CheckInputText(const std::uint8_t* data, std::size_t size, std::string_view nothing_escapes,
                   Check check) {
  try {
    check(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception& e) {
    Fail(nothing_escapes, e.what());
  } catch (...) {
    Fail(nothing_escapes);
  }
  return 0;
}

// A text shown with its bytes escaped, for the failure reports.
inline std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The separators the readers and the format are tried with: the two usual
// ones and a two-byte one (U+066B ARABIC DECIMAL SEPARATOR).
inline constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!from.empty() && text.substr(i).starts_with(from)) {
      out += to;
      i += from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Case-insensitive search, for "nan" and "inf".
// The default shop a folder of the fuzzer's own, with no shop in it: no
// user's shop changes what the command line says (its measured deductions
// would, against the model's formula).
inline void UseNoShopOfTheUsers() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("cintrelle_fuzz_no_shop." + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

inline bool ContainsNoCase(std::string_view text, std::string_view word) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) same = lower(text[i + k]) == word[k];
    if (same) return true;
  }
  return false;
}

}  // namespace cintrelle::fuzz
