#include "window/flat_length_dialog.h"

#include <algorithm>
#include <utility>

#include "calc/utf8.h"
#include "texts/catalogue.h"
#include "window/page_layout.h"
#include "window/print_text.h"

namespace cintrelle {

namespace {

constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A character of a text as the screen takes it: its bytes, or U+FFFD for a
// byte that starts no character, and how many UTF-16 units it holds.
struct Character {
  std::string_view bytes;
  std::size_t units;
};

std::vector<Character> CharactersOf(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CodePointLength(text.substr(i));
    if (length == 0) {
      characters.push_back({kReplacement, 1});
      ++i;
    } else {
      characters.push_back({text.substr(i, length), length == 4 ? 2u : 1u});
      i += length;
    }
  }
  return characters;
}

}  // namespace

std::string CutInItsMiddle(std::string_view text, std::size_t kept) {
  const std::vector<Character> characters = CharactersOf(text);
  std::size_t units = 0;
  for (const Character& c : characters) units += c.units;
  if (units <= kept) return std::string(text);
  std::string head;
  std::size_t first = 0;
  for (std::size_t room = kept - kept / 2; first < characters.size(); ++first) {
    if (characters[first].units > room) break;
    room -= characters[first].units;
    head += characters[first].bytes;
  }
  std::size_t last = characters.size();
  for (std::size_t room = kept / 2; last > first; --last) {
    if (characters[last - 1].units > room) break;
    room -= characters[last - 1].units;
  }
  std::string cut = head + std::string(kEllipsis);
  for (std::size_t c = last; c < characters.size(); ++c) cut += characters[c].bytes;
  return cut;
}

FlatLengthWords FlatLengthWordsIn(texts::Language language) {
  auto text = [language](texts::Key key) { return texts::Text(language, key); };
  using texts::Key;
  return {.title = text(Key::kFlatLengthTitle),
          .description = text(Key::kFlatLengthDescription),
          .add_flange = text(Key::kFlatLengthAddFlange),
          .add_flange_hint = text(Key::kFlatLengthAddFlangeHint),
          .remove_flange = text(Key::kFlatLengthRemoveFlange),
          .remove_flange_hint = text(Key::kFlatLengthRemoveFlangeHint),
          .copy = text(Key::kFlatLengthCopy),
          .copy_hint = text(Key::kFlatLengthCopyHint),
          .print = text(Key::kDialogPrint),
          .save = text(Key::kDialogSaveAsPdf),
          .close = text(Key::kDialogClose),
          .total_caption = text(Key::kFlatLengthTotalCaption),
          .profile_name = text(Key::kFlatLengthProfileName),
          .dimension_unit = "mm",
          .angle_unit = text(Key::kUnitDegrees),
          .direction_caption = text(Key::kFlatLengthDirectionCaption),
          .save_title = text(Key::kFlatLengthSaveTitle),
          .pdf_filter_name = text(Key::kPdfFilterName),
          .suggested_file = text(Key::kFlatLengthSuggestedFile),
          .printer_failure = PrinterFailed(language)};
}

std::string SaveFailureText(std::string_view path, texts::Language language) {
  return SaveFailure(path, language);
}

FlatLengthDialogModel::FlatLengthDialogModel(const CalculatorWindow& window) : window_(window) {
  rows_.dimensions = {std::string(kNewDimension), std::string(kNewDimension)};
  rows_.angles = {window_.bend_angle.Text()};
  rows_.directions = {BendDirection::kUp};
  Refresh();
}

void FlatLengthDialogModel::TypeDimension(std::size_t flange, std::string text) {
  rows_.dimensions.at(flange) = std::move(text);
  Refresh();
}

void FlatLengthDialogModel::TypeAngle(std::size_t bend, std::string text) {
  rows_.angles.at(bend) = std::move(text);
  Refresh();
}

void FlatLengthDialogModel::ChooseDirection(std::size_t bend, BendDirection direction) {
  rows_.directions.at(bend) = direction;
  Refresh();
}

