/*
 * Works the typed rows out into a sheet and turns a sheet into tab-separated text for copying.
 * WorkOutSheet copies the window's texts first, then tries the calculation, and ends with either a
 * part or a failure beside the rows. SheetText and the small accessors read that result without
 * calculating again, so they test for the part before using its figures.
 */
#include "window/flat_length_sheet.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "calc/errors.h"

namespace cintrelle {

namespace {

// A typed text in one cell of a line: a tab or a line break in it would
// start another.
std::string Cell(std::string text) {
  // Each character is replaced by one space, and UTF-8 text stays valid since these three bytes
  // are never part of a longer character.
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string Line(const std::string& caption, const std::string& text, const char* unit) {
  return caption + "\t" + Cell(text) + "\t" + unit;
}

ErrorText FailureOf(const Exception& e) {
  return {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
}

}  // namespace

std::string FlatLengthSheet::Written(long double value) const { return FormatReal(value, format); }

std::string FlatLengthSheet::RadiusText() const { return part ? Written(part->radius) : ""; }

std::string FlatLengthSheet::SourceText(std::size_t bend) const {
  if (!sources_said || !part || bend >= part->deductions.size()) return "";
  return std::string(DeductionSourceText(part->Measured(bend)));
}

FlatLengthSheet WorkOutSheet(const WindowFields& window, const NumberFormat& format, PartRows rows,
                             const Shop* shop) {
  FlatLengthSheet sheet;
  // Without a shop this holds no measured deductions, and the calculation below takes the same
  // path.
  const MeasuredDeductions measured =
      shop != nullptr ? MeasuredDeductions(*shop, rows.material) : MeasuredDeductions();
  sheet.sources_said = measured.Said();
  sheet.thickness = window.thickness.Text();
  sheet.die = window.chosen_die.Text();
  sheet.yield_strength = window.yield_strength.Text();
  sheet.elongation = window.elongation.Text();
  sheet.format = format;
  // FlangeTooShort has to be caught before Exception, which would otherwise take it and leave
  // flange_too_short unset. The window's texts are already in the sheet, so a failed one still has
  // them.
  try {
    sheet.part = WorkOutFlatLength(window, rows.dimensions, rows.angles, format, measured);
  } catch (const FlangeTooShort& e) {
    sheet.failure = FailureOf(e);
    sheet.flange_too_short = true;
  } catch (const Exception& e) {
    sheet.failure = FailureOf(e);
  } catch (const std::exception& e) {
    sheet.failure = FailureOf(Exception(e.what()));
  }
  // Moved only now, because the calculation reads the rows; a failed sheet keeps them too.
  sheet.rows = std::move(rows);
  return sheet;
}

std::string SheetText(const FlatLengthSheet& sheet) {
  const PartRows& rows = sheet.rows;
  std::string text;
  for (std::size_t i = 0; i < rows.dimensions.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    text += Line("Cote " + number, rows.dimensions[i], "mm") + "\n";
    // The last flange has no bend after it.
    if (i >= rows.angles.size()) continue;
    text += Line("Pli " + number, rows.angles[i], "d°") + "\t" + DirectionText(rows.directions[i]) +
            "\n";
    if (sheet.part) {
      text += Line("DeltaL du pli " + number, sheet.part->deduction_texts[i], "mm");
      if (sheet.sources_said) text += "\t" + sheet.SourceText(i);
      text += "\n";
    }
  }
  if (sheet.part) return text + Line("Développé", sheet.part->total_text, "mm") + "\n";
  // The empty figure keeps its column, so the message lands in the fourth.
  return text + Line("Développé", "", "mm") + "\t" + Cell(sheet.failure.text) + "\n";
}

}  // namespace cintrelle
