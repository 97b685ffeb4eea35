/*
 * Holds the state of the flat length dialog apart from its controls: the typed rows, an opened
 * part's own figures and the sheet worked out from them. Edits to the rows that enter into the
 * result end in Refresh, which picks the fields to work on and replaces sheet_; the text methods
 * then read sheet_, so what they say belongs to the last Refresh. Opening a part may put its
 * thickness, die and radius in place of the window's until the window holds the same figures.
 * Saving, exporting and calibration start from this same state. Rows keep one angle and one
 * direction fewer than dimensions.
 */
#include "window/flat_length_dialog.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "calc/errors.h"
#include "calc/materials.h"
#include "calc/utf8.h"
#include "texts/catalogue.h"
#include "window/flat_blank_dxf.h"
#include "window/material_menu.h"
#include "window/measured_deductions.h"
#include "window/page_layout.h"
#include "window/print_text.h"
#include "window/quoted_text.h"
#include "window/recalculation.h"
#include "window/whole_file.h"

namespace cintrelle {

namespace {

constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A number's text with its decimal separator exchanged: the window's for
// the file's "." and back. The text is kept as typed otherwise.
std::string WithSeparator(std::string text, std::string_view from, std::string_view to) {
  if (from == to) return text;
  // Only the first separator is exchanged, since a number holds one: with "," in the window, "2,5"
  // goes to the file as "2.5". A text without it comes back unchanged, unreadable ones included.
  if (const std::size_t at = text.find(from); at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// A sentence of the file's reader or writer, as a message box says it.
std::string Sentence(const std::string& text) {
  std::string sentence = ErrorBoxText(text);
  // Only a plain a to z is raised. A text that starts with an accented letter, whose first byte
  // lies outside that range, keeps its case.
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') {
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  }
  return sentence;
}

// The name under which kBoxRoles lists a box, found by comparing member pointers; empty when the
// table has no such box.
std::string_view BoxName(EditBox WindowFields::*member) {
  for (const BoxRole& role : kBoxRoles) {
    if (role.box == member) return role.name;
  }
  return {};
}

// A character of a text as the screen takes it: its bytes, or U+FFFD for a
// byte that starts no character, and how many UTF-16 units it holds.
struct Character {
  std::string_view bytes;
  std::size_t units;
};

// The pieces are views into the given text, or into the constant replacement, so the text must
// outlive the result.
std::vector<Character> CharactersOf(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CodePointLength(text.substr(i));
    // A byte that starts no character still moves the loop on by one, so malformed text cannot
    // hold it in place.
    if (length == 0) {
      characters.push_back({kReplacement, 1});
      ++i;
    } else {
      // Four UTF-8 bytes encode a character beyond U+FFFF, which UTF-16 writes as a surrogate
      // pair, hence two units.
      characters.push_back({text.substr(i, length), length == 4 ? 2u : 1u});
      i += length;
    }
  }
  return characters;
}

}  // namespace

// Keeps about `kept` UTF-16 units, shared between the head and the tail, with the ellipsis added
// on top. With 5 kept, "abcdefgh" gives the head 3 units and the tail 2: "abc…gh". A text that
// fits is returned byte for byte; one that is cut has its malformed bytes replaced by U+FFFD.
std::string CutInItsMiddle(std::string_view text, std::size_t kept) {
  const std::vector<Character> characters = CharactersOf(text);
  std::size_t units = 0;
  for (const Character& c : characters) units += c.units;
  if (units <= kept) return std::string(text);
  std::string head;
  std::size_t first = 0;
  // The head takes the odd unit when `kept` is odd.
  for (std::size_t room = kept - kept / 2; first < characters.size(); ++first) {
    // A character of two units that finds room for one ends the head there, so no surrogate pair
    // is split; the result may then hold a unit less than allowed. The tail stops in the same way.
    if (characters[first].units > room) break;
    room -= characters[first].units;
    head += characters[first].bytes;
  }
  std::size_t last = characters.size();
  // The tail is measured from the end backwards, then copied forwards from `last`. It never goes
  // below `first`, so no character appears on both sides of the ellipsis.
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
  // Designated initializers must follow the order in which the struct declares its fields; a new
  // text goes in at its declared place. The millimetre sign is the same in every language, so it
  // does not come from the catalogue.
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
          .printer_failure = PrinterFailed(language),
          .reference_caption = text(Key::kFlatLengthReferenceCaption),
          .reference_hint = text(Key::kFlatLengthReferenceHint),
          .material_caption = text(Key::kFlatLengthMaterialCaption),
          .material_hint = text(Key::kFlatLengthMaterialHint),
          .no_material = text(Key::kFlatLengthNoMaterial),
          .open_part = text(Key::kFlatLengthOpenPartLabel),
          .open_part_hint = text(Key::kFlatLengthOpenPartHint),
          .save_part = text(Key::kFlatLengthSavePartLabel),
          .save_part_hint = text(Key::kFlatLengthSavePartHint),
          .export_blank = text(Key::kFlatLengthExportBlankLabel),
          .export_blank_hint = text(Key::kFlatLengthExportBlankHint),
          .apply_part = text(Key::kFlatLengthApplyPartLabel),
          .apply_part_hint = text(Key::kFlatLengthApplyPartHint),
          .open_part_title = text(Key::kFlatLengthOpenPartTitle),
          .save_part_title = text(Key::kFlatLengthSavePartTitle),
          .part_filter_name = text(Key::kFlatLengthPartFilterName),
          .suggested_part_file = text(Key::kFlatLengthSuggestedPartFile),
          .export_blank_title = text(Key::kFlatLengthExportBlankTitle),
          .dxf_filter_name = text(Key::kFlatLengthDxfFilterName),
          .suggested_blank_file = text(Key::kFlatLengthSuggestedBlankFile),
          .calibrate = text(Key::kFlatLengthCalibrateLabel),
          .help = text(Key::kFlatLengthHelpLabel),
          .help_hint = text(Key::kFlatLengthHelpHint),
          .flange_convention = text(Key::kFlatLengthFlangeConvention)};
}

