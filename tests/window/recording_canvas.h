// A page canvas that records what is drawn on it, in order, for the tests of
// the pages' layout. Its face is a fixed one: every character half an em
// wide, a line 1.2 em high; "…" cuts as the canvas does by default.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/utf8.h"
#include "window/page_canvas.h"

namespace cintrelle::testing_support {

struct Drawn {
  enum class Kind { kFill, kFrame, kLine, kPolygon, kText, kTurnedText } kind = Kind::kFill;
  PageBox box;                    // filled, framed or holding the text
  Color color;                    // filled (a fill, a polygon's fill)
  Stroke stroke;                  // a frame's, a line's, a polygon's outline
  bool filled = false;            // a polygon
  bool outlined = false;          // a polygon
  std::vector<PagePoint> points;  // a line's ends, a polygon's corners
  std::string text;
  TextStyle style;
  TextPlace place;
  PagePoint origin;  // a turned text's
  double degrees = 0;
};

class RecordingCanvas : public PageCanvas {
 public:
  void Fill(const PageBox& box, Color color) override {
    Drawn& d = Add(Drawn::Kind::kFill);
    d.box = box;
    d.color = color;
  }
  void Frame(const PageBox& box, const Stroke& stroke) override {
    Drawn& d = Add(Drawn::Kind::kFrame);
    d.box = box;
    d.stroke = stroke;
  }
  void Line(PagePoint from, PagePoint to, const Stroke& stroke) override {
    Drawn& d = Add(Drawn::Kind::kLine);
    d.stroke = stroke;
    d.points = {from, to};
  }
  void Polygon(std::span<const PagePoint> points, std::optional<Color> fill,
               std::optional<Stroke> outline) override {
    Drawn& d = Add(Drawn::Kind::kPolygon);
    d.color = fill.value_or(Color{});
    d.stroke = outline.value_or(Stroke{});
    d.filled = fill.has_value();
    d.outlined = outline.has_value();
    d.points.assign(points.begin(), points.end());
  }
  void Text(const PageBox& box, std::string_view text, const TextStyle& style,
            TextPlace place) override {
    Drawn& d = Add(Drawn::Kind::kText);
    d.box = box;
    d.text = text;
    d.style = style;
    d.place = place;
  }
  void TurnedText(PagePoint origin, double degrees, const PageBox& box, std::string_view text,
                  const TextStyle& style, TextPlace place) override {
    Text(box, text, style, place);
    Drawn& d = drawn_.back();
    d.kind = Drawn::Kind::kTurnedText;
    d.origin = origin;
    d.degrees = degrees;
  }
  double TextWidth(std::string_view text, const TextStyle& style) override {
    return static_cast<double>(Characters(text)) * SetSize(style) / 2;
  }
  double LineHeight(const TextStyle& style) override { return 1.2 * SetSize(style); }

  // The size a text is set at, narrowed when asked.
  static double SetSize(const TextStyle& style) {
    return style.narrowing.from > 0 ? style.size * style.narrowing.to / style.narrowing.from
                                    : style.size;
  }
  static std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
      i += std::max<std::size_t>(1, CodePointLength(text.substr(i)));
    }
    return count;
  }

  const std::vector<Drawn>& All() const { return drawn_; }
  std::vector<Drawn> Of(Drawn::Kind kind) const {
    std::vector<Drawn> found;
    std::copy_if(drawn_.begin(), drawn_.end(), std::back_inserter(found),
                 [kind](const Drawn& d) { return d.kind == kind; });
    return found;
  }
  // The texts drawn, turned or not, in order.
  std::vector<Drawn> Texts() const {
    std::vector<Drawn> found;
    std::copy_if(drawn_.begin(), drawn_.end(), std::back_inserter(found), [](const Drawn& d) {
      return d.kind == Drawn::Kind::kText || d.kind == Drawn::Kind::kTurnedText;
    });
    return found;
  }
  // The first text that reads `text`; null when none does.
  const Drawn* FindText(std::string_view text) const {
    for (const Drawn& d : drawn_) {
      if ((d.kind == Drawn::Kind::kText || d.kind == Drawn::Kind::kTurnedText) && d.text == text) {
        return &d;
      }
    }
    return nullptr;
  }

 private:
  Drawn& Add(Drawn::Kind kind) {
    drawn_.emplace_back();
    drawn_.back().kind = kind;
    return drawn_.back();
  }

  std::vector<Drawn> drawn_;
};

// A box within another, to a thousandth of a unit.
inline bool Within(const PageBox& inner, const PageBox& outer) {
  constexpr double kSlack = 1e-3;
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
         inner.Right() <= outer.Right() + kSlack && inner.Bottom() <= outer.Bottom() + kSlack;
}

}  // namespace cintrelle::testing_support