void FlatLengthDialogModel::Focused(Stop stop) {
  const std::size_t flange = stop.box == Box::kDimension ? stop.index : stop.index + 1;
  if (flange < Flanges()) current_ = flange;
}

std::optional<FlatLengthDialogModel::RowChange> FlatLengthDialogModel::AddFlange() {
  if (!CanAdd()) return std::nullopt;
  const std::size_t after = std::min(current_, Flanges() - 1);
  // The new bend turns as the one before it.
  const BendDirection direction = after > 0 ? rows_.directions[after - 1] : BendDirection::kUp;
  const auto bend = static_cast<std::ptrdiff_t>(after);
  rows_.angles.insert(rows_.angles.begin() + bend, window_.bend_angle.Text());
  rows_.directions.insert(rows_.directions.begin() + bend, direction);
  rows_.dimensions.insert(rows_.dimensions.begin() + bend + 1, std::string(kNewDimension));
  current_ = after + 1;
  Refresh();
  return RowChange{after + 1, after};
}

std::optional<FlatLengthDialogModel::RowChange> FlatLengthDialogModel::RemoveFlange() {
  if (!CanRemove()) return std::nullopt;
  const std::size_t flange = std::min(current_, Flanges() - 1);
  const std::size_t bend = flange > 0 ? flange - 1 : 0;
  rows_.dimensions.erase(rows_.dimensions.begin() + static_cast<std::ptrdiff_t>(flange));
  rows_.angles.erase(rows_.angles.begin() + static_cast<std::ptrdiff_t>(bend));
  rows_.directions.erase(rows_.directions.begin() + static_cast<std::ptrdiff_t>(bend));
  current_ = std::min(flange, Flanges() - 1);
  Refresh();
  return RowChange{flange, bend};
}

std::optional<FlatLengthDialogModel::Stop> FlatLengthDialogModel::AfterEnter(Stop from) const {
  if (from.box == Box::kDimension && from.index + 1 < Flanges()) {
    return Stop{Box::kAngle, from.index};
  }
  if (from.box == Box::kAngle && from.index + 1 < Flanges()) {
    return Stop{Box::kDimension, from.index + 1};
  }
  return std::nullopt;
}

std::vector<FlatLengthDialogModel::Stop> FlatLengthDialogModel::RowStops() const {
  std::vector<Stop> stops;
  for (std::size_t i = 0; i < Flanges(); ++i) {
    stops.push_back({Box::kDimension, i});
    if (i + 1 < Flanges()) {
      stops.push_back({Box::kAngle, i});
      stops.push_back({Box::kDirection, i});
    }
  }
  return stops;
}

void FlatLengthDialogModel::Refresh() { sheet_ = WorkOutSheet(window_, window_.Format(), rows_); }

bool FlatLengthDialogModel::Follows(const EditBox& box) const {
  return std::any_of(kFlatLengthFollowed.begin(), kFlatLengthFollowed.end(),
                     [&](const auto member) { return &(window_.*member) == &box; });
}

FlatLengthDialogModel::FlangeTexts FlatLengthDialogModel::FlangeTextsOf(std::size_t flange,
                                                                        texts::Language language) {
  const std::string n = std::to_string(flange + 1);
  return {texts::Text(language, texts::Key::kFlatLengthFlangeCaption, {n}),
          texts::Text(language, texts::Key::kFlatLengthFlangeName, {n}),
          texts::Text(language, texts::Key::kFlatLengthFlangeDescription, {n})};
}

FlatLengthDialogModel::BendTexts FlatLengthDialogModel::BendTextsOf(std::size_t bend,
                                                                    texts::Language language) {
  const std::string n = std::to_string(bend + 1);
  const std::string next = std::to_string(bend + 2);
  return {texts::Text(language, texts::Key::kFlatLengthBendCaption, {n}),
          texts::Text(language, texts::Key::kFlatLengthBendName, {n}),
          texts::Text(language, texts::Key::kFlatLengthBendDescription, {n, next}),
          texts::Text(language, texts::Key::kFlatLengthDirectionName, {n}),
          texts::Text(language, texts::Key::kFlatLengthDirectionDescription)};
}

