/*
 * Works out one LoadCheck, every figure and sentence ready to show, from the boxes' texts, the
 * shop's rows and the quantities given beside them. The force held is settled first and the load
 * per metre follows from it; the press is judged on the force, the die and punch on the load and
 * the bend angle. Named finds a tool's row, Reading turns a given text or a row's cell into a
 * quantity, and Worst folds the four states into the verdict. Whatever does not read throws before
 * anything is returned, so the caller gets a whole check or none.
 */
#include "window/load_check.h"

#include <algorithm>
#include <optional>

#include "calc/bend_formulas.h"
#include "calc/cut_text.h"
#include "calc/die_table.h"
#include "calc/errors.h"
#include "calc/input_checks.h"
#include "calc/materials.h"
#include "calc/press_load.h"
#include "calc/suitable_dies.h"
#include "texts/catalogue.h"

namespace cintrelle {

namespace {

using texts::Key;
using texts::Language;

// A quantity: given, or the named tool's, or unknown; and its text shown.
struct Quantity {
  // Unset means unknown, and the text is then empty too. The checks test this before comparing, so
  // a missing quantity is never taken for zero.
  std::optional<long double> value;
  std::string text;
};

// Reads the texts given in one format and writes what it shows in another.
class Reading {
 public:
  // Both formats are kept by reference, so they must outlive the Reading.
  Reading(const NumberFormat& format, const NumberFormat& shown) : format_(format), shown_(shown) {}

  // The text given (checked as the shop's column checks it), else the row's.
  Quantity Of(const std::string& given, const ShopRow* row, ShopTable table,
              std::size_t column) const {
    Quantity q;
    std::string kept;
    // A given text wins over the row's cell. With no row, or an empty cell, `kept` stays empty and
    // the quantity unknown.
    if (!given.empty()) {
      kept = CheckedCell(ShapeOf(table).columns[column], given, format_);
    } else if (row != nullptr) {
      kept = (*row)[column];
    }
    if (kept.empty()) return q;
    // Both sources are read here in the default format, not the user's: only the text as typed is
    // in format_, and CheckedCell has already dealt with that.
    q.value = ReadReal(kept, NumberFormat{});
    q.text = FormatReal(*q.value, shown_);
    return q;
  }

  // For showing only. Comparisons use the uncut values, so a load of 60.04 against 60 is beyond
  // its limit although the cut figure looks equal to it.
  std::string Cut(Real x) const { return CutText(x, 10, shown_); }
  std::string Whole(long double x) const { return FormatReal(x, shown_); }

