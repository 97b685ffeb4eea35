#include "window/application.h"

#include <cctype>

namespace cintrelle {

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string ApplicationTitle(const std::string& program_file) {
  const auto slash = program_file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? program_file : program_file.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  for (std::size_t i = 1; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x80) name[i] = static_cast<char>(std::tolower(c));
  }
  return name;
}

}  // namespace cintrelle