std::string FlatLengthDialogModel::FiguresLine() const {
  const std::string radius = Worked() ? sheet_.RadiusText() : window_.inner_radius.Text();
  const auto figure = [this](const EditBox WindowFields::*member, const std::string& text) {
    return BoxFigure(member, CutInItsMiddle(text, kQuotedShown), Language());
  };
  return texts::Text(
      Language(), texts::Key::kFlatLengthFigures,
      {figure(&WindowFields::thickness, sheet_.thickness),
       figure(&WindowFields::chosen_die, sheet_.die), figure(&WindowFields::inner_radius, radius)});
}

std::string FlatLengthDialogModel::FiguresName() const {
  const std::string radius = Worked() ? sheet_.RadiusText() : window_.inner_radius.Text();
  return texts::Text(Language(), texts::Key::kFlatLengthFigures,
                     {BoxFigure(&WindowFields::thickness, sheet_.thickness, Language()),
                      BoxFigure(&WindowFields::chosen_die, sheet_.die, Language()),
                      BoxFigure(&WindowFields::inner_radius, radius, Language())});
}

std::string FlatLengthDialogModel::DeductionText(std::size_t bend) const {
  if (!Worked()) return {};
  return "DeltaL " + sheet_.part->deduction_texts.at(bend) + " mm";
}

std::string FlatLengthDialogModel::DeductionName(std::size_t bend) const {
  const std::string figure = Worked() ? sheet_.part->deduction_texts.at(bend) + " mm"
                                      : texts::Text(Language(), texts::Key::kFlatLengthNoResult);
  return texts::Text(Language(), texts::Key::kFlatLengthDeductionName,
                     {std::to_string(bend + 1), figure});
}

std::string FlatLengthDialogModel::TotalText() const {
  return Worked() ? sheet_.part->total_text + " mm" : std::string();
}

std::string FlatLengthDialogModel::TotalName() const {
  return Words().total_caption + " " +
         (Worked() ? TotalText() : texts::Text(Language(), texts::Key::kFlatLengthNoResult));
}

ErrorText FlatLengthDialogModel::MessageShown() const {
  if (Worked()) return {};
  const ErrorText& failure = sheet_.failure;
  if (failure.quoted_length == 0) return failure;
  const std::string_view all(failure.text);
  const std::string quoted =
      CutInItsMiddle(all.substr(failure.quoted_begin, failure.quoted_length), kQuotedShown);
  return {std::string(all.substr(0, failure.quoted_begin)) + quoted +
              std::string(all.substr(failure.quoted_begin + failure.quoted_length)),
          failure.quoted_begin, quoted.size()};
}

std::string FlatLengthDialogModel::ProfileDescription(std::string_view profile_failure) const {
  if (!profile_failure.empty()) return std::string(profile_failure);
  const texts::Language language = Language();
  if (!Worked()) return texts::Text(language, texts::Key::kFlatLengthNoProfile);
  std::vector<std::string> dimensions;
  std::vector<std::string> bends;
  const FlatLength& part = *sheet_.part;
  for (std::size_t i = 0; i < part.dimensions.size(); ++i) {
    dimensions.push_back(sheet_.Written(part.dimensions[i]));
    if (i < part.angles.size()) {
      bends.push_back(texts::Text(
          language, texts::Key::kFlatLengthProfileBend,
          {sheet_.Written(part.angles[i]), DirectionText(sheet_.rows.directions[i], language)}));
    }
  }
  const auto listed = [language](const std::vector<std::string>& items) {
    return texts::ListText(language, texts::ListKind::kAnd, items);
  };
  return texts::Text(language, texts::Key::kFlatLengthProfileToScale,
                     {listed(dimensions), listed(bends)});
}

}  // namespace cintrelle