 private:
  const NumberFormat& format_;
  const NumberFormat& shown_;
};

// `missing`: the message of a name the table lacks.
const ShopRow* Named(const Shop& shop, ShopTable table, const std::string& name, Key missing) {
  // No name is not a failure: null then means that no tool was named, and its quantities can still
  // be typed. A name that is not found throws instead, so callers need not tell the two cases
  // apart.
  if (name.empty()) return nullptr;
  const ShopRow* row = RowNamed(shop, table, name);
  if (row == nullptr) throw ImpossibleInput(missing, {name});
  return row;
}

// A line's head: the tool, named when the shop or the user named it.
std::string Head(Language language, Key plain, Key named, const std::string& name) {
  return name.empty() ? texts::Text(language, plain) : texts::Text(language, named, {name});
}

// The enum's own order cannot serve here, since kUnknown comes last in it. Ranked 0, it gives way
// to any known state: kUnknown with kOk gives kOk, in either order. Equal ranks keep `a`.
CheckState Worst(CheckState a, CheckState b) {
  const auto rank = [](CheckState s) {
    switch (s) {
      case CheckState::kOk:
        return 1;
      case CheckState::kAttention:
        return 2;
      case CheckState::kExceeded:
        return 3;
      case CheckState::kUnknown:
        return 0;
    }
    return 0;
  };
  return rank(b) > rank(a) ? b : a;
}

// A die or a punch: the load per metre against its allowable load, the bend
// angle against its own.
CheckLine ToolCheck(const std::string& head, const Quantity& load, const Quantity& angle,
                    Real load_per_metre, Real bend_angle, const Reading& r, Language language) {
  CheckLine line;
  // The line starts as kUnknown, so only its sentence is needed here.
  if (!load.value && !angle.value) {
    line.sentence = texts::Text(language, Key::kToolLoadAndAngleUnknown, {head});
    return line;
  }
  // Exactly two parts, the load's and then the angle's: each branch below pushes one, because the
  // final sentence reads parts[0] and parts[1].
  std::vector<std::string> parts;
  bool exceeded = false;
  if (load.value) {
    // The limit itself is allowed: 60 against 60 passes.
    if (load_per_metre <= *load.value) {
      parts.push_back(
          texts::Text(language, Key::kLoadWithinAllowable, {r.Cut(load_per_metre), load.text}));
    } else {
      exceeded = true;
      parts.push_back(
          texts::Text(language, Key::kLoadBeyondAllowable, {r.Cut(load_per_metre), load.text}));
    }
  } else {
    parts.push_back(texts::Text(language, Key::kAllowableLoadUnknown));
  }
  if (angle.value) {
    // The comparison runs the other way from the load's, since the tool's angle is the smallest it
    // can bend to. A bend at 90 passes with a tool of 85 and fails with one of 95.
    if (bend_angle >= *angle.value) {
      parts.push_back(texts::Text(language, Key::kBendWithinToolAngle,
                                  {r.Whole(bend_angle.value()), angle.text}));
    } else {
      exceeded = true;
      parts.push_back(texts::Text(language, Key::kBendBelowToolAngle,
                                  {r.Whole(bend_angle.value()), angle.text}));
    }
  } else {
    parts.push_back(texts::Text(language, Key::kToolAngleUnknown));
  }
  // An excess decides even when the other quantity is unknown: a load of 70 against 60 is
  // kExceeded with no angle given. A load of 50 there is only kUnknown, as half of the check could
  // not be made.
  line.state = exceeded                    ? CheckState::kExceeded
               : load.value && angle.value ? CheckState::kOk
                                           : CheckState::kUnknown;
  line.sentence = texts::Text(language, Key::kToolCheckLine, {head, parts[0], parts[1]});
  return line;
}

}  // namespace

// These words bypass the catalogue on purpose of their use by scripts: changing one changes what
// every script must match, while StateText can be reworded freely.
std::string_view StateWord(CheckState state) {
  switch (state) {
    case CheckState::kOk:
      return "ok";
    case CheckState::kAttention:
      return "attention";
    case CheckState::kExceeded:
      return "depasse";
    case CheckState::kUnknown:
      return "inconnu";
  }
  return "inconnu";
}

std::string_view StateText(CheckState state, Language language) {
  switch (state) {
    case CheckState::kOk:
      return texts::Pattern(language, Key::kStateOk);
    case CheckState::kAttention:
      return texts::Pattern(language, Key::kStateAttention);
    case CheckState::kExceeded:
      return texts::Pattern(language, Key::kStateExceeded);
    case CheckState::kUnknown:
      // Leaves for the common return below, which also answers for a value outside the
      // enumerators.
      break;
  }
  return texts::Pattern(language, Key::kStateUnknown);
}

Color StateColor(CheckState state) {
  switch (state) {
    case CheckState::kOk:
      return kCheckGreen;
    case CheckState::kAttention:
      return kCheckOrange;
    case CheckState::kExceeded:
      return kRed;
    case CheckState::kUnknown:
      return kGray;
  }
  return kGray;
}

// For a caller whose figures are written in the same format as they are read.
LoadCheck WorkOutLoadCheck(const WindowFields& window, const Shop& shop,
                           const LoadCheckInputs& inputs, const NumberFormat& format,
                           Language language) {
  return WorkOutLoadCheck(window, shop, inputs, format, format, language);
}

// The steps run in the order boxes, Rm, press, die, punch, and the first failure met is the one
// thrown. A bad box therefore hides a press name the shop lacks.
LoadCheck WorkOutLoadCheck(const WindowFields& window, const Shop& shop,
                           const LoadCheckInputs& inputs, const NumberFormat& format,
                           const NumberFormat& shown, Language language) {
  const Reading r(format, shown);
  LoadCheck check;

  // The window's inputs, as the recalculation reads and checks them.
  const std::int32_t V = ReadInteger(window.chosen_die.Text());
  // Each box is checked before the next is read, so with several bad boxes the message is about
  // the first in this order: die, Re, thickness, angle, length.
  CheckDie(V);
  const Real Re = ReadReal(window.yield_strength.Text(), format);
  CheckYieldStrength(Re);
  const Real e = ReadReal(window.thickness.Text(), format);
  CheckThickness(e);
  const Real alpha = ReadReal(window.bend_angle.Text(), format);
  CheckBendAngle(alpha);
  const Real millimetres = ReadReal(window.bent_length.Text(), format);
  CheckBentLength(millimetres);
  // BendingForce is given the length in metres, hence the division; TensileForce and LoadPerMetre
  // below are given millimetres.
  const Real window_force = BendingForce(Re, e, millimetres / 1000, V);
  check.window_force = r.Cut(window_force);

  // Rm: typed, or the material's.
  std::optional<Real> Rm;
  // A typed Rm goes through the same check as the upper bound in the shop's materials table, and
  // the text that comes back is read in the default format.
  if (!inputs.rm.empty()) {
    Rm =
        ReadReal(CheckedCell(ShapeOf(ShopTable::kShopMaterials).columns[shop_material::kTensileMax],
                             inputs.rm, format),
                 NumberFormat{});
  } else if (!inputs.material.empty()) {
    // The cited table is searched first, so a shop material of the same designation is not
    // reached.
    std::optional<long double> low, high;
    if (const Material* cited = MaterialNamed(inputs.material)) {
      low = cited->tensile_min;
      // A zero in the cited table stands for no upper bound. `high` then stays unset and the lower
      // bound is used below, instead of an Rm of 0.
      if (cited->tensile_max != 0) high = cited->tensile_max;
    } else if (const ShopRow* own = RowNamed(shop, ShopTable::kShopMaterials, inputs.material)) {
      low = CellValue(*own, shop_material::kTensileMin);
      high = CellValue(*own, shop_material::kTensileMax);
    } else {
      throw ImpossibleInput(Key::kMaterialInNeitherTable, {inputs.material});
    }
    // A range of 360 to 510 gives 510. With neither bound, Rm stays unset and the check goes on as
    // if none had been given, with the note that it is unknown.
    if (high) {
      Rm = *high;
      check.notes.push_back(
          low ? texts::Text(language, Key::kNoteRmUpperOfRange,
                            {r.Whole(*high), inputs.material, r.Whole(*low)})
              : texts::Text(language, Key::kNoteRmUpperOnly, {r.Whole(*high), inputs.material}));
    } else if (low) {
      Rm = *low;
      check.notes.push_back(
          texts::Text(language, Key::kNoteRmLowerBound, {r.Whole(*low), inputs.material}));
    }
  }

  // Starts from the window's force and can only rise: 12 with 16 from Rm holds 16, and 18 with 16
  // stays 18.
  Real held = window_force;
  if (Rm) {
    check.rm = r.Whole(Rm->value());
    const Real tensile = TensileForce(*Rm, e, millimetres, V);
    check.tensile_force = r.Cut(tensile);
    if (tensile > held) held = tensile;
    // The note waits for a gap of more than a tenth. With a window force of 10, a force from Rm of
    // 10.8 is held without a note, and 11.2 is held with one.
    if (tensile > window_force * 1.1L) {
      check.notes.push_back(texts::Text(language, Key::kNoteWindowForceUnderestimates,
                                        {check.window_force, check.tensile_force}));
    }
  } else {
    check.notes.push_back(texts::Text(language, Key::kNoteRmUnknown));
  }
  check.held_force = r.Cut(held);
  // Worked from the uncut force, so that the cut made for showing does not carry into the load.
  const Real load = LoadPerMetre(held, millimetres);
  check.load_per_metre = r.Cut(load);

  // The press.
  const ShopRow* press = Named(shop, ShopTable::kPresses, inputs.press, Key::kCheckShopHasNoPress);
  if (press != nullptr) check.press = (*press)[press::kName];
  const Quantity capacity = r.Of(inputs.capacity, press, ShopTable::kPresses, press::kCapacity);
  Quantity margin = r.Of(inputs.margin, press, ShopTable::kPresses, press::kMargin);
  // Covers a press without a margin and no press at all, so a capacity typed alone can still be
  // judged. The text is set with the value because the sentences below quote it.
  if (!margin.value) margin = {kDefaultMargin, r.Whole(kDefaultMargin)};
  const Quantity length =
      r.Of(inputs.working_length, press, ShopTable::kPresses, press::kWorkingLength);
  check.capacity = capacity.text;
  check.margin = margin.text;
  check.working_length = length.text;
  const std::string press_head =
      Head(language, Key::kCheckPress, Key::kCheckPressNamed, check.press);
  if (capacity.value) {
    // The margin is in percent and is always set by now. A capacity of 100 with margin 20 gives a
    // limit of 80: 80 is kOk, 81 up to and including 100 is kAttention, and more is kExceeded.
    const Real limit = Real(*capacity.value) * (1 - Real(*margin.value) / 100);
    if (held <= limit) {
      check.press_check = {
          CheckState::kOk,
          texts::Text(language, Key::kPressBelowMargin,
                      {press_head, check.held_force, capacity.text, margin.text, r.Cut(limit)})};
    } else if (held <= *capacity.value) {
      check.press_check = {
          CheckState::kAttention,
          texts::Text(language, Key::kPressWithinMargin,
                      {press_head, check.held_force, margin.text, r.Cut(limit), capacity.text})};
    } else {
      check.press_check = {CheckState::kExceeded,
                           texts::Text(language, Key::kPressBeyondCapacity,
                                       {press_head, check.held_force, capacity.text})};
    }
  } else {
    check.press_check = {CheckState::kUnknown,
                         texts::Text(language, Key::kPressCapacityUnknown, {press_head})};
  }
  const std::string bent = r.Whole(millimetres.value());
  // A bend exactly as long as the working length fits. There is no margin on length, hence no
  // kAttention.
  if (length.value) {
    check.length_check =
        millimetres <= *length.value
            ? CheckLine{CheckState::kOk,
                        texts::Text(language, Key::kWorkingLengthWithin, {bent, length.text})}
            : CheckLine{CheckState::kExceeded,
                        texts::Text(language, Key::kWorkingLengthBeyond, {bent, length.text})};
  } else {
    check.length_check = {CheckState::kUnknown, texts::Text(language, Key::kWorkingLengthUnknown)};
  }

  // The die: named, or the shop's first of the window's V.
  const ShopRow* die = Named(shop, ShopTable::kDies, inputs.die, Key::kCheckShopHasNoDie);
  // Only when no die is named. A named die is kept even if its width is not the window's V.
  if (inputs.die.empty()) {
    const std::vector<ShopRow>& dies = shop.Rows(ShopTable::kDies);
    // Widths are compared as text, so a cell matches only when written as IntegerText writes V.
    // The first match in the shop's order is taken.
    const auto same_v = std::find_if(dies.begin(), dies.end(), [&](const ShopRow& row) {
      return row[die::kWidth] == IntegerText(V);
    });
    if (same_v != dies.end()) {
      die = &*same_v;
      check.notes.push_back(
          texts::Text(language, Key::kNoteShopDieForV, {IntegerText(V), (*die)[die::kName]}));
    } else if (!dies.empty()) {
      // A shop with no dies at all gets no note.
      check.notes.push_back(texts::Text(language, Key::kNoteShopHasNoDieForV, {IntegerText(V)}));
    }
  }
  // Left empty when there is no die, which makes Head use the plain heading.
  if (die != nullptr) check.die = (*die)[die::kName];
  const Quantity die_load = r.Of(inputs.die_load, die, ShopTable::kDies, die::kLoad);
  const Quantity die_angle = r.Of(inputs.die_angle, die, ShopTable::kDies, die::kAngle);
  check.die_load = die_load.text;
  check.die_angle = die_angle.text;
  // Tools are judged on the load per metre, not on the whole force as the press is.
  check.die_check = ToolCheck(Head(language, Key::kCheckDie, Key::kCheckDieNamed, check.die),
                              die_load, die_angle, load, alpha, r, language);

  // Nothing is picked for an unnamed punch, unlike the die: its quantities are then the typed ones
  // or unknown.
  const ShopRow* punch = Named(shop, ShopTable::kPunches, inputs.punch, Key::kCheckShopHasNoPunch);
  if (punch != nullptr) check.punch = (*punch)[punch::kName];
  const Quantity punch_load = r.Of(inputs.punch_load, punch, ShopTable::kPunches, punch::kLoad);
  const Quantity punch_angle = r.Of(inputs.punch_angle, punch, ShopTable::kPunches, punch::kAngle);
  check.punch_load = punch_load.text;
  check.punch_angle = punch_angle.text;
  check.punch_check =
      ToolCheck(Head(language, Key::kCheckPunch, Key::kCheckPunchNamed, check.punch), punch_load,
                punch_angle, load, alpha, r, language);

  // Needs the four lines filled in. The verdict starts as kUnknown, which any known state
  // replaces: ok, inconnu, ok, attention gives attention.
  for (const CheckLine* line :
       {&check.press_check, &check.length_check, &check.die_check, &check.punch_check}) {
    check.verdict = Worst(check.verdict, line->state);
  }

  // The shop's dies that suit: recommended for the thickness, holding the
  // load and the angle; by V, in the shop's order for the same V.
  const SuitableDies suitable = SuitableDiesFor(e);
  // Whatever die was chosen or typed above plays no part here: each row is judged on its own
  // cells.
  std::vector<const ShopRow*> suiting;
  for (const ShopRow& row : shop.Rows(ShopTable::kDies)) {
    const std::int32_t width = ReadInteger(row[die::kWidth]);
    const std::optional<long double> allowed = CellValue(row, die::kLoad);
    const std::optional<long double> angle = CellValue(row, die::kAngle);
    // A die whose load or angle is unknown is left out, since it cannot be shown to hold. Both
    // optionals are tested before they are read, so the order of the conditions matters.
    if (suitable.Contains(DiePositionOf(width)) && allowed && load <= *allowed && angle &&
        alpha >= *angle) {
      suiting.push_back(&row);
    }
  }
  // Widths are compared as numbers, so 8 comes before 16, which text order would reverse. The sort
  // must be stable to keep the shop's order between dies of the same width.
  std::stable_sort(suiting.begin(), suiting.end(), [](const ShopRow* a, const ShopRow* b) {
    return ReadInteger((*a)[die::kWidth]) < ReadInteger((*b)[die::kWidth]);
  });
  for (const ShopRow* row : suiting) check.suitable_dies.push_back((*row)[die::kName]);
  return check;
}

}  // namespace cintrelle
