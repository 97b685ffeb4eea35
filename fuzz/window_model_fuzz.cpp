// Fuzz target: the started main window driven by a sequence of user actions.
//
// Input: a script of at most 64 actions, one per line ("\n" ends an action;
// an edit box holds a single line, so a typed text never contains one). The
// first character of a line says what the user does:
//
//   A..O   types the rest of the line as the whole new text of a field (one
//          edit, then its change handler): A thickness, B bend_angle, C bent_length,
//          D yield_strength, E elongation, F chosen_die, G inner_radius, H recommended_dies, I
//          bending_force, J minimum_flange, K bend_deduction, L punch_depth, M angular_correction,
//          N deformation_rate, O thickness_reduction; any bytes but "\n", including none
//   + -    presses the upper / lower arrow of the thickness spinner thickness_spinner
//   > <    presses the right / left arrow of the die spinner die_spinner
//   =      presses Enter in a box
//   . , :  the regional decimal separator becomes ".", "," or "٫" (U+066B)
//
// Any other line does nothing (and counts toward the 64). The window is
// started (built from its design, Create, shown) just before the first
// action that is not a change of separator, so a script may start up with
// another separator than ".". Example: "+\nF$10\nC2000\n,\n>\n".
//
// Invariants, checked on every write the program makes, on every error box
// and after every action:
// - Start-up shows no error box and opens on the start-up texts and colours.
// - Every error box is captioned with the application title and says exactly
//   one of: the real conversion error naming the current text of a field read
//   as a real (thickness, bend_angle, bent_length, yield_strength, elongation, inner_radius), the
//   integer conversion error naming the current text of chosen_die, one of the
//   three floating-point messages, or an impossible input's; each with its
//   final ".". A figure marked stale shows silver with dark text.
// - Every real the program writes (thickness, inner_radius and the seven results) is the
//   real-number format of a finite value with the separator of the moment:
//   never "nan", "inf" or "-0". inner_radius is only ever written a die-table radius,
//   thickness a thickness step, recommended_dies a recommendation list.
// - The seven results are written only by an action that recalculates; the
//   inputs bend_angle, bent_length, yield_strength and elongation never by the program;
//   the recalculation never writes chosen_die and never runs inside itself.
// - A recalculation writes every result or none: an action that shows an
//   error box leaves every result text and colour as it was.
// - Colours: every box keeps its design colour, except bending_force and deformation_rate,
//   which the recalculation alone sets, to red or purple.
// - Each action does what it should and nothing more: typing in a box other
//   than chosen_die and bent_length changes no other box and shows nothing; typing in
//   chosen_die recalculates (inner_radius follows a die of the table); a change of the
//   length or Enter recalculates for the die shown and writes nothing into
//   chosen_die; each arrow steps from the value its box shows (from the position
//   it last gave when the text cannot be read) and does nothing when there
//   is nowhere to go; the die arrow writes the die of the table it steps to;
//   the thickness arrow writes its step, the recommendation for it and its
//   widest die, moves the die arrow to that die and shows at most one error
//   box; a change of separator changes no box.
// - After every action, no result box that the program wrote holds "nan",
//   "inf" or "-0", and both spinners stand within 1..20.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/die_table.h"
#include "calc/errors.h"
#include "calc/floating_point.h"
#include "calc/number_text.h"
#include "fuzz_support.h"
#include "real_text.h"
#include "window/application.h"
#include "window/calculator_window.h"
#include "window/colors.h"
#include "window/window_fields.h"

using namespace cintrelle;
using namespace cintrelle::fuzz;

