// The window's fields as a model that works with or without a screen.
//
// EditBox: a one-line text with a background colour and an optional change
// handler. Its text is its only value. Writing a text equal to the current
// one does nothing; writing a different one stores it and runs OnChange once,
// to completion, before the write returns. A view (a binding's edit control)
// is told of every stored text and colour so that it can show them.
//
// Spinner: a pair of arrow buttons holding a position within Min..Max. A
// written position is held at the nearest limit and runs nothing. A press
// runs OnClick, which decides where the spinner goes: the window steps from
// the value its box shows.
//
// A box can be marked stale: its figure no longer belongs to the inputs
// shown. A stale box reports the silver background and dark text; its own
// colour comes back, untouched, when the mark goes.
//
// Form: owner of the fields; knows whether it is on screen. Once it is, a
// change handler that fails inside a program write shows its own error box
// and the write returns normally, so the writer goes on. Before (during
// Create) the failure propagates to the writer. It hears of every text a box
// stores, from the program or the user, before any handler runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/number_text.h"
#include "window/application.h"
#include "window/colors.h"

namespace cintrelle {

class Form {
 public:
  explicit Form(Application& application) : application_(application) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  Application& App() const { return application_; }
  bool Showing() const { return showing_; }
  // Putting the window on screen notifies nothing.
  void Show() { showing_ = true; }

  // How the window writes and reads its numbers: the user's decimal
  // separator. A change rewrites no text already in a field.
  const NumberFormat& Format() const { return format_; }
  void SetDecimalSeparator(std::string_view setting) {
    format_ = NumberFormat::WithSeparator(setting);
  }

  // A box of this form stored a new text.
  virtual void TextStored() {}

 private:
  Application& application_;
  bool showing_ = false;
  NumberFormat format_;
};

// What the screen is told of program writes. User edits are not echoed back.
class EditView {
 public:
  virtual ~EditView() = default;
  virtual void TextWritten() = 0;
  virtual void ColorWritten() = 0;
};

class EditBox {
 public:
  EditBox(Form& owner, std::string text, Color color)
      : owner_(owner), text_(std::move(text)), color_(color) {}
  EditBox(const EditBox&) = delete;
  EditBox& operator=(const EditBox&) = delete;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Stores and shows the text without running the change handler: for a
  // handler that recalculates once itself after all its writes.
  void SetTextSilently(const std::string& text);

  // The background shown: silver while the box is stale, else its own.
  Color GetColor() const { return stale_ ? kSilver : color_; }
  // The text's colour: white on every design colour, dark on silver.
  Color TextColor() const { return stale_ ? kBlack : kWhite; }
  // The box's own colour, shown whenever it is not stale.
  Color OwnColor() const { return color_; }
  void SetColor(Color color);

  bool Stale() const { return stale_; }
  void SetStale(bool stale);

  // One edit by the user (keystroke, paste, cut, undo): the edited text is in
  // place, then the change handler runs as an event of its own.
  void UserEdit(std::string text);

  void SetView(EditView* view) { view_ = view; }

  std::function<void()> OnChange;

 private:
  Form& owner_;
  std::string text_;
  Color color_;
  bool stale_ = false;
  EditView* view_ = nullptr;
};

enum class Arrow { kNext, kPrevious };

class Spinner {
 public:
  Spinner(Form& owner, bool horizontal, std::int16_t min, std::int16_t max, std::int16_t position)
      : owner_(owner), horizontal_(horizontal), min_(min), max_(max), position_(position) {}
  Spinner(const Spinner&) = delete;
  Spinner& operator=(const Spinner&) = delete;

  // Left and right arrows instead of up and down.
  bool Horizontal() const { return horizontal_; }
  std::int16_t Min() const { return min_; }
  std::int16_t Max() const { return max_; }
  std::int16_t Position() const { return position_; }
  // Held within Min..Max: a written 0 leaves the spinner on 1. Runs nothing.
  void SetPosition(int position);

  // The position one step on from the current one; none at a limit.
  std::optional<int> Stepped(Arrow arrow) const;

  // A press on an arrow by the user: Arrow::kNext is the upper or right arrow.
  void Press(Arrow arrow);

  std::function<void(Arrow)> OnClick;

 private:
  Form& owner_;
  bool horizontal_;
  std::int16_t min_;
  std::int16_t max_;
  std::int16_t position_;
};

}  // namespace cintrelle
