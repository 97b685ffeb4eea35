// The "Développé" dialog without a screen: its rows, the flange being
// edited, what adding and removing a flange do, where Enter goes, what is
// enabled, and every text it shows, names for assistive technologies and
// copies. Each binding draws it and forwards the user's input to it.
//
// One row per flange (its outer dimension) and between two rows its bend
// (angle, and up or down for the drawing). It opens with two flanges of 50
// and one bend of the window's angle. "Ajouter une cote" (Insert or Ctrl++)
// puts a bend and a flange of 50 after the flange being edited, the bend
// turning as the one before it; "Supprimer la cote" (Ctrl+-) takes the flange
// being edited away with the bend before it (the first flange: the bend after
// it). A part has two to thirty flanges: a page's table holds thirty. Enter
// goes on to the next box, and in the last dimension stays there.
//
// Every change of a row, and every change of the window's boxes the part is
// worked out on (the view calls Refresh), works the part out again: each
// bend's DeltaL, the flat length and the profile; a failure is said in the
// dialog, once, without a figure, and nothing can then be printed. The
// window itself is left as it is.
//
// Not modal: the user may try another die or thickness in the window and
// see the flat length follow, as a user keeps a calculator's tape beside the
// keys. The window keeps one at a time.
//
// Around the rows: the part's reference and material (either table: the
// shop's measured deductions for it apply, and each bend says when its ΔL
// is measured), the part saved and opened again (window/part_file.h), its
// flat blank exported as a DXF (window/flat_blank_dxf.h), and "Étalonner…"
// (window/calibration.h). A part opened whose thickness, die or radius are
// not the window's is worked out on its own, and says so, until the window
// has them: "Appliquer à la fenêtre" types them into the window's boxes.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"
#include "window/application.h"
#include "window/bend_direction.h"
#include "window/calculator_window.h"
#include "window/calibration.h"
#include "window/colors.h"
#include "window/flat_length_sheet.h"
#include "window/part_file.h"
#include "window/scratch_window.h"
#include "window/shop_file.h"
#include "window/window_fields.h"