std::string SaveFailureText(std::string_view path, texts::Language language) {
  return SaveFailure(path, language);
}

FlatLengthDialogModel::FlatLengthDialogModel(const CalculatorWindow& window,
                                             std::filesystem::path shop_file)
    : window_(window), shop_(std::move(shop_file)) {
  // The smallest part there is: two flanges and one bend, at the window's own angle and turning
  // up. The rows must stand before the Refresh below works on them.
  rows_.dimensions = {std::string(kNewDimension), std::string(kNewDimension)};
  rows_.angles = {window_.bend_angle.Text()};
  rows_.directions = {BendDirection::kUp};
  // An empty path means no shop file. The loading comes first because both the material list and
  // Refresh read the shop's content.
  if (!shop_.Path().empty()) shop_.Load();
  MakeMaterialEntries();
  Refresh();
}

void FlatLengthDialogModel::MakeMaterialEntries() {
  // Entry 0 is the choice of no material, with an empty designation; MaterialIndex relies on its
  // place. The built-in materials come next, then the shop's rows.
  materials_ = {{"", Words().no_material}};
  for (const cintrelle::Material& material : kMaterials) {
    materials_.push_back({std::string(material.designation), MaterialMenuLabel(material)});
  }
  for (const ShopRow& row : shop_.Content().Rows(ShopTable::kShopMaterials)) {
    materials_.push_back({row[shop_material::kName], ShopMaterialMenuLabel(row)});
  }
}

// The list is built anew, so entry numbers may shift. The choice is held in rows_ as a
// designation, not as a number, and is looked up again by MaterialIndex.
void FlatLengthDialogModel::ReloadShop() {
  if (!shop_.Path().empty()) shop_.Load();
  MakeMaterialEntries();
  Refresh();
}

// The fields the part is worked out on: the opened part's when its figures differ from the
// window's, else the window's own. The scratch fields are filled by Refresh, so after part_values_
// is set, Refresh must run before this is read.
const WindowFields& FlatLengthDialogModel::Fields() const {
  if (part_values_) return scratch_->fields;
  return window_;
}

// No Refresh here: the reference enters no calculation and is read when the part is saved or the
// blank is drawn.
void FlatLengthDialogModel::TypeReference(std::string text) { reference_ = std::move(text); }

