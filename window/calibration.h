// A measured bend deduction from a test bend: the shop bends a piece of one
// bend on its own press and tools, measures its two outer flanges (and the
// angle it got), and keeps ΔL = blank − (c1 + c2) for that material,
// thickness, die and angle (l'atelier's table "deltal_mesures").
//
// The ΔL is that exact difference of the figures as typed (calc/
// decimal_sum.h), not their difference in extended, so that a développé of
// the test piece's flanges on the same tools gives back its blank as typed;
// it is shown cut to tenths, as the window's DeltaL, beside the formula's for
// the same tools. The test piece is read as le développé reads a part of two
// flanges (the window's die, thickness and radius, each flange and the angle
// checked, each flange holding its bend), then its blank: a figure that does
// not read or is out of bounds gives the window's message.
//
//   S235JR, 2 mm, V16, 90°, blank 145.9, flanges 50 and 100
//     measured "-4.1" (the shop keeps -4.1), the formula's "-4"
//
// The thickness, die and angle are kept as the window writes them, so that
// le développé finds them again (window/measured_deductions.h); the
// material by its designation. An earlier value for the same tools is
// replaced only when asked.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "texts/language.h"
#include "window/application.h"
#include "window/results_text.h"
#include "window/shop.h"
#include "window/shop_file.h"
#include "window/window_fields.h"

namespace cintrelle {

// The développé dialog's entry, and the dialog's title.
inline constexpr std::string_view kCalibrationTitle = "Étalonner";
inline constexpr std::string_view kCalibrationDescription =
    "Une pièce d'essai d'un pli, pliée sur les outils de la fenêtre : son flan, ses deux cotes "
    "extérieures mesurées et l'angle obtenu donnent le DeltaL mesuré de l'atelier.";
inline constexpr std::string_view kBlankCaption = "Flan";
inline constexpr std::string_view kMeasuredAngleCaption = "Angle du pli";
inline constexpr std::string_view kCalibrationSaveLabel = "Enregistrer dans l'atelier";
// "Atelier : /home/marc/.config/calculateur-pliage/atelier.json"
std::string ShopFileLine(const std::filesystem::path& shop_file,
                         texts::Language language = texts::Language::kFrench);

// The test piece's four boxes, in order (the blank, the two flanges, the
// angle): the caption beside each, its unit, and the name read to assistive
// technologies ("Flan (mm)").
struct CalibrationBoxText {
  std::string caption, unit, name;
};
std::array<CalibrationBoxText, 4> CalibrationBoxTexts();

// As typed, in the window's format; the material of either table.
struct CalibrationInputs {
  std::string blank, first_flange, second_flange, angle;
  std::string material;
};

struct Calibration {
  ShopRow row;  // the shop's row, in the shop's form, its note made
  // As shown, in the window's format.
  std::string blank, first_flange, second_flange, thickness, die, angle;
  std::string measured;            // the measured ΔL, cut to tenths
  std::string formula;             // the formula's for the same tools, cut to tenths
  std::optional<ShopRow> earlier;  // the shop's row for the same tools
  std::string earlier_measured;    // its ΔL, cut to tenths
};

// Throws the window's Exception for a text that does not read, a figure out
// of bounds, a flange its bend does not fit, a material neither table has.
// `date` goes into the note ("2025-03-14"); none when empty. The note is
// written in `language`.
Calibration WorkOutCalibration(const WindowFields& window, const Shop& shop,
                               const CalibrationInputs& inputs, const NumberFormat& format,
                               std::string_view date,
                               texts::Language language = texts::Language::kFrench);

// Today in the program's local time, for the note: "2025-03-14"; empty
// when the system cannot say.
std::string LocalDate();

// Caption, figure, unit: the tools, the test piece, the measured ΔL, the
// formula's, and the earlier value when there is one.
//
//   Matériau	S235JR
//   Epaisseur	2	mm
//   Vé choisi	16	mm
//   Angle du pli	90	d°
//   Flan	145.9	mm
//   Cote 1	50	mm
//   Cote 2	100	mm
//   DeltaL mesuré	-4.1	mm
//   DeltaL calculé	-4	mm
//   DeltaL enregistré avant	-4.2	mm
std::vector<ResultsRow> CalibrationRows(const Calibration& calibration,
                                        texts::Language language = texts::Language::kFrench);

// The earlier value, for a question or a refusal: "un DeltaL mesuré de -4.2
// mm pour S235JR, 2 mm, vé 16, 90°"; empty when there is none.
std::string EarlierValueText(const Calibration& calibration,
                             texts::Language language = texts::Language::kFrench);

// The change that keeps it: in place of the earlier row, or added.
ShopChange CalibrationChange(const Calibration& calibration);

// The "Étalonner" dialog without a screen, for the bindings to draw and
// forward: the texts typed, the figures or the failure's message, the
// question before an earlier value is replaced, and the save.
class CalibrationDialog {
 public:
  // Reads the shop now: the dialog is opened.
  CalibrationDialog(const WindowFields& window, const NumberFormat& format,
                    std::filesystem::path shop_file, std::string date);

  void Type(CalibrationInputs inputs);
  // Works it out again from the window's boxes as they are now.
  void Refresh();

  const std::optional<Calibration>& Result() const { return result_; }
  // The failure, as the error box would say it; empty when worked out.
  const ErrorText& Failure() const { return failure_; }
  // Whether a save replaces an earlier value: the dialog asks first.
  bool WouldReplace() const { return result_ && result_->earlier; }
  // "L'atelier a déjà un DeltaL mesuré de -4,2 mm pour S235JR, 2 mm, vé 16,
  // 90° : le remplacer ?"
  std::string ReplaceQuestion() const;
  // Keeps the value; an earlier one only with `replace`. False, with
  // Message() saying why, when nothing was saved.
  bool Save(bool replace);
  // Why the last save did not happen, or another program's changes read in.
  const std::string& Message() const { return message_; }
  // What "Copier" puts on the clipboard: the rows, tab-separated.
  std::string Text() const;

 private:
  const WindowFields& window_;
  NumberFormat format_;
  ShopFile file_;
  std::string date_;
  CalibrationInputs inputs_;
  std::optional<Calibration> result_;
  ErrorText failure_;
  std::string message_;
};

}  // namespace cintrelle
