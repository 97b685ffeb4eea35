/*
 * Turns a measured test bend into a row for the shop's table of measured deductions, and runs the
 * dialog around it. WorkOutCalibration checks the figures, builds the row in the shop's form and
 * the texts in the window's, and looks up an earlier row for the same tools. CalibrationDialog
 * holds the typed inputs and either a result or a failure, both renewed by Refresh. Save turns the
 * current result into a shop change, applies it, then refreshes against the shop's content.
 */
#include "window/calibration.h"

#include <ctime>
#include <exception>
#include <utility>

#include "calc/cut_text.h"
#include "calc/decimal_sum.h"
#include "calc/errors.h"
#include "calc/materials.h"
#include "texts/catalogue.h"
#include "window/flat_length.h"
#include "window/flat_length_dialog.h"
#include "window/measured_deductions.h"

namespace cintrelle {

namespace {

// blank − (c1 + c2) as the decimals typed, exactly; in extended only for
// figures too far apart in size to be added so.
Real MeasuredDeduction(Real blank, long double first, long double second) {
  // 145.9 has no exact binary form, so plain subtraction of 50 and 100 can leave a residue beside
  // -4.1, which cutting to tenths could turn into another figure. The decimal sum gives -4.1
  // itself.
  DecimalSum sum;
  if (sum.Add(blank.value()) && sum.Add(-first) && sum.Add(-second)) {
    if (const std::optional<long double> exact = sum.Value()) return *exact;
  }
  return blank - (Real(first) + second);
}

// Expects text already in the default format, whatever the window uses; the column's own check may
// throw.
std::string Cell(ShopTable table, std::size_t column, const std::string& text) {
  return CheckedCell(ShapeOf(table).columns[column], text, NumberFormat{});
}

}  // namespace

Calibration WorkOutCalibration(const WindowFields& window, const Shop& shop,
                               const CalibrationInputs& inputs, const NumberFormat& format,
                               std::string_view date, texts::Language language) {
  // The test piece as le développé reads a part of two flanges: the
  // window's tools, the flanges, the angle, the formula's ΔL.
  const FlatLength piece = WorkOutFlatLength(window, {inputs.first_flange, inputs.second_flange},
                                             {inputs.angle}, format);
  // The piece is worked out first, so when a flange and the blank are both bad, the flange's
  // message is the one shown.
  const Real blank = ReadReal(inputs.blank, format);
  if (blank <= 0) throw ImpossibleInput(texts::Key::kCalibrationBlankNotPositive);
  if (inputs.material.empty()) throw ImpossibleInput(texts::Key::kCalibrationNeedsMaterial);
  if (MaterialNamed(inputs.material) == nullptr &&
      RowNamed(shop, ShopTable::kShopMaterials, inputs.material) == nullptr) {
    throw ImpossibleInput(texts::Key::kMaterialInNeitherTable, {inputs.material});
  }

  const std::int32_t V = ReadInteger(window.chosen_die.Text());
  const long double e = piece.thickness;
  const long double a = piece.angles.front();
  const long double c1 = piece.dimensions[0];
  const long double c2 = piece.dimensions[1];
  const Real deduction = MeasuredDeduction(blank, c1, c2);
  // The default format, used for everything the shop keeps; the window's format serves only the
  // texts to show.
  const NumberFormat point;

  Calibration c;
  const ShopTable table = ShopTable::kMeasuredDeductions;
  c.row.resize(ShapeOf(table).columns.size());
  c.row[measured::kMaterial] =
      Cell(table, measured::kMaterial, MaterialDesignation(inputs.material));
  c.row[measured::kThickness] = Cell(table, measured::kThickness, FormatReal(e, point));
  c.row[measured::kDie] = Cell(table, measured::kDie, IntegerText(V));
  c.row[measured::kAngle] = Cell(table, measured::kAngle, FormatReal(a, point));
  c.row[measured::kDeduction] =
      Cell(table, measured::kDeduction, FormatReal(deduction.value(), point));
  const std::string blank_text = FormatReal(blank.value(), point);
  c.row[measured::kNote] =
      date.empty() ? texts::Text(language, texts::Key::kCalibrationNote,
                                 {blank_text, FormatReal(c1, point), FormatReal(c2, point)})
                   : texts::Text(language, texts::Key::kCalibrationNoteDated,
                                 {date, blank_text, FormatReal(c1, point), FormatReal(c2, point)});

  c.blank = FormatReal(blank.value(), format);
  c.first_flange = FormatReal(c1, format);
  c.second_flange = FormatReal(c2, format);
  c.thickness = FormatReal(e, format);
  c.die = IntegerText(V);
  c.angle = FormatReal(a, format);
  // As le développé will show it: the value the shop keeps, cut.
  c.measured = CutText(ReadReal(c.row[measured::kDeduction], point), 10, format);
  c.formula = piece.deduction_texts.front();
  // The lookup takes the finished row, so its cells must be filled before this. The row found is
  // copied, so the result does not hang on a pointer into the shop.
  if (const ShopRow* earlier = MeasuredRowFor(shop, c.row)) {
    c.earlier = *earlier;
    c.earlier_measured = CutText(ReadReal((*earlier)[measured::kDeduction], point), 10, format);
  }
  return c;
}

std::array<CalibrationBoxText, 4> CalibrationBoxTexts() {
  // The name is made from the other two: "Flan" and "mm" give "Flan (mm)".
  const auto box = [](std::string caption, std::string_view unit) {
    return CalibrationBoxText{caption, std::string(unit), caption + " (" + std::string(unit) + ")"};
  };
  // The test piece's boxes are still French in every language.
  const FlatLengthWords words = FlatLengthWordsIn(texts::Language::kFrench);
  return {box(std::string(kBlankCaption), words.dimension_unit),
          box(FlatLengthDialogModel::FlangeTextsOf(0).caption, words.dimension_unit),
          box(FlatLengthDialogModel::FlangeTextsOf(1).caption, words.dimension_unit),
          box(std::string(kMeasuredAngleCaption), words.angle_unit)};
}

std::string ShopFileLine(const std::filesystem::path& shop_file, texts::Language language) {
  return texts::Text(language, texts::Key::kShopLine, {ShownPath(shop_file)});
}

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  // The two platforms take their arguments in opposite order and report failure differently: a
  // nonzero code here, a null pointer below.
  if (localtime_s(&local, &now) != 0) return {};
#else
  if (localtime_r(&now, &local) == nullptr) return {};
#endif
  char text[16];
  // The ten characters of "2025-03-14" and their terminator fit in 16; strftime returns 0 when the
  // text does not fit, and the buffer is then not read.
  return std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0 ? std::string() : text;
}