std::size_t FlatLengthDialogModel::MaterialIndex() const {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i].designation == rows_.material) return i;
  }
  // An empty designation matches entry 0 in the loop; one that is not in the list also ends up
  // there.
  return 0;
}

void FlatLengthDialogModel::ChooseMaterial(std::size_t entry) {
  rows_.material = materials_.at(entry).designation;
  Refresh();
}

// Numbers are written with "." whatever the window's separator, so that OpenPart can turn them
// into the separator of the window that reads them. The texts are passed on as typed, without
// being checked here.
PartFile FlatLengthDialogModel::PartToSave() const {
  const std::string_view separator = window_.Format().decimal_separator;
  const auto point = [separator](const std::string& text) {
    return WithSeparator(text, separator, ".");
  };
  PartFile part;
  part.reference = reference_;
  part.material = rows_.material;
  part.thickness = point(Fields().thickness.Text());
  part.die = Fields().chosen_die.Text();
  // The radius the calculation reads, not always the box's text: for a die of the table it is the
  // table's.
  part.radius = point(RadiusTextRead(Fields(), window_.Format()));
  for (const std::string& text : rows_.dimensions) part.dimensions.push_back(point(text));
  for (const std::string& text : rows_.angles) part.angles.push_back(point(text));
  part.directions = rows_.directions;
  return part;
}

std::optional<std::string> FlatLengthDialogModel::SavePart(const std::string& path) const {
  if (std::optional<std::string> failure = SavePartFile(path, PartToSave())) {
    return Sentence(*failure);
  }
  return std::nullopt;
}

// Returns nothing on success, else the sentence to show. Each refusal comes before the first
// change to the rows, so a refused file leaves the dialog as it was.
std::optional<std::string> FlatLengthDialogModel::OpenPart(const std::string& path) {
  std::variant<PartFile, std::string> opened = OpenPartFile(path);
  if (const std::string* refusal = std::get_if<std::string>(&opened)) {
    return Sentence(*refusal);
  }
  PartFile& part = std::get<PartFile>(opened);
  const std::string refused = "pièce " + QuotedText(path) + " refusée : ";
  if (part.dimensions.size() > kMostFlanges) {
    return Sentence(refused + "plus de " + std::to_string(kMostFlanges) + " cotes");
  }
  std::string material = part.material;
  if (!material.empty()) {
    if (MaterialNamed(material) != nullptr) {
      // A built-in material takes its listed designation, because MaterialIndex compares
      // designations exactly. An empty material is accepted and means none was chosen.
      material = MaterialDesignation(material);
    } else if (RowNamed(shop_.Content(), ShopTable::kShopMaterials, material) == nullptr) {
      return Sentence(refused + "matériau inconnu " + QuotedText(material));
    }
  }
  const std::string& separator = window_.Format().decimal_separator;
  const auto windowed = [&separator](const std::string& text) {
    return WithSeparator(text, ".", separator);
  };
  rows_.dimensions.clear();
  rows_.angles.clear();
  for (const std::string& text : part.dimensions) rows_.dimensions.push_back(windowed(text));
  for (const std::string& text : part.angles) rows_.angles.push_back(windowed(text));
  rows_.directions = part.directions;
  rows_.material = material;
  reference_ = part.reference;
  // A die of the table takes its own radius, whatever the file says.
  PartValues values{windowed(part.thickness), part.die, windowed(part.radius)};
  try {
    if (std::optional<std::string> radius =
            TableRadiusText(ReadInteger(values.die), window_.Format())) {
      values.radius = *radius;
    }
  } catch (const Exception&) {
  }
  // Set even when the window already holds the same figures: the Refresh below drops them in that
  // case, and otherwise copies them into the scratch fields.
  part_values_ = std::move(values);
  current_ = 0;
  Refresh();
  return std::nullopt;
}

std::string FlatLengthDialogModel::BlankDxf() const {
  // Without a result there is nothing to draw, so the message already found for the sheet is
  // thrown again. ExportBlank turns it into a sentence.
  if (!sheet_.part) throw ImpossibleInput(sheet_.failure.text);
  // The blank only refers to the sheet's part, the directions and the texts, which stay unchanged
  // through the call that follows.
  const FlatBlank blank{*sheet_.part, rows_.directions, BentLength(Fields(), window_.Format()),
                        reference_, rows_.material};
  return FlatBlankDxf(blank);
}

