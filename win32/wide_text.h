// The model's texts are UTF-8; Windows speaks UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace cintrelle::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace cintrelle::win32