std::vector<ResultsRow> CalibrationRows(const Calibration& c, texts::Language language) {
  using texts::Key;
  const auto text = [language](Key key) { return texts::Text(language, key); };
  std::vector<ResultsRow> rows = {
      {text(Key::kCalibrationMaterial), c.row[measured::kMaterial]},
      {text(Key::kCalibrationThickness), c.thickness, "mm"},
      {text(Key::kCalibrationDie), c.die, "mm"},
      {text(Key::kCalibrationBendAngle), c.angle, "d°"},
      {text(Key::kCalibrationBlank), c.blank, "mm"},
      {text(Key::kCalibrationFirstFlange), c.first_flange, "mm"},
      {text(Key::kCalibrationSecondFlange), c.second_flange, "mm"},
      {text(Key::kCalibrationMeasured), c.measured, "mm"},
      {text(Key::kCalibrationFormula), c.formula, "mm"},
  };
  // Added last and only when there is an earlier row, so the nine rows above keep their places.
  if (c.earlier) rows.push_back({text(Key::kCalibrationEarlier), c.earlier_measured, "mm"});
  return rows;
}

std::string EarlierValueText(const Calibration& c, texts::Language language) {
  if (!c.earlier) return {};
  return texts::Text(language, texts::Key::kCalibrationEarlierValue,
                     {c.earlier_measured, c.row[measured::kMaterial], c.thickness, c.die, c.angle});
}

ShopChange CalibrationChange(const Calibration& c) {
  ShopChange change;
  change.kind = ShopChange::Kind::kPutMeasured;
  change.table = ShopTable::kMeasuredDeductions;
  // An empty row here stands for no earlier value, which makes the change an addition; otherwise
  // it is the row to be replaced, as it was found.
  change.before = c.earlier.value_or(ShopRow{});
  change.row = c.row;
  return change;
}

// Loads the shop but works nothing out: until Type or Refresh runs there is neither a result nor a
// failure. The window is held by reference and must outlive the dialog, while the format is a
// copy.
CalibrationDialog::CalibrationDialog(const WindowFields& window, const NumberFormat& format,
                                     std::filesystem::path shop_file, std::string date)
    : window_(window), format_(format), file_(std::move(shop_file)), date_(std::move(date)) {
  file_.Load();
  if (file_.ReadOnly()) message_ = ErrorBoxText(file_.Problem());
}

void CalibrationDialog::Type(CalibrationInputs inputs) {
  inputs_ = std::move(inputs);
  Refresh();
}

void CalibrationDialog::Refresh() {
  // Both are cleared first, so a failure never leaves the previous figures on show or open to
  // saving. The message is left alone, because Save sets it before calling here.
  result_.reset();
  failure_ = {};
  try {
    result_ = WorkOutCalibration(window_, file_.Content(), inputs_, format_, date_);
  } catch (const Exception& e) {
    failure_ = {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
  } catch (const std::exception& e) {
    // An exception from outside the calculator has no record of the user's text, so nothing is
    // marked as quoted.
    failure_ = {ErrorBoxText(e.what()), 0, 0};
  }
}

std::string CalibrationDialog::ReplaceQuestion() const {
  if (!WouldReplace()) return {};
  return "L'atelier a déjà " + EarlierValueText(*result_) + " : le remplacer ?";
}

// Saves the result last worked out, without rereading the window's boxes; call Refresh first if
// they may have changed.
bool CalibrationDialog::Save(bool replace) {
  if (!result_) {
    message_ = failure_.text;
    return false;
  }
  // A refusal returns before the shop file is touched, so calling again with replace set is enough
  // to go on.
  if (result_->earlier && !replace) {
    message_ =
        ErrorBoxText("L'atelier a déjà " + EarlierValueText(*result_) + " : il n'est pas remplacé");
    return false;
  }
  const SaveOutcome outcome = file_.Apply(CalibrationChange(*result_));
  message_ = outcome.message.empty() ? std::string() : ErrorBoxText(outcome.message);
  // Runs after the change has been built from the old result, and even when the save failed, so
  // the earlier value shown matches the shop content now held.
  Refresh();
  return outcome.saved;
}

std::string CalibrationDialog::Text() const {
  // With no result, the failure's text takes the place of the rows.
  if (!result_) return failure_.text + "\n";
  return TabbedText(CalibrationRows(*result_));
}

}  // namespace cintrelle