namespace cintrelle {

// The dialog's own words, in a language.
struct FlatLengthWords {
  std::string title;
  std::string description;
  std::string add_flange;
  std::string add_flange_hint;
  std::string remove_flange;
  std::string remove_flange_hint;
  std::string copy;
  std::string copy_hint;
  std::string print;
  std::string save;
  std::string close;
  std::string total_caption;  // "Développé :"
  std::string profile_name;
  std::string dimension_unit;  // "mm"
  std::string angle_unit;      // "d°"
  std::string direction_caption;
  // The desktop's save dialog: its title, the kind of file and the name
  // offered; what a printer that fails says.
  std::string save_title;
  std::string pdf_filter_name;
  std::string suggested_file;
  std::string printer_failure;
  // The part's own entries, its files and its help.
  std::string reference_caption;
  std::string reference_hint;
  std::string material_caption;
  std::string material_hint;
  std::string no_material;
  std::string open_part;
  std::string open_part_hint;
  std::string save_part;
  std::string save_part_hint;
  std::string export_blank;
  std::string export_blank_hint;
  std::string apply_part;
  std::string apply_part_hint;
  std::string open_part_title;
  std::string save_part_title;
  std::string part_filter_name;
  std::string suggested_part_file;
  std::string export_blank_title;
  std::string dxf_filter_name;
  std::string suggested_blank_file;
  std::string calibrate;
  std::string help;
  std::string help_hint;
  std::string flange_convention;
};
FlatLengthWords FlatLengthWordsIn(texts::Language language);

inline constexpr std::string_view kPdfPattern = "*.pdf";
inline constexpr std::string_view kPdfExtension = ".pdf";
inline constexpr std::string_view kPartPattern = "*.json";
inline constexpr std::string_view kPartExtension = ".json";
inline constexpr std::string_view kDxfPattern = "*.dxf";
inline constexpr std::string_view kDxfExtension = ".dxf";

// "Impossible d'enregistrer « C:\pièces\a.pdf »."
std::string SaveFailureText(std::string_view path, texts::Language language);

// The window's boxes the part is worked out on, and those its page shows:
// a change of any of them works the part out again.
inline constexpr std::array<EditBox WindowFields::*, 5> kFlatLengthFollowed = {
    &WindowFields::thickness, &WindowFields::chosen_die, &WindowFields::inner_radius,
    &WindowFields::yield_strength, &WindowFields::elongation};

// How the dialog takes the screen, in pixels, for both views.
struct FlatLengthLayout {
  // At most this large, and within the screen less a margin for the frame.
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 520;
  static constexpr int kScreenMarginX = 32;
  static constexpr int kScreenMarginY = 64;
  // A dimension or angle box holds this many figures.
  static constexpr int kBoxFigures = 12;
  // The flat length, this many times the dialog's text.
  static constexpr int kTotalSizeFactor = 3;
  // The widest DeltaL a bend shows, which sizes its column; with a shop
  // that holds measured deductions, one that says so.
  static constexpr std::string_view kWidestDeduction = "DeltaL -999.9 mm";
  static constexpr std::string_view kWidestMeasuredDeduction = "DeltaL -999.9 mm mesuré";
  // The reference box holds this many figures.
  static constexpr int kReferenceFigures = 14;
  static constexpr int kProfileMinimumWidth = 240;
  static constexpr int kProfileMinimumHeight = 160;
  static constexpr int kProfileWidth = 420;
  static constexpr int kProfileHeight = 300;
};
inline constexpr Color kFlatLengthMessageColor{176, 0, 0};

class FlatLengthDialogModel {
 public:
  static constexpr std::size_t kFewestFlanges = 2;
  static constexpr std::size_t kMostFlanges = 30;
  // What the message and the window's figures show of a long text the user
  // typed, cut in its middle (in UTF-16 units, as the screen counts them);
  // the names read to assistive technologies keep it whole.
  static constexpr std::size_t kQuotedShown = 40;
  // A new flange's dimension.
  static constexpr std::string_view kNewDimension = "50";

  // A box of the rows: the flange's dimension, or its bend's angle or
  // direction (a bend belongs to the flange after it).
  enum class Box { kDimension, kAngle, kDirection };
  struct Stop {
    Box box = Box::kDimension;
    std::size_t index = 0;  // the flange's, or the bend's
    friend bool operator==(const Stop&, const Stop&) = default;
  };

  // Where a flange went in or out, and the bend that went with it.
  struct RowChange {
    std::size_t flange = 0;
    std::size_t bend = 0;
  };

  // What a row's boxes are called on screen and read as.
  struct FlangeTexts {
    std::string caption;  // "Cote 3"
    std::string name;     // "Cote 3 (mm)"
    std::string description;
  };
  struct BendTexts {
    std::string caption;  // "Pli 2"
    std::string name;     // "Angle du pli 2 (d°)"
    std::string description;
    std::string direction_name;  // "Sens du pli 2"
    std::string direction_description;
  };

  // An entry of the material's list: the first is none.
  struct MaterialEntry {
    std::string designation;  // empty: none
    std::string label;        // "S235JR — Re 235, A 24 %"
  };

  // A text to type into a box of the window, by its design name.
  struct Typing {
    std::string_view box;
    std::string text;
  };

  // Works the part out at once, with the measured deductions of the shop
  // kept in `shop_file` (none when empty, or when there is no such file).
  explicit FlatLengthDialogModel(const CalculatorWindow& window,
                                 std::filesystem::path shop_file = {});

  // The window's language, which the dialog speaks, and its words in it.
  texts::Language Language() const { return window_.App().Language(); }
  FlatLengthWords Words() const { return FlatLengthWordsIn(Language()); }

  std::size_t Flanges() const { return rows_.dimensions.size(); }
  const std::string& Dimension(std::size_t flange) const { return rows_.dimensions.at(flange); }
  const std::string& Angle(std::size_t bend) const { return rows_.angles.at(bend); }
  BendDirection Direction(std::size_t bend) const { return rows_.directions.at(bend); }

