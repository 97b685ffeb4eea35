// What assistive technologies are told of each edit box and spinner, in the
// language asked for, French unless said: a name built from the caption beside it and its unit
// ("Epaisseur (mm)"), and as description its hint, or its caption's hint. A
// result whose background has turned red says so first in its description;
// one marked stale (silver) says that instead.
#pragma once

#include <string>
#include <string_view>

#include "texts/language.h"
#include "window/colors.h"
#include "window/window_fields.h"

namespace cintrelle {

// The caption beside an edit box, without its trailing " : " ("Bord minimum
// b : " reads "Bord minimum b"), and the label of its unit ("mm").
std::string CaptionOf(const BoxRole& box, texts::Language language = texts::Language::kFrench);
std::string UnitOf(const BoxRole& box, texts::Language language = texts::Language::kFrench);

std::string AccessibleName(std::string_view control,
                           texts::Language language = texts::Language::kFrench);

// What a box marked stale says, in its description and its copied line.
std::string StaleWarning(texts::Language language = texts::Language::kFrench);

std::string AccessibleDescription(std::string_view control, Color background,
                                  texts::Language language = texts::Language::kFrench);

// The names of a spinner's two arrows: rising (upper or right) and falling.
std::string AccessibleArrowName(std::string_view spinner, bool rising,
                                texts::Language language = texts::Language::kFrench);

}  // namespace cintrelle