std::optional<std::string> FlatLengthDialogModel::ExportBlank(const std::string& path) const {
  std::string bytes;
  try {
    // The whole drawing is made in memory before the file is touched, so a figure that cannot be
    // worked out leaves an existing file alone.
    bytes = BlankDxf();
  } catch (const Exception& e) {
    return Sentence(e.Message());
  }
  if (std::optional<std::string> failure = WriteWholeFile(path, bytes)) {
    return Sentence(*failure);
  }
  return std::nullopt;
}

// Compares the numbers read, not the texts, so "2" and "2.0" count as the same thickness. The
// window's radius goes through RadiusTextRead, as the calculation would read it. A text that does
// not read on either side counts as a difference, and the part keeps its own figures.
bool FlatLengthDialogModel::WindowHas(const PartValues& values) const {
  const NumberFormat& format = window_.Format();
  try {
    return ReadReal(window_.thickness.Text(), format) == ReadReal(values.thickness, format) &&
           ReadInteger(window_.chosen_die.Text()) == ReadInteger(values.die) &&
           ReadReal(RadiusTextRead(window_, format), format) == ReadReal(values.radius, format);
  } catch (const Exception&) {
    return false;
  }
}

// What must be typed into the window for it to hold the opened part's figures, box by box; empty
// when the dialog already works on the window's own.
std::vector<FlatLengthDialogModel::Typing> FlatLengthDialogModel::TypingsForWindow() const {
  if (!part_values_) return {};
  std::vector<Typing> typings = {{BoxName(&WindowFields::thickness), part_values_->thickness}};
  bool table_die = false;
  try {
    table_die = TableRadiusText(ReadInteger(part_values_->die), window_.Format()).has_value();
  } catch (const Exception&) {
  }
  // For a die of the table the window writes the radius itself, so only another die, or one that
  // does not read, needs it typed.
  if (!table_die) typings.push_back({BoxName(&WindowFields::inner_radius), part_values_->radius});
  typings.push_back({BoxName(&WindowFields::chosen_die), part_values_->die});
  return typings;
}

CalibrationInputs FlatLengthDialogModel::CalibrationStart() const {
  CalibrationInputs inputs;
  inputs.material = rows_.material;
  // Relies on there being at least one bend; the calibration starts from the first one, whatever
  // the number of flanges.
  inputs.angle = rows_.angles.front();
  // A test piece already typed as a part of one bend.
  if (Flanges() == 2) {
    inputs.first_flange = rows_.dimensions[0];
    inputs.second_flange = rows_.dimensions[1];
  }
  return inputs;
}

// `at` throws for a row that does not exist, here and in the two methods below. Each ends in
// Refresh, so that the sheet never lags behind the rows.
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
  // A bend's boxes count as belonging to the flange after it: the angle of bend 0 makes flange 1
  // current. AddFlange then inserts after that flange, and RemoveFlange takes away that flange
  // with the very bend focused.
  const std::size_t flange = stop.box == Box::kDimension ? stop.index : stop.index + 1;
  if (flange < Flanges()) current_ = flange;
}

// Inserts a flange after the current one, with its bend between the two. From flanges A and B with
// A current, the dimensions become A, new, B and the new angle goes in at 0; the old bend moves to
// 1 and now joins the new flange to B. The numbers returned are those of the inserted rows.
std::optional<FlatLengthDialogModel::RowChange> FlatLengthDialogModel::AddFlange() {
  if (!CanAdd()) return std::nullopt;
  const std::size_t after = std::min(current_, Flanges() - 1);
  // The new bend turns as the one before it.
  const BendDirection direction = after > 0 ? rows_.directions[after - 1] : BendDirection::kUp;
  const auto bend = static_cast<std::ptrdiff_t>(after);
  // The bend goes in at `after` and the dimension one place further; all three lists must grow
  // together to keep one bend fewer than flanges.
  rows_.angles.insert(rows_.angles.begin() + bend, window_.bend_angle.Text());
  rows_.directions.insert(rows_.directions.begin() + bend, direction);
  rows_.dimensions.insert(rows_.dimensions.begin() + bend + 1, std::string(kNewDimension));
  current_ = after + 1;
  Refresh();
  return RowChange{after + 1, after};
}

