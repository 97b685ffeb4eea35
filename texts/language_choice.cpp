#include "texts/language_choice.h"

namespace cintrelle::texts {
namespace {

// A locale or LANGUAGE entry's language: what stands before its territory,
// codeset or modifier ("fr" of "fr_BE.UTF-8@euro").
std::string_view LanguagePart(std::string_view name) {
  return name.substr(0, name.find_first_of("_.@"));
}

bool IsCLocale(std::string_view locale) { return locale == "POSIX" || LanguagePart(locale) == "C"; }

// C and POSIX show the texts as written, in French.
Language LanguageOfName(std::string_view name) {
  const std::string_view language = LanguagePart(name);
  return language == "fr" || language == "C" || language == "POSIX" ? Language::kFrench
                                                                    : Language::kEnglish;
}

std::string_view FirstEntry(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (!entry.empty()) return entry;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return {};
}

constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr std::uint16_t kLangFrench = 0x0C;

}  // namespace

Language ChooseLanguage(const LanguageSources& sources) {
  if (sources.command_line) return *sources.command_line;
  std::string_view locale = sources.lc_all;
  if (locale.empty()) locale = sources.lc_messages;
  if (locale.empty()) locale = sources.lang;
  // With no variable set, the locale is C, except on Windows: the user's.
  const bool c_locale = locale.empty() ? !sources.windows_ui_language : IsCLocale(locale);
  if (!c_locale) {
    const std::string_view first = FirstEntry(sources.language);
    if (!first.empty()) return LanguageOfName(first);
  }
  if (!locale.empty()) return LanguageOfName(locale);
  if (sources.windows_ui_language) {
    return (*sources.windows_ui_language & kPrimaryLanguageMask) == kLangFrench
               ? Language::kFrench
               : Language::kEnglish;
  }
  return Language::kFrench;
}

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "fr") return Language::kFrench;
  if (name == "en") return Language::kEnglish;
  return std::nullopt;
}

}  // namespace cintrelle::texts
