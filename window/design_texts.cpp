#include "window/design_texts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "calc/program_identity.h"
#include "texts/catalogue.h"

namespace cintrelle::design {

namespace {

using texts::Key;

struct ControlTexts {
  std::string_view name;
  std::optional<Key> caption;
  std::optional<Key> hint;
};

constexpr std::array kControlTexts = {
    ControlTexts{"label1", Key::kCaptionThickness, Key::kHintThickness},
    ControlTexts{"Label2", Key::kCaptionCredit, Key::kHintCredit},
    ControlTexts{"Label3", Key::kCaptionBendAngle, Key::kHintBendAngle},
    ControlTexts{"Label4", Key::kCaptionBentLength, Key::kHintBentLength},
    ControlTexts{"Label5", Key::kCaptionBendingForce, {}},
    ControlTexts{"Label6", Key::kCaptionMinimumFlange, {}},
    ControlTexts{"Label7", Key::kCaptionBendDeduction, {}},
    ControlTexts{"Label8", Key::kCaptionPunchDepth, {}},
    ControlTexts{"Label10", Key::kCaptionDeformationRate, {}},
    ControlTexts{"Label16", Key::kUnitDegrees, {}},
    ControlTexts{"Label18", Key::kUnitTonnes, {}},
    ControlTexts{"Label20", Key::kUnitAngularCorrection, {}},
    ControlTexts{"Label21", Key::kCaptionAngularCorrection, {}},
    ControlTexts{"Label22", {}, Key::kHintYieldStrength},
    ControlTexts{"Label23", {}, Key::kHintElongation},
    ControlTexts{"Label28", Key::kCaptionRecommendedDies, {}},
    ControlTexts{"Label29", Key::kCaptionChosenDie, Key::kHintChosenDie},
    ControlTexts{"Label33", Key::kCaptionInnerRadius, Key::kHintInnerRadius},
    ControlTexts{"Label34", Key::kCaptionThicknessReduction, {}},
    ControlTexts{"Ed_tdef", {}, Key::kHintRupture},
    ControlTexts{"Ed_redux", {}, Key::kHintRupture},
    ControlTexts{"UpDown2", {}, Key::kHintDieSpinner},
};

const ControlTexts* TextsOf(const Control& control) {
  const auto* it = std::find_if(kControlTexts.begin(), kControlTexts.end(),
                                [&](const ControlTexts& t) { return t.name == control.name; });
  return it == kControlTexts.end() ? nullptr : it;
}

}  // namespace

std::string WindowCaption(texts::Language language) {
  return texts::Text(language, Key::kWindowCaption);
}

std::string CaptionIn(const Control& control, texts::Language language) {
  const ControlTexts* t = TextsOf(control);
  if (t == nullptr || !t->caption) return std::string(control.text);
  return texts::Text(language, *t->caption, {CINTRELLE_SHORT_VERSION});
}

std::string HintIn(const Control& control, texts::Language language) {
  const ControlTexts* t = TextsOf(control);
  if (t == nullptr || !t->hint) return std::string(control.hint);
  return texts::Text(language, *t->hint);
}

}  // namespace cintrelle::design
