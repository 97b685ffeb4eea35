#include "window/calibration.h"

#include <ctime>
#include <exception>
#include <utility>

#include "calc/cut_text.h"
#include "calc/decimal_sum.h"
#include "calc/errors.h"
#include "calc/materials.h"
#include "window/flat_length.h"
#include "window/measured_deductions.h"

namespace cintrelle {

namespace {

std::string Quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

// blank − (c1 + c2) as the decimals typed, exactly; in extended only for
// figures too far apart in size to be added so.
Real MeasuredDeduction(Real blank, long double first, long double second) {
  DecimalSum sum;
  if (sum.Add(blank.value()) && sum.Add(-first) && sum.Add(-second)) {
    if (const std::optional<long double> exact = sum.Value()) return *exact;
  }
  return blank - (Real(first) + second);
}

std::string Cell(ShopTable table, std::size_t column, const std::string& text) {
  return CheckedCell(SpecOf(table).columns[column], text, NumberFormat{});
}

}  // namespace

Calibration WorkOutCalibration(const WindowFields& window, const Shop& shop,
                               const CalibrationInputs& inputs, const NumberFormat& format,
                               std::string_view date) {
  // The test piece as le développé reads a part of two flanges: the
  // window's tools, the flanges, the angle, the formula's ΔL.
  const FlatLength piece = WorkOutFlatLength(window, {inputs.first_flange, inputs.second_flange},
                                             {inputs.angle}, format);
  const Real blank = ReadReal(inputs.blank, format);
  if (blank <= 0) throw ImpossibleInput("Le flan doit être supérieur à 0 mm");
  if (inputs.material.empty()) throw ImpossibleInput("Un étalonnage demande un matériau");
  if (MaterialNamed(inputs.material) == nullptr &&
      RowNamed(shop, ShopTable::kShopMaterials, inputs.material) == nullptr) {
    throw ImpossibleInput("Ni la table des matériaux ni l'atelier n'ont de matériau " +
                          Quoted(inputs.material));
  }

  const std::int32_t V = ReadInteger(window.chosen_die.Text());
  const long double e = piece.thickness;
  const long double a = piece.angles.front();
  const long double c1 = piece.dimensions[0];
  const long double c2 = piece.dimensions[1];
  const Real deduction = MeasuredDeduction(blank, c1, c2);
  const NumberFormat point;

  Calibration c;
  const ShopTable table = ShopTable::kMeasuredDeductions;
  c.row.resize(SpecOf(table).columns.size());
  c.row[measured::kMaterial] =
      Cell(table, measured::kMaterial, MaterialDesignation(inputs.material));
  c.row[measured::kThickness] = Cell(table, measured::kThickness, FormatReal(e, point));
  c.row[measured::kDie] = Cell(table, measured::kDie, IntegerText(V));
  c.row[measured::kAngle] = Cell(table, measured::kAngle, FormatReal(a, point));
  c.row[measured::kDeduction] =
      Cell(table, measured::kDeduction, FormatReal(deduction.value(), point));
  c.row[measured::kNote] = "Étalonnage" + (date.empty() ? "" : " du " + std::string(date)) +
                           " : flan " + FormatReal(blank.value(), point) + ", cotes " +
                           FormatReal(c1, point) + " et " + FormatReal(c2, point);

  c.blank = FormatReal(blank.value(), format);
  c.first_flange = FormatReal(c1, format);
  c.second_flange = FormatReal(c2, format);
  c.thickness = FormatReal(e, format);
  c.die = IntegerText(V);
  c.angle = FormatReal(a, format);
  // As le développé will show it: the value the shop keeps, cut.
  c.measured = CutText(ReadReal(c.row[measured::kDeduction], point), 10, format);
  c.formula = piece.deduction_texts.front();
  if (const ShopRow* earlier = MeasuredRowFor(shop, c.row)) {
    c.earlier = *earlier;
    c.earlier_measured = CutText(ReadReal((*earlier)[measured::kDeduction], point), 10, format);
  }
  return c;
}

std::string ShopFileLine(const std::filesystem::path& shop_file) {
  return "Atelier : " + ShownPath(shop_file);
}

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &now) != 0) return {};
#else
  if (localtime_r(&now, &local) == nullptr) return {};
#endif
  char text[16];
  return std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0 ? std::string() : text;
}

std::vector<ResultsRow> CalibrationRows(const Calibration& c) {
  std::vector<ResultsRow> rows = {
      {"Matériau", c.row[measured::kMaterial]},
      {"Epaisseur", c.thickness, "mm"},
      {"Vé choisi", c.die, "mm"},
      {"Angle du pli", c.angle, "d°"},
      {"Flan", c.blank, "mm"},
      {"Cote 1", c.first_flange, "mm"},
      {"Cote 2", c.second_flange, "mm"},
      {"DeltaL mesuré", c.measured, "mm"},
      {"DeltaL calculé", c.formula, "mm"},
  };
  if (c.earlier) rows.push_back({"DeltaL enregistré avant", c.earlier_measured, "mm"});
  return rows;
}

std::string EarlierValueText(const Calibration& c) {
  if (!c.earlier) return {};
  return "un DeltaL mesuré de " + c.earlier_measured + " mm pour " + c.row[measured::kMaterial] +
         ", " + c.thickness + " mm, vé " + c.die + ", " + c.angle + "°";
}

ShopChange CalibrationChange(const Calibration& c) {
  ShopChange change;
  change.kind = ShopChange::Kind::kPutMeasured;
  change.table = ShopTable::kMeasuredDeductions;
  change.before = c.earlier.value_or(ShopRow{});
  change.row = c.row;
  return change;
}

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
  result_.reset();
  failure_ = {};
  try {
    result_ = WorkOutCalibration(window_, file_.Content(), inputs_, format_, date_);
  } catch (const Exception& e) {
    failure_ = {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
  } catch (const std::exception& e) {
    failure_ = {ErrorBoxText(e.what()), 0, 0};
  }
}

std::string CalibrationDialog::ReplaceQuestion() const {
  if (!WouldReplace()) return {};
  return "L'atelier a déjà " + EarlierValueText(*result_) + " : le remplacer ?";
}

bool CalibrationDialog::Save(bool replace) {
  if (!result_) {
    message_ = failure_.text;
    return false;
  }
  if (result_->earlier && !replace) {
    message_ =
        ErrorBoxText("L'atelier a déjà " + EarlierValueText(*result_) + " : il n'est pas remplacé");
    return false;
  }
  const SaveOutcome outcome = file_.Apply(CalibrationChange(*result_));
  message_ = outcome.message.empty() ? std::string() : ErrorBoxText(outcome.message);
  Refresh();
  return outcome.saved;
}

std::string CalibrationDialog::Text() const {
  if (!result_) return failure_.text + "\n";
  return TabbedText(CalibrationRows(*result_));
}

}  // namespace cintrelle
