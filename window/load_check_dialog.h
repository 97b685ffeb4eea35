// The "Contrôle de charge" dialog without a screen: what it offers, what it
// shows and what it copies, for the bindings to draw and forward.
//
// Not modal, it follows the window's boxes live, as le développé does: the
// view calls Refresh() when one of kLoadCheckFollowed changes, and after each
// choice. A press, a die and a punch are chosen among the shop's (the die
// "celle du vé choisi" by default: the shop's die of the window's V, as it
// changes); Rm is typed, or taken from a material of either table (a typed
// Rm wins). Each check shows its state in words and colour (green, orange,
// red, grey), then the verdict, the notes and the shop's dies that suit;
// "Copier" puts the same on the clipboard. A failure (a box or Rm that does
// not read) shows its message once, in place of every figure.
//
// The shop is read when the dialog opens, never before: start-up reads
// nothing of it. Without a shop file (or with one it cannot read) the dialog
// says so and still checks what it can: the press and tools are unknown,
// the forces from a typed Rm are worked out.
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
#include "window/colors.h"
#include "window/load_check.h"
#include "window/results_text.h"
#include "window/shop.h"
#include "window/window_fields.h"

namespace cintrelle {

inline constexpr std::string_view kNoToolChoice = "aucun";
inline constexpr std::string_view kDieOfTheWindowChoice = "celle du vé choisi";
inline constexpr std::string_view kNoMaterialChoice = "aucun (Rm saisie)";
// What assistive technologies read of the choices, beside their captions.
inline constexpr std::string_view kVerdictCaption = "Verdict";
// The dialog's own words, in the window's language.
struct LoadCheckWords {
  std::string load_check_title;
  std::string load_check_description;
  std::string press_caption;
  std::string die_caption;
  std::string punch_caption;
  std::string check_material_caption;
  std::string rm_caption;
  std::string press_name;
  std::string press_hint;
  std::string die_name;
  std::string die_hint;
  std::string punch_name;
  std::string punch_hint;
  std::string check_material_name;
  std::string check_material_hint;
  std::string rm_name;
  std::string rm_hint;
  std::string copy_label;
  std::string copy_check_hint;
  std::string close_check_label;
  std::string suitable_dies_caption;
  std::string notes_name;
};
LoadCheckWords LoadCheckWordsIn(texts::Language language);
// The failure's colour, as le développé's.
inline constexpr Color kLoadCheckMessageColor{176, 0, 0};

// Why the dialog has no shop: no file yet (the path it would be), none at
// all (no folder for it), or one it cannot read (its reason).
std::string NoShopFileText(const std::filesystem::path& file);
std::string UnreadableShopText(const std::string& problem);

// The window's boxes the check reads.
inline constexpr std::array<EditBox WindowFields::*, 5> kLoadCheckFollowed = {
    &WindowFields::thickness, &WindowFields::chosen_die, &WindowFields::bend_angle,
    &WindowFields::bent_length, &WindowFields::yield_strength};

class LoadCheckDialog {
 public:
  // A line of the dialog: a check's state in words and colour, its sentence.
  struct Line {
    std::string state;  // "correct", "attention", "dépassé", "inconnu"
    Color color;
    std::string sentence;
    // The line as a screen reader says it: "Longueur utile : ... : correct".
    std::string name;
  };

  LoadCheckDialog(const WindowFields& window, const NumberFormat& format, Shop shop,
                  std::string shop_problem = {});
  // Reads the shop's file now: the dialog is opened.
  LoadCheckDialog(const WindowFields& window, const NumberFormat& format,
                  const std::filesystem::path& shop_file);

  // The choices of each list, in order: the first means none (for the die,
  // the one of the window's V).
  std::vector<std::string> PressChoices() const;
  std::vector<std::string> DieChoices() const;
  std::vector<std::string> PunchChoices() const;
  // The cited table's designations, then the shop's own materials.
  std::vector<std::string> MaterialChoices() const;

  // By position in their lists; out of range is the first.
  void ChoosePress(std::size_t choice);
  void ChooseDie(std::size_t choice);
  void ChoosePunch(std::size_t choice);
  void ChooseMaterial(std::size_t choice);
  void TypeRm(std::string text);

  // Works the check out again from the window's boxes as they are now.
  void Refresh();

  // Why the shop could not be read; empty when it was (or there is none).
  const std::string& ShopProblem() const { return shop_problem_; }
  // What the dialog says of the shop above the checks: that there is no
  // file, or why it could not be read; empty when it was read.
  const std::string& ShopNote() const { return shop_note_; }
  // The failure's message as the error box would show it; empty when the
  // check was worked out.
  const std::string& Error() const { return error_.text; }
  // The same with the user's text it quotes, for the view to show as the
  // window's error box does.
  const ErrorText& ErrorShown() const { return error_; }
  // Null when it failed.
  const LoadCheck* Check() const { return check_ ? &*check_ : nullptr; }

  // The press, length, die and punch lines; empty when it failed.
  std::vector<Line> Lines() const;
  Line Verdict() const;
  // Rm, the forces and the load per metre: caption, figure, unit; empty
  // when it failed.
  std::vector<ResultsRow> FigureRows() const;
  // The notes and the dies that suit, as they are shown.
  std::vector<std::string> Notes() const;
  std::string SuitableDies() const;
  // What Copier puts on the clipboard: the rows, cells separated by tabs;
  // the error's line when it failed.
  std::string CopyText() const;

  // The window whose boxes the check reads.
  const WindowFields& Window() const { return window_; }

  // What the command line is given for the same check.
  const LoadCheckInputs& Inputs() const { return inputs_; }

 private:
  static std::string Chosen(const std::vector<ShopRow>& rows, std::size_t choice);

  const WindowFields& window_;
  NumberFormat format_;
  Shop shop_;
  std::string shop_problem_;
  std::string shop_note_;
  LoadCheckInputs inputs_;
  std::optional<LoadCheck> check_;
  ErrorText error_;
};

}  // namespace cintrelle
