#include "window/fields.h"

#include <algorithm>

namespace cintrelle {

void EditBox::SetText(const std::string& text) {
  if (text == text_) return;
  SetTextSilently(text);
  if (!OnChange) return;
  if (owner_.Showing()) {
    owner_.App().Deliver(OnChange);
  } else {
    OnChange();
  }
}

void EditBox::SetTextSilently(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  if (view_ != nullptr) view_->TextWritten();
  owner_.TextStored();
}

void EditBox::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  if (!stale_ && view_ != nullptr) view_->ColorWritten();
}

void EditBox::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  if (view_ != nullptr) view_->ColorWritten();
}

void EditBox::UserEdit(std::string text) {
  text_ = std::move(text);
  owner_.TextStored();
  if (OnChange) owner_.App().Deliver(OnChange);
}

void Spinner::SetPosition(int position) {
  position_ = static_cast<std::int16_t>(std::clamp(position, int{min_}, int{max_}));
}

std::optional<int> Spinner::Stepped(Arrow arrow) const {
  const int moved = position_ + (arrow == Arrow::kNext ? 1 : -1);
  if (moved < min_ || moved > max_) return std::nullopt;
  return moved;
}

void Spinner::Press(Arrow arrow) {
  if (OnClick) owner_.App().Deliver([&] { OnClick(arrow); });
}

}  // namespace cintrelle