  // The user's edits; each works the part out again.
  void TypeDimension(std::size_t flange, std::string text);
  void TypeAngle(std::size_t bend, std::string text);
  void ChooseDirection(std::size_t bend, BendDirection direction);

  // The focus went into a box: its flange is the one being edited.
  void Focused(Stop stop);
  // The flange being edited: the last one whose box had the focus.
  std::size_t CurrentFlange() const { return current_; }

  // After, and without, the flange being edited, which becomes the one the
  // focus goes to; nothing at thirty flanges, or at two.
  std::optional<RowChange> AddFlange();
  std::optional<RowChange> RemoveFlange();
  bool CanAdd() const { return Flanges() < kMostFlanges; }
  bool CanRemove() const { return Flanges() > kFewestFlanges; }

  // Enter in a box: the next one (dimension, then its bend's angle, then the
  // next dimension); none from the last dimension, or from a direction.
  std::optional<Stop> AfterEnter(Stop from) const;
  // The rows' boxes in the order of the tabs.
  std::vector<Stop> RowStops() const;

  // Which box of a view's rows a control is, and the control of a box: a
  // view keeps a row of controls for each flange, with its `dimension`, and
  // one for each bend, with its `angle` and `direction`.
  template <class Control, class FlangeRow, class BendRow>
  static std::optional<Stop> StopOf(const Control& control, const std::vector<FlangeRow>& flanges,
                                    const std::vector<BendRow>& bends) {
    for (std::size_t i = 0; i < flanges.size(); ++i) {
      if (flanges[i].dimension == control) return Stop{Box::kDimension, i};
    }
    for (std::size_t j = 0; j < bends.size(); ++j) {
      if (bends[j].angle == control) return Stop{Box::kAngle, j};
      if (bends[j].direction == control) return Stop{Box::kDirection, j};
    }
    return std::nullopt;
  }
  template <class Control, class FlangeRow, class BendRow>
  static Control ControlOf(Stop stop, const std::vector<FlangeRow>& flanges,
                           const std::vector<BendRow>& bends) {
    switch (stop.box) {
      case Box::kDimension:
        return flanges.at(stop.index).dimension;
      case Box::kAngle:
        return bends.at(stop.index).angle;
      case Box::kDirection:
        return bends.at(stop.index).direction;
    }
    return {};
  }

  // Works the part out again from the rows and the window's boxes.
  void Refresh();
  // Reads the shop's file again (a calibration saved into it), then Refresh.
  void ReloadShop();
  const std::filesystem::path& ShopPath() const { return shop_.Path(); }

  // What the part is worked out on: the window's boxes, or a copy of them
  // with the part's own thickness, die and radius.
  const WindowFields& Fields() const;

  // The reference, kept in the part's file and written on its blank.
  const std::string& Reference() const { return reference_; }
  void TypeReference(std::string text);

  // The cited table's materials, then the shop's own.
  const std::vector<MaterialEntry>& MaterialEntries() const { return materials_; }
  std::size_t MaterialIndex() const;
  void ChooseMaterial(std::size_t entry);
  const std::string& Material() const { return rows_.material; }

  // The part as its file keeps it: the texts typed, "." in the numbers.
  // Only a part worked out is saved, or exported.
  bool CanSavePart() const { return Worked(); }
  PartFile PartToSave() const;
  // Nothing when saved whole; else the sentence that says why not.
  std::optional<std::string> SavePart(const std::string& path) const;
  // Takes the part a file holds, or leaves everything as it was and says
  // why: a damaged or foreign file, more flanges than a part has here, a
  // material neither table has.
  std::optional<std::string> OpenPart(const std::string& path);

  // The flat blank as a DXF, on the window's bent length; throws the
  // window's Exception when the bent length does not read or a figure
  // lies beyond the file's numbers.
  std::string BlankDxf() const;
  // Nothing when written whole; else what went wrong, said as the error box
  // says it.
  std::optional<std::string> ExportBlank(const std::string& path) const;