namespace {

constexpr std::size_t kMaxActions = 64;
constexpr std::string_view kTitle = "projet_cintrelle";

// The fields in the order of the window's role table: the script's letters
// A..O, and the indices below.
constexpr int kFieldCount = static_cast<int>(kBoxRoles.size());
enum Field {
  kEp,
  kAngle,
  kLong,
  kRe,
  kApcent,
  kVe,
  kRi,
  kVeconseil,
  kForce,
  kBordMini,
  kDl,
  kP,
  kCor,
  kTdef,
  kRedux
};
static_assert(kRedux + 1 == kFieldCount);

std::string_view NameOf(int k) { return kBoxRoles[static_cast<std::size_t>(k)].name; }
EditBox WindowFields::*BoxOf(int k) { return kBoxRoles[static_cast<std::size_t>(k)].box; }
constexpr bool IsResult(int k) { return k >= kForce; }
constexpr bool IsReadAsReal(int k) {
  return k == kEp || k == kAngle || k == kLong || k == kRe || k == kApcent || k == kRi;
}

// The die table, the thickness steps and the recommendation for each step,
// as the user sees them written ("." as separator).
constexpr std::array<std::int32_t, 20> kDieWidths = {
    6, 8, 10, 12, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 320, 400, 500};
constexpr std::array<std::string_view, 20> kDieRadii = {
    "1",  "1.3", "1.6", "2",  "2.6", "3.3", "4",  "5",  "6.5", "8",
    "10", "13",  "16",  "20", "26",  "33",  "41", "53", "65",  "83"};
constexpr std::array<std::string_view, 20> kThicknesses = {
    "0.6", "0.8", "1",  "1.2", "1.5", "2",  "2.5", "3",  "4",  "5",
    "6",   "8",   "10", "12",  "15",  "20", "25",  "30", "40", "50"};
struct Recommendation {
  std::string_view list;
  std::int32_t die;
};
constexpr std::array<Recommendation, 20> kRecommended = {
    {{"6 - 8", 8},       {"6 - 8", 8},       {"6 - 8", 8},       {"8 - 10", 10},
     {"10 - 12", 12},    {"12 - 16", 16},    {"16 - 20", 20},    {"20 - 25", 25},
     {"32 - 40", 40},    {"40 - 50", 50},    {"50 - 63", 63},    {"63 - 80", 80},
     {"80 - 100", 100},  {"100 - 125", 125}, {"160 - 200", 200}, {"200 - 250", 250},
     {"250 - 320", 320}, {"320 - 400", 400}, {"400 - 500", 500}, {"500", 500}}};

std::string WithSeparator(std::string_view dotted, const NumberFormat& format) {
  return Replaced(dotted, ".", format.decimal_separator);
}

int DiePosition(std::int32_t width) {
  for (int p = 1; p <= 20; ++p) {
    if (kDieWidths[static_cast<std::size_t>(p - 1)] == width) return p;
  }
  return 0;
}

std::string RadiusText(int position, const NumberFormat& format) {
  return WithSeparator(kDieRadii[static_cast<std::size_t>(position - 1)], format);
}

std::optional<std::int32_t> IntegerOf(const std::string& text) {
  try {
    return ReadInteger(text);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// Everything the user can see of the window.
struct Snapshot {
  std::array<std::string, kFieldCount> texts;
  std::array<Color, kFieldCount> colors;
  int up1 = 0;
  int up2 = 0;
};

enum class Phase { kStartUp, kEdit, kThickness, kDie, kEnter, kSeparator };

// Where an arrow goes from the value shown: the first entry above it, or the
// last below it; 0 when there is none.
template <class Values, class Value>
int StepFrom(const Values& values, Value shown, Arrow button) {
  if (button == Arrow::kNext) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (shown < values[i]) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  for (std::size_t i = values.size(); i > 0; --i) {
    if (values[i - 1] < shown) return static_cast<int>(i);
  }
  return 0;
}

std::optional<long double> RealOf(const std::string& text, const NumberFormat& format) {
  try {
    return ReadReal(text, format);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

class Harness;

class FieldView : public EditView {
 public:
  void Attach(Harness* harness, int field) {
    harness_ = harness;
    field_ = field;
  }
  void TextWritten() override;
  void ColorWritten() override;

 private:
  Harness* harness_ = nullptr;
  int field_ = 0;
};

class CheckingErrorBox : public ErrorBox {
 public:
  explicit CheckingErrorBox(Harness& harness) : harness_(harness) {}
  void Show(const std::string& caption, const ErrorText& text) override;

 private:
  Harness& harness_;
};

class Harness {
 public:
  Harness() {
    REQUIRE(BoxOf(kEp) == &WindowFields::thickness && BoxOf(kVe) == &WindowFields::chosen_die &&
                BoxOf(kLong) == &WindowFields::bent_length,
            "the script's letters name the fields they always named");
    for (int k = 0; k < kFieldCount; ++k) {
      EditBox* edit = &(w_.*BoxOf(k));
      REQUIRE(w_.BoxNamed(NameOf(k)) == edit, "every field has its name", NameOf(k));
      fields_[static_cast<std::size_t>(k)] = edit;
      shown_colors_[static_cast<std::size_t>(k)] = edit->GetColor();
      views_[static_cast<std::size_t>(k)].Attach(this, k);
      edit->SetView(&views_[static_cast<std::size_t>(k)]);
    }
    CheckDesignColors();
    // Watch the recalculation: never nested, never writes chosen_die.
    auto recalculation = w_.chosen_die.OnChange;
    w_.chosen_die.OnChange = [this, recalculation] {
      REQUIRE(recalculating_ == 0, "the recalculation never runs inside itself");
      const std::string die = w_.chosen_die.Text();
      ++recalculating_;
      try {
        recalculation();
      } catch (...) {
        --recalculating_;
        REQUIRE(w_.chosen_die.Text() == die, "a failed recalculation leaves chosen_die as it was");
        throw;
      }
      --recalculating_;
      REQUIRE(w_.chosen_die.Text() == die, "the recalculation leaves chosen_die as it was");
    };
    // A change of length runs the recalculation itself, not through chosen_die.
    auto length_change = w_.bent_length.OnChange;
    w_.bent_length.OnChange = [this, length_change] {
      REQUIRE(recalculating_ == 0, "a change of length never runs inside the recalculation");
      ++recalculating_;
      try {
        length_change();
      } catch (...) {
        --recalculating_;
        throw;
      }
      --recalculating_;
    };
  }

  void Run(std::string_view script) {
    std::size_t actions = 0;
    while (!script.empty() && actions < kMaxActions) {
      const std::size_t end = script.find('\n');
      const std::string_view line = script.substr(0, end);
      script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
      ++actions;
      if (line.empty()) continue;
      const char code = line[0];
      if (code == '.' || code == ',' || code == ':') {
        ChangeSeparator(code == '.' ? "." : code == ',' ? "," : "\xD9\xAB");
        continue;
      }
      if (!started_) StartUp();
      if (code >= 'A' && code <= 'O') {
        Type(code - 'A', std::string(line.substr(1)));
      } else if (code == '+' || code == '-') {
        PressThickness(code == '+' ? Arrow::kNext : Arrow::kPrevious);
      } else if (code == '>' || code == '<') {
        PressDie(code == '>' ? Arrow::kNext : Arrow::kPrevious);
      } else if (code == '=') {
        PressEnter();
      }
    }
    if (!started_) StartUp();
  }

  // Checks made as the program writes.
  void OnTextWritten(int k) {
    user_typed_[static_cast<std::size_t>(k)] = false;
    const std::string& text = Text(k);
    const std::string_view name = NameOf(k);
    const std::string context = std::string(name) + " = " + Quoted(text);
    if (IsResult(k)) {
      REQUIRE(Recalculating(), "results are written only by the recalculation", context);
      CheckWrittenReal(text, name, w_.Format());
      return;
    }
    switch (k) {
      case kAngle:
      case kLong:
      case kRe:
      case kApcent:
        Fail("the program never writes this input", context);
      case kRi: {
        REQUIRE(Recalculating(), "Ed_ri is written by the recalculation", context);
        CheckWrittenReal(text, name, w_.Format());
        bool radius = false;
        for (int p = 1; p <= 20; ++p) radius = radius || text == RadiusText(p, w_.Format());
        REQUIRE(radius, "Ed_ri is written a radius of the die table", context);
        return;
      }
      case kEp: {
        REQUIRE(recalculating_ == 0 && (phase_ == Phase::kStartUp || phase_ == Phase::kThickness),
                "ed_ep is written by start-up and the thickness spinner alone", context);
        CheckWrittenReal(text, name, w_.Format());
        bool step = false;
        for (const std::string_view t : kThicknesses)
          step = step || text == WithSeparator(t, w_.Format());
        REQUIRE(step, "ed_ep is written a thickness step", context);
        return;
      }
      case kVeconseil: {
        REQUIRE(Recalculating() || phase_ == Phase::kStartUp || phase_ == Phase::kThickness,
                "Ed_veconseil is written by start-up, the recommendation and the recalculation",
                context);
        // Consecutive dies of the table joined by " - ", or nothing.
        bool list = text.empty();
        for (int first = 1; first <= 20 && !list; ++first) {
          std::string dies;
          for (int p = first; p <= 20 && !list; ++p) {
            dies += (p == first ? "" : " - ") + IntegerText(DieWidthAt(p));
            list = text == dies;
          }
        }
        REQUIRE(list, "Ed_veconseil is written a recommendation list", context);
        return;
      }
      case kVe:
        REQUIRE(recalculating_ == 0, "the recalculation never writes ed_ve", context);
        REQUIRE(phase_ == Phase::kStartUp || phase_ == Phase::kThickness || phase_ == Phase::kDie,
                "ed_ve is written only by start-up and the arrows", context);
        return;
      default:
        return;
    }
  }

  void OnColorWritten(int k) {
    const std::string_view name = NameOf(k);
    const EditBox& box = *fields_[static_cast<std::size_t>(k)];
    // A figure marked stale, or no longer: silver with dark text, or its own
    // colour back, whoever stored the text.
    if (box.Stale() || box.GetColor() == shown_colors_[static_cast<std::size_t>(k)] ||
        (box.GetColor() == box.OwnColor() &&
         shown_colors_[static_cast<std::size_t>(k)] == kSilver)) {
      REQUIRE(box.Stale() == (box.GetColor() == kSilver) &&
                  box.TextColor() == (box.Stale() ? kBlack : kWhite),
              "a stale figure is silver with dark text", name);
      shown_colors_[static_cast<std::size_t>(k)] = box.GetColor();
      return;
    }
    shown_colors_[static_cast<std::size_t>(k)] = box.GetColor();
    REQUIRE(k == kForce || k == kTdef, "only bending_force and deformation_rate change colour",
            name);
    REQUIRE(Recalculating(), "colours are written by the recalculation alone", name);
    const Color c = fields_[static_cast<std::size_t>(k)]->OwnColor();
    REQUIRE(c == kRed || c == kPurple, "the warning colours are red and purple", name);
  }

  void OnErrorBox(const std::string& caption, const ErrorText& shown) {
    const std::string& text = shown.text;
    REQUIRE(caption == kTitle, "the error box is captioned with the application title",
            Quoted(caption));
    const bool fault =
        text == "Division par zéro en virgule flottante." ||
        text == "Opération en virgule flottante incorrecte." ||
        text == "Débordement en virgule flottante." ||
        text == "Le vé choisi doit être supérieur à 0 mm." ||
        text == "Re doit être supérieure à 0 N/mm²." ||
        text == "L'épaisseur doit être supérieure à 0 mm." ||
        text == "Le rayon intérieur ne peut pas être négatif." ||
        text == "L'angle du pli doit être supérieur à 0 et inférieur ou égal à 180 degrés." ||
        text == "La longueur pliée doit être supérieure à 0 mm." ||
        text == "A% ne peut pas être négatif.";
    // A conversion error quotes the text of the field it names, and says where.
    std::optional<std::string> named;
    for (int k = 0; k < kFieldCount && !named; ++k) {
      if (IsReadAsReal(k) && text == RealErrorMessage(Text(k)) + ".") named = Text(k);
    }
    if (!named && text == IntegerErrorMessage(Text(kVe)) + ".") named = Text(kVe);
    REQUIRE(fault || named, "the error box shows one of the messages", Quoted(text));
    if (fault) {
      REQUIRE(shown.quoted_length == 0, "a fault quotes nothing", Quoted(text));
    } else {
      REQUIRE(shown.quoted_begin == 1 && shown.quoted_length == named->size(),
              "a conversion error says where it quotes the field's text", Quoted(text));
    }
    errors_.push_back(text);
  }

 private:
  const std::string& Text(int k) const { return fields_[static_cast<std::size_t>(k)]->Text(); }

  // The thickness arrow and Enter run the recalculation themselves.
  bool Recalculating() const {
    return recalculating_ > 0 || phase_ == Phase::kEnter || phase_ == Phase::kThickness;
  }
  // The colour the recalculation gave: a stale mark lies over it.
  Color ColorOf(int k) const { return fields_[static_cast<std::size_t>(k)]->OwnColor(); }

  void CheckDesignColors() const {
    for (int k = 0; k < kFieldCount; ++k) {
      REQUIRE(ColorOf(k) == DesignColor(k), "the design colours", NameOf(k));
    }
  }

  static Color DesignColor(int k) {
    if (k == kEp || k == kAngle || k == kLong || k == kVe) return kBlack;
    if (k == kRe || k == kApcent) return kBlue;
    return kPurple;
  }

  Snapshot Take() const {
    Snapshot s;
    for (int k = 0; k < kFieldCount; ++k) {
      s.texts[static_cast<std::size_t>(k)] = Text(k);
      s.colors[static_cast<std::size_t>(k)] = ColorOf(k);
    }
    s.up1 = w_.thickness_spinner.Position();
    s.up2 = w_.die_spinner.Position();
    return s;
  }

  // Every box but those listed, and the spinners unless allowed, as before.
  void RequireUnchanged(const Snapshot& before, std::initializer_list<int> changeable,
                        bool spinners_may_move, std::string_view action) const {
    const Snapshot now = Take();
    for (int k = 0; k < kFieldCount; ++k) {
      bool skip = false;
      for (const int c : changeable) skip = skip || c == k;
      if (skip) continue;
      const std::size_t i = static_cast<std::size_t>(k);
      REQUIRE(now.texts[i] == before.texts[i], action,
              std::string(NameOf(static_cast<int>(i))) + " " + Quoted(before.texts[i]) + " -> " +
                  Quoted(now.texts[i]));
      REQUIRE(now.colors[i] == before.colors[i], action,
              std::string(NameOf(static_cast<int>(i))) + " changed colour");
    }
    if (!spinners_may_move) {
      REQUIRE(now.up1 == before.up1 && now.up2 == before.up2, action, "a spinner moved");
    }
  }

  void AfterAction() const {
    for (int k = 0; k < kFieldCount; ++k) {
      const Color c = ColorOf(k);
      if (k == kForce || k == kTdef) {
        REQUIRE(c == kRed || c == kPurple, "Ed_force and deformation_rate are red or purple",
                NameOf(k));
      } else {
        REQUIRE(c == DesignColor(k), "the other boxes keep their design colour", NameOf(k));
      }
      if ((IsResult(k) || k == kRi) && !user_typed_[static_cast<std::size_t>(k)]) {
        const std::string& text = Text(k);
        const std::string context = std::string(NameOf(k)) + " = " + Quoted(text);
        REQUIRE(text != "-0", "no result box shows \"-0\"", context);
        REQUIRE(!ContainsNoCase(text, "nan") && !ContainsNoCase(text, "inf"),
                "no result box shows nan or inf", context);
      }
    }
    for (const int position : {w_.thickness_spinner.Position(), w_.die_spinner.Position()}) {
      REQUIRE(position >= 1 && position <= 20, "the spinners stand within 1..20");
    }
  }

  void StartUp() {
    phase_ = Phase::kStartUp;
    errors_.clear();
    cintrelle::StartUp(w_);
    w_.Show();
    started_ = true;
    REQUIRE(errors_.empty(), "start-up shows no error box",
            errors_.empty() ? std::string() : Quoted(errors_.front()));
    const std::array<std::pair<int, std::string_view>, 11> expected = {{{kEp, "1"},
                                                                        {kVe, "6"},
                                                                        {kVeconseil, "6 - 8"},
                                                                        {kRi, "1"},
                                                                        {kForce, "9"},
                                                                        {kBordMini, "4.2"},
                                                                        {kDl, "-1.9"},
                                                                        {kP, "2.17"},
                                                                        {kCor, "-0.02"},
                                                                        {kTdef, "33"},
                                                                        {kRedux, "2.9"}}};
    for (const auto& [k, text] : expected) {
      REQUIRE(Text(k) == WithSeparator(text, w_.Format()), "the start-up texts",
              std::string(NameOf(k)) + " = " + Quoted(Text(k)));
    }
    REQUIRE(ColorOf(kForce) == kPurple && ColorOf(kTdef) == kRed, "the start-up colours");
    REQUIRE(w_.thickness_spinner.Position() == 3 && w_.die_spinner.Position() == 1,
            "the start-up spinner positions");
    AfterAction();
  }

  void ChangeSeparator(const std::string& separator) {
    phase_ = Phase::kSeparator;
    errors_.clear();
    const Snapshot before = Take();
    w_.SetDecimalSeparator(separator);
    REQUIRE(w_.Format().decimal_separator == separator, "the separator is the one set");
    RequireUnchanged(before, {}, false, "a change of separator changes no box");
    REQUIRE(errors_.empty(), "a change of separator shows nothing");
    if (started_) AfterAction();
  }

  void Type(int k, std::string text) {
    phase_ = Phase::kEdit;
    errors_.clear();
    const Snapshot before = Take();
    EditBox& edit = *fields_[static_cast<std::size_t>(k)];
    const std::string typed = text;
    edit.UserEdit(std::move(text));
    user_typed_[static_cast<std::size_t>(k)] = true;
    REQUIRE(edit.Text() == typed, "a typed text stays in its box", Quoted(edit.Text()));

    if (k != kVe && k != kLong) {
      RequireUnchanged(before, {k}, false, "typing here changes no other box");
      REQUIRE(errors_.empty(), "typing here shows nothing", Quoted(typed));
    } else if (k == kVe) {
      // The recalculation runs for the typed die.
      RequireUnchanged(before,
                       {kVe, kRi, kVeconseil, kForce, kBordMini, kDl, kP, kCor, kTdef, kRedux},
                       false, "typing a die changes only the die, its radius and the results");
      REQUIRE(errors_.size() <= 1, "one recalculation shows at most one error box");
      const std::optional<std::int32_t> die = IntegerOf(typed);
      const int position = die ? DiePosition(*die) : 0;
      if (position != 0) {
        REQUIRE(Text(kRi) == RadiusText(position, w_.Format()), "Ed_ri follows a die of the table",
                Quoted(typed) + " -> " + Quoted(Text(kRi)));
      } else {
        REQUIRE(Text(kRi) == before.texts[kRi], "Ed_ri stays for a die out of the table",
                Quoted(typed));
      }
      if (!die) {
        REQUIRE(errors_.size() == 1 && errors_[0] == IntegerErrorMessage(typed) + ".",
                "a die that is not an integer shows the integer conversion error", Quoted(typed));
        RequireUnchanged(before, {kVe}, false, "a die that is not an integer changes nothing");
      }
    } else {
      // The length: one recalculation for the die shown, nothing into chosen_die.
      CheckRecalculationForTheDieShown(before, "a change of length");
    }
    RequireResultsKeptOnError(before, "typing");
    AfterAction();
  }

  void PressEnter() {
    phase_ = Phase::kEnter;
    errors_.clear();
    const Snapshot before = Take();
    w_.PressEnter();
    CheckRecalculationForTheDieShown(before, "Enter");
    RequireResultsKeptOnError(before, "Enter");
    AfterAction();
  }

  // A change of length and Enter: one recalculation for the die shown, which
  // stays as it is; the radius follows a die of the table.
  void CheckRecalculationForTheDieShown(const Snapshot& before, std::string_view action) const {
    const std::string& shown = before.texts[kVe];
    RequireUnchanged(before,
                     {kLong, kRi, kVeconseil, kForce, kBordMini, kDl, kP, kCor, kTdef, kRedux},
                     false, std::string(action) + " changes only the radius and the results");
    REQUIRE(Text(kVe) == shown, std::string(action) + " leaves chosen_die as it was",
            Quoted(shown));
    REQUIRE(errors_.size() <= 1, std::string(action) + " shows at most one error box");
    const std::optional<std::int32_t> die = IntegerOf(shown);
    const int position = die ? DiePosition(*die) : 0;
    const std::string radius =
        position != 0 ? RadiusText(position, w_.Format()) : before.texts[kRi];
    REQUIRE(Text(kRi) == radius, "Ed_ri is the radius of a die of the table, or stays",
            Quoted(shown) + " -> " + Quoted(Text(kRi)));
  }

  // A recalculation writes every result or none.
  void RequireResultsKeptOnError(const Snapshot& before, std::string_view action) const {
    if (errors_.empty()) return;
    const Snapshot now = Take();
    for (const int k : {kForce, kBordMini, kDl, kP, kCor, kTdef, kRedux}) {
      const std::size_t i = static_cast<std::size_t>(k);
      REQUIRE(now.texts[i] == before.texts[i] && now.colors[i] == before.colors[i],
              std::string(action) + ": an error box leaves every result as it was",
              std::string(NameOf(static_cast<int>(i))) + " " + Quoted(before.texts[i]) + " -> " +
                  Quoted(now.texts[i]));
    }
  }

  void PressThickness(Arrow button) {
    phase_ = Phase::kThickness;
    errors_.clear();
    const Snapshot before = Take();
    // The steps as the box shows them, read back.
    std::array<long double, 20> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
      steps[i] = ReadReal(WithSeparator(kThicknesses[i], w_.Format()), w_.Format());
    const std::optional<long double> shown = RealOf(before.texts[kEp], w_.Format());
    const int step = button == Arrow::kNext ? 1 : -1;
    int target = shown ? StepFrom(steps, *shown, button) : before.up1 + step;
    if (target < 1 || target > 20) target = 0;
    w_.thickness_spinner.Press(button);
    if (target == 0) {
      RequireUnchanged(before, {}, false, "an arrow with nowhere to go does nothing");
      REQUIRE(errors_.empty(), "an arrow with nowhere to go shows nothing");
      AfterAction();
      return;
    }
    REQUIRE(w_.thickness_spinner.Position() == target,
            "the thickness arrow steps from the value shown", Quoted(before.texts[kEp]));
    REQUIRE(
        Text(kEp) == WithSeparator(kThicknesses[static_cast<std::size_t>(target - 1)], w_.Format()),
        "the thickness arrow writes its step", Quoted(Text(kEp)));
    const Recommendation& r = kRecommended[static_cast<std::size_t>(target - 1)];
    REQUIRE(Text(kVe) == IntegerText(r.die), "the recommendation leaves its widest die",
            Quoted(Text(kVe)));
    REQUIRE(w_.die_spinner.Position() == DiePosition(r.die), "the die arrow follows that die");
    REQUIRE(Text(kVeconseil) == r.list, "the recommendation lists the suitable dies",
            Quoted(Text(kVeconseil)));
    REQUIRE(Text(kRi) == RadiusText(DiePosition(r.die), w_.Format()),
            "Ed_ri is the radius of the die left", Quoted(Text(kRi)));
    REQUIRE(errors_.size() <= 1, "a thickness press shows at most one error box");
    RequireResultsKeptOnError(before, "a thickness press");
    RequireUnchanged(before,
                     {kEp, kVe, kRi, kVeconseil, kForce, kBordMini, kDl, kP, kCor, kTdef, kRedux},
                     true, "the thickness arrow changes no input but the thickness");
    AfterAction();
  }

  void PressDie(Arrow button) {
    phase_ = Phase::kDie;
    errors_.clear();
    const Snapshot before = Take();
    const std::optional<std::int32_t> shown = IntegerOf(before.texts[kVe]);
    const int step = button == Arrow::kNext ? 1 : -1;
    int target = shown ? StepFrom(kDieWidths, *shown, button) : before.up2 + step;
    if (target < 1 || target > 20) target = 0;
    w_.die_spinner.Press(button);
    if (target == 0) {
      RequireUnchanged(before, {}, false, "an arrow with nowhere to go does nothing");
      REQUIRE(errors_.empty(), "an arrow with nowhere to go shows nothing");
      AfterAction();
      return;
    }
    REQUIRE(w_.die_spinner.Position() == target, "the die arrow steps from the value shown",
            Quoted(before.texts[kVe]));
    REQUIRE(w_.thickness_spinner.Position() == before.up1,
            "the die arrow leaves the thickness arrow");
    const std::string die = IntegerText(kDieWidths[static_cast<std::size_t>(target - 1)]);
    REQUIRE(Text(kVe) == die, "the die arrow writes the die it steps to", Quoted(Text(kVe)));
    REQUIRE(die != before.texts[kVe], "the die arrow always changes the die");
    REQUIRE(Text(kRi) == RadiusText(target, w_.Format()), "the die arrow's die sets its radius",
            Quoted(Text(kRi)));
    REQUIRE(errors_.size() <= 1, "one recalculation shows at most one error box");
    RequireResultsKeptOnError(before, "a die press");
    RequireUnchanged(before,
                     {kVe, kRi, kVeconseil, kForce, kBordMini, kDl, kP, kCor, kTdef, kRedux}, true,
                     "the die arrow changes only the die, its radius and the results");
    AfterAction();
  }

  CheckingErrorBox box_{*this};
  Application app_{box_, std::string(kTitle)};
  CalculatorWindow w_{app_};
  std::array<EditBox*, kFieldCount> fields_{};
  // The colour each view last showed: a mark comes and goes over it.
  std::array<Color, kFieldCount> shown_colors_{};
  std::array<FieldView, kFieldCount> views_{};
  std::array<bool, kFieldCount> user_typed_{};
  std::vector<std::string> errors_;
  Phase phase_ = Phase::kStartUp;
  int recalculating_ = 0;
  bool started_ = false;
};

void FieldView::TextWritten() { harness_->OnTextWritten(field_); }
void FieldView::ColorWritten() { harness_->OnColorWritten(field_); }
void CheckingErrorBox::Show(const std::string& caption, const ErrorText& text) {
  harness_.OnErrorBox(caption, text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitialiseFloatingPoint();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckInputText(data, size, "no exception leaves a handler",
                        [](std::string_view text) { Harness().Run(text); });
}