// Takes away the current flange and the bend before it; the first flange has none before it and
// takes the bend after. With three flanges and the last current, dimension 2 and bend 1 go. The
// numbers returned are those the rows had before the removal.
std::optional<FlatLengthDialogModel::RowChange> FlatLengthDialogModel::RemoveFlange() {
  if (!CanRemove()) return std::nullopt;
  const std::size_t flange = std::min(current_, Flanges() - 1);
  const std::size_t bend = flange > 0 ? flange - 1 : 0;
  rows_.dimensions.erase(rows_.dimensions.begin() + static_cast<std::ptrdiff_t>(flange));
  rows_.angles.erase(rows_.angles.begin() + static_cast<std::ptrdiff_t>(bend));
  rows_.directions.erase(rows_.directions.begin() + static_cast<std::ptrdiff_t>(bend));
  // Flanges() already counts one fewer here: the current place passes to the flange that moved up,
  // or to the new last one.
  current_ = std::min(flange, Flanges() - 1);
  Refresh();
  return RowChange{flange, bend};
}

// Enter goes from dimension i to angle i, then to dimension i + 1, passing over the direction. The
// last dimension leads nowhere, nor does a direction.
std::optional<FlatLengthDialogModel::Stop> FlatLengthDialogModel::AfterEnter(Stop from) const {
  if (from.box == Box::kDimension && from.index + 1 < Flanges()) {
    return Stop{Box::kAngle, from.index};
  }
  if (from.box == Box::kAngle && from.index + 1 < Flanges()) {
    return Stop{Box::kDimension, from.index + 1};
  }
  return std::nullopt;
}

// The stops in row order, directions included: for two flanges, dimension 0, angle 0, direction 0,
// dimension 1.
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

void FlatLengthDialogModel::Refresh() {
  // Once the window holds the opened part's figures, the part has none of its own any more and
  // follows the window from then on.
  if (part_values_ && WindowHas(*part_values_)) part_values_.reset();
  if (part_values_) {
    WindowFields& fields = scratch_->fields;
    // All the window's boxes are copied first and the part's three figures laid over them; the
    // other way round, the copy would wipe them out. The scratch fields hold the window's texts as
    // of this moment, so a later change in the window needs another Refresh.
    for (const BoxRole& role : kBoxRoles) {
      (fields.*role.box).SetTextSilently((window_.*role.box).Text());
    }
    fields.thickness.SetTextSilently(part_values_->thickness);
    fields.chosen_die.SetTextSilently(part_values_->die);
    fields.inner_radius.SetTextSilently(part_values_->radius);
  }
  sheet_ = WorkOutSheet(Fields(), window_.Format(), rows_, &shop_.Content());
}

bool FlatLengthDialogModel::Follows(const EditBox& box) const {
  // Compares addresses: the box must be the window's own, not a copy with the same text.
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
  // Counted from 1, a bend stands between the flange of its own number and the next: bend 0 is
  // named 1, between flanges 1 and 2.
  const std::string next = std::to_string(bend + 2);
  return {texts::Text(language, texts::Key::kFlatLengthBendCaption, {n}),
          texts::Text(language, texts::Key::kFlatLengthBendName, {n}),
          texts::Text(language, texts::Key::kFlatLengthBendDescription, {n, next}),
          texts::Text(language, texts::Key::kFlatLengthDirectionName, {n}),
          texts::Text(language, texts::Key::kFlatLengthDirectionDescription)};
}

std::vector<std::string> FlatLengthDialogModel::FiguresOf(const WindowFields& fields,
                                                          bool whole) const {
  // Tells by address whether these are the fields the sheet was worked out on. If so, the texts
  // kept in the sheet are used, so that the figures agree with the result shown even if a box has
  // changed since. While a part has its own figures, the window's boxes are read directly.
  const bool worked_on = &fields == &Fields();
  const std::string radius =
      worked_on && Worked() ? sheet_.RadiusText() : fields.inner_radius.Text();
  const auto figure = [this, whole](const EditBox WindowFields::*member, const std::string& text) {
    return BoxFigure(member, whole ? text : CutInItsMiddle(text, kQuotedShown), Language());
  };
  // The figures the part was worked out on, as they stood then.
  const std::string& thickness = worked_on ? sheet_.thickness : fields.thickness.Text();
  const std::string& die = worked_on ? sheet_.die : fields.chosen_die.Text();
  return {figure(&WindowFields::thickness, thickness), figure(&WindowFields::chosen_die, die),
          figure(&WindowFields::inner_radius, radius)};
}