  // A part opened whose thickness, die or radius are not the window's: the
  // dialog works on the part's until the window has them.
  bool OnPartValues() const { return part_values_.has_value(); }
  // What to type into the window, in order, Enter in the last box after:
  // the thickness, the radius (a die of the table writes its own), the die.
  std::vector<Typing> TypingsForWindow() const;

  // "Étalonner…" needs a folder for the shop's file.
  bool CanCalibrate() const { return !shop_.Path().empty(); }
  // What the calibration opens with: the material and first angle, and the
  // flanges of a part of one bend.
  CalibrationInputs CalibrationStart() const;
  // Whether a change of this box of the window asks for a Refresh: one of
  // kFlatLengthFollowed.
  bool Follows(const EditBox& box) const;

  // What the dialog shows, as last worked out.
  const FlatLengthSheet& Sheet() const { return sheet_; }
  bool Worked() const { return sheet_.part.has_value(); }

  static FlangeTexts FlangeTextsOf(std::size_t flange,
                                   texts::Language language = texts::Language::kFrench);
  static BendTexts BendTextsOf(std::size_t bend,
                               texts::Language language = texts::Language::kFrench);

  // "Fenêtre : Epaisseur 2 mm, Vé choisi 16 mm, Rayon interieur Ri 2.6 mm",
  // each text cut in its middle; whole, for assistive technologies. On the
  // part's own values: "Pièce : Epaisseur 3 mm, … (la fenêtre : Epaisseur 2
  // mm, …)".
  std::string FiguresLine() const;
  std::string FiguresName() const;
  // "DeltaL -4 mm", empty without a part; "DeltaL du pli 1 : -4 mm" or
  // "DeltaL du pli 1 : pas de résultat". A measured one says so: "DeltaL
  // -4.1 mm mesuré", "DeltaL du pli 1 : -4.1 mm, mesuré".
  std::string DeductionText(std::size_t bend) const;
  std::string DeductionName(std::size_t bend) const;
  // What sizes the DeltaL column.
  std::string WidestDeduction() const;
  // "191.9 mm", empty without a part; "Développé : 191.9 mm" or
  // "Développé : pas de résultat".
  std::string TotalText() const;
  std::string TotalName() const;
  // The failure as the error box would say it, the user's text it quotes cut
  // in its middle; an empty text when the part was worked out.
  ErrorText MessageShown() const;
  // The whole failure, for assistive technologies; empty when worked out.
  const std::string& MessageName() const { return sheet_.failure.text; }
  // What the profile shows, said in words; `profile_failure` is why the
  // profile is not drawn, empty when it is.
  std::string ProfileDescription(std::string_view profile_failure) const;

  // Printing and saving need a flat length; a part that cannot be made has
  // nothing to hand on, while any other failure is copied with the rows.
  bool CanPrint() const { return Worked(); }
  bool CanCopy() const { return !sheet_.flange_too_short; }
  // What "Copier" puts on the clipboard.
  std::string CopyText() const { return SheetText(sheet_); }

 private:
  // The thickness, die and radius of a part opened, in the window's format.
  struct PartValues {
    std::string thickness, die, radius;
  };
  bool WindowHas(const PartValues& values) const;
  // Thickness, V-die and radius, each with its caption and unit.
  std::vector<std::string> FiguresOf(const WindowFields& fields, bool whole) const;
  std::string FiguresText(bool whole) const;
  void MakeMaterialEntries();

  const CalculatorWindow& window_;
  ShopFile shop_;
  PartRows rows_;
  std::string reference_;
  std::size_t current_ = 0;
  std::optional<PartValues> part_values_;
  // Behind a pointer: the model is moved, the boxes are not.
  std::unique_ptr<ScratchWindow> scratch_ = std::make_unique<ScratchWindow>();
  std::vector<MaterialEntry> materials_;
  FlatLengthSheet sheet_;
};

// A text cut in its middle to its first and last characters around "…",
// `kept` UTF-16 units of it at most (never half a character); the text as it
// is when it is no longer.
std::string CutInItsMiddle(std::string_view text, std::size_t kept);

}  // namespace cintrelle
