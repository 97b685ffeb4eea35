#include "texts/environment_language.h"

#include <cstdlib>
#include <string_view>

namespace cintrelle::texts {

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

LanguageSources EnvironmentLanguageSources() {
  LanguageSources sources;
  sources.language = Variable("LANGUAGE");
  sources.lc_all = Variable("LC_ALL");
  sources.lc_messages = Variable("LC_MESSAGES");
  sources.lang = Variable("LANG");
  return sources;
}

}  // namespace cintrelle::texts