// With `whole` false, long texts are cut for the line on screen; with true, the name carries them
// in full. Three figures normally; six while an opened part differs from the window, the part's
// three first and the window's after, in the order the catalogue's text takes them.
std::string FlatLengthDialogModel::FiguresText(bool whole) const {
  std::vector<std::string> figures = FiguresOf(window_, whole);
  if (!part_values_) return texts::Text(Language(), texts::Key::kFlatLengthFigures, figures);
  std::vector<std::string> part = FiguresOf(Fields(), whole);
  part.insert(part.end(), figures.begin(), figures.end());
  return texts::Text(Language(), texts::Key::kFlatLengthPartFigures, part);
}

std::string FlatLengthDialogModel::FiguresLine() const { return FiguresText(false); }

std::string FlatLengthDialogModel::FiguresName() const { return FiguresText(true); }

std::string FlatLengthDialogModel::DeductionText(std::size_t bend) const {
  if (!Worked()) return {};
  const std::string text = "DeltaL " + sheet_.part->deduction_texts.at(bend) + " mm";
  return sheet_.part->Measured(bend)
             ? text + " " + texts::Text(Language(), texts::Key::kFlatLengthMeasured)
             : text;
}

std::string FlatLengthDialogModel::DeductionName(std::size_t bend) const {
  // Where DeductionText leaves the place empty, the name says in words that there is no result.
  const std::string figure = Worked() ? sheet_.part->deduction_texts.at(bend) + " mm"
                                      : texts::Text(Language(), texts::Key::kFlatLengthNoResult);
  const std::string text = texts::Text(Language(), texts::Key::kFlatLengthDeductionName,
                                       {std::to_string(bend + 1), figure});
  return Worked() && sheet_.part->Measured(bend)
             ? text + ", " + texts::Text(Language(), texts::Key::kFlatLengthMeasured)
             : text;
}

std::string FlatLengthDialogModel::WidestDeduction() const {
  const std::string widest(FlatLengthLayout::kWidestDeduction);
  // Makes room for the word DeductionText adds after a measured bend's figure.
  return sheet_.sources_said
             ? widest + " " + texts::Text(Language(), texts::Key::kFlatLengthMeasured)
             : widest;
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
  // Without a quoted part there is nothing to shorten, and the message stands as it is.
  if (failure.quoted_length == 0) return failure;
  const std::string_view all(failure.text);
  const std::string quoted =
      CutInItsMiddle(all.substr(failure.quoted_begin, failure.quoted_length), kQuotedShown);
  // Only the quoted text is cut, so its beginning stays put, but its length must be taken again.
  // It counts bytes, not characters: the ellipsis alone takes three in UTF-8.
  return {std::string(all.substr(0, failure.quoted_begin)) + quoted +
              std::string(all.substr(failure.quoted_begin + failure.quoted_length)),
          failure.quoted_begin, quoted.size()};
}

std::string FlatLengthDialogModel::ProfileDescription(std::string_view profile_failure) const {
  // A failure to draw the profile comes before all else, then the lack of a result; only a worked
  // part is described.
  if (!profile_failure.empty()) return std::string(profile_failure);
  const texts::Language language = Language();
  if (!Worked()) return texts::Text(language, texts::Key::kFlatLengthNoProfile);
  std::vector<std::string> dimensions;
  std::vector<std::string> bends;
  const FlatLength& part = *sheet_.part;
  for (std::size_t i = 0; i < part.dimensions.size(); ++i) {
    dimensions.push_back(sheet_.Written(part.dimensions[i]));
    // The last flange has no bend after it, so the bends' list ends one short of the dimensions'.
    if (i < part.angles.size()) {
      // The directions come from the rows kept in the sheet, as the angles do from its part, so
      // both belong to the same working out.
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
