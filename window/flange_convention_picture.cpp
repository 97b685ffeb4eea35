#include "window/flange_convention_picture.h"

#include <string>

#include "window/flat_length_sheet.h"
#include "window/part_profile.h"
#include "window/scratch_window.h"

namespace cintrelle {

namespace {

// A part of one bend, 2 mm on the die 16, as le développé works it out.
PartProfile ExampleOf(const std::string& angle) {
  ScratchWindow window;
  window.fields.thickness.SetTextSilently("2");
  window.fields.chosen_die.SetTextSilently("16");
  window.fields.inner_radius.SetTextSilently("2.6");
  PartRows rows;
  rows.dimensions = {"40", "30"};
  rows.angles = {angle};
  rows.directions = {BendDirection::kUp};
  return ProfileOf(WorkOutSheet(window.fields, NumberFormat{}, rows));
}

}  // namespace

void PaintFlangeConventionPicture(PageCanvas& canvas, const PageBox& area, double units_per_mm,
                                  const TextStyle& text) {
  const double half = area.width / 2;
  const double caption_height = 2 * canvas.LineHeight(text);
  const ProfileStyle style{units_per_mm, text, ProfileFit::kFill};
  const std::pair<const char*, std::string_view> examples[] = {{"90", kSquareBendCaption},
                                                               {"45", kAcuteBendCaption}};
  double left = area.left;
  for (const auto& [angle, caption] : examples) {
    const PageBox drawing{left, area.top, half, area.height - caption_height};
    PaintProfile(canvas, drawing, ExampleOf(angle), style);
    canvas.Text({left, area.top + area.height - caption_height, half, caption_height}, caption,
                text, {Across::kCentre, Down::kTop, true});
    left += half;
  }
}

}  // namespace cintrelle
