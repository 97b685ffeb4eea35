// A text's numbered arguments put in their places: "%1" to "%99", "%" and one
// or two digits, as Qt and gettext's qt-format read them. One pass over the
// pattern: an argument's own text is copied as it stands, never read for
// markers, and a marker with no argument given stays as it is written, so
// that a fault shows rather than a text goes missing.
//   Fill("%1 et %2", {"a", "b"})     -> "a et b"
//   Fill("%2 %1", {"a", "b"})        -> "b a"
//   Fill("%1 : %3", {"a", "b"})      -> "a : %3"
//   Fill("'%1'", {"%2"})             -> "'%2'"
//   Fill("A% 5%", {})                -> "A% 5%"  (no digit after "%")
//   Fill("%12", {"a"})               -> "%12"    (argument 12)
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace cintrelle::texts {

// A filled text, and where one of its arguments landed first (length 0 and
// begin 0 when it stands nowhere).
struct FilledText {
  std::string text;
  std::size_t argument_begin = 0;
  std::size_t argument_length = 0;
};

// `tracked` is the number of the argument whose place is wanted, 0 for none.
FilledText Fill(std::string_view pattern, std::span<const std::string_view> arguments,
                std::size_t tracked);

std::string Fill(std::string_view pattern, std::span<const std::string_view> arguments);
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace cintrelle::texts
