// The design's words in a language: the window's caption, the labels'
// captions and the controls' hints. The design table keeps them as the
// design drew them, in French; the catalogue holds them in every language.
// A caption that reads alike in every language (a unit such as "mm", "Re",
// the blank label) is shown as the design has it.
//   CaptionIn(Get("label1"), kEnglish)   -> "Thickness"
//   CaptionIn(Get("Label17"), kEnglish)  -> "mm"
//   HintIn(Get("Ed_force"), kEnglish)    -> "" (no hint)
#pragma once

#include <string>

#include "texts/language.h"
#include "window/design.h"

namespace cintrelle::design {

std::string WindowCaption(texts::Language language);
std::string CaptionIn(const Control& control, texts::Language language);
std::string HintIn(const Control& control, texts::Language language);

}  // namespace cintrelle::design
