// What the environment says of the user's language, for ChooseLanguage:
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the process was started with
// them. The views point into the environment: read them before anything
// sets a variable.
#pragma once

#include "texts/language_choice.h"

namespace cintrelle::texts {

LanguageSources EnvironmentLanguageSources();

}  // namespace cintrelle::texts
