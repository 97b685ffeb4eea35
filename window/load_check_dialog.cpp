/*
 * Holds the dialog's state and keeps its check in step with the user's choices. Each choice or
 * typed Rm changes inputs_ and calls Refresh, which works the check out again from the window's
 * boxes and leaves either a result in check_ or a message in error_. The methods that give lines,
 * figures, notes and the copied text only lay out that last outcome. A change in the window's
 * boxes is not noticed here: it needs a call to Refresh from outside.
 */
#include "window/load_check_dialog.h"

#include "texts/catalogue.h"

#include <utility>

#include "calc/errors.h"
#include "calc/materials.h"
#include "window/application.h"
#include "window/load_check_text.h"
#include "window/shop_file.h"

namespace cintrelle {

namespace {

// The extra first entry shifts the rows by one, and Chosen shifts them back: the two must change
// together. A row's first cell is taken as its name, so no row may be empty.
std::vector<std::string> Names(std::string_view first, const std::vector<ShopRow>& rows) {
  std::vector<std::string> names = {std::string(first)};
  for (const ShopRow& row : rows) names.push_back(row.front());
  return names;
}

// An empty path means there is no folder for a shop file, so no load is tried.
ShopFile ReadShop(const std::filesystem::path& path) {
  ShopFile file(path);
  if (!path.empty()) file.Load();
  return file;
}

}  // namespace

// The designated initialisers must follow the order of the fields in LoadCheckWords or this does
// not compile. A field left out would be an empty text.
LoadCheckWords LoadCheckWordsIn(texts::Language language) {
  const auto text = [language](texts::Key key) { return texts::Text(language, key); };
  using texts::Key;
  return {.load_check_title = text(Key::kLoadCheckTitle),
          .load_check_description = text(Key::kLoadCheckDescription),
          .press_caption = text(Key::kLoadCheckPressCaption),
          .die_caption = text(Key::kLoadCheckDieCaption),
          .punch_caption = text(Key::kLoadCheckPunchCaption),
          .check_material_caption = text(Key::kLoadCheckCheckMaterialCaption),
          .rm_caption = text(Key::kLoadCheckRmCaption),
          .press_name = text(Key::kLoadCheckPressName),
          .press_hint = text(Key::kLoadCheckPressHint),
          .die_name = text(Key::kLoadCheckDieName),
          .die_hint = text(Key::kLoadCheckDieHint),
          .punch_name = text(Key::kLoadCheckPunchName),
          .punch_hint = text(Key::kLoadCheckPunchHint),
          .check_material_name = text(Key::kLoadCheckCheckMaterialName),
          .check_material_hint = text(Key::kLoadCheckCheckMaterialHint),
          .rm_name = text(Key::kLoadCheckRmName),
          .rm_hint = text(Key::kLoadCheckRmHint),
          .copy_label = text(Key::kLoadCheckCopyLabel),
          .copy_check_hint = text(Key::kLoadCheckCopyCheckHint),
          .close_check_label = text(Key::kLoadCheckCloseCheckLabel),
          .suitable_dies_caption = text(Key::kLoadCheckSuitableDiesCaption),
          .notes_name = text(Key::kLoadCheckNotesName)};
}

// The shared ending starts with its own space and colon, as it is joined to either beginning.
std::string NoShopFileText(const std::filesystem::path& file) {
  const std::string checked =
      " : la presse et les outils sont inconnus, la force sur Rm est "
      "calculée ; « Atelier… » les définit.";
  if (file.empty()) return "Aucun dossier pour l'atelier" + checked;
  return "Aucun atelier (« " + ShownPath(file) + " » n'existe pas)" + checked;
}

std::string UnreadableShopText(const std::string& problem) {
  // The file's reason starts a sentence here.
  std::string text = problem;
  // Only a to z are raised, 32 being the distance between the cases in ASCII: "plus de place"
  // becomes "Plus de place". An accented first letter is outside that range and stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text + ". La presse et les outils sont inconnus, la force sur Rm est calculée.";
}

// The window is kept by reference and must outlive the dialog. The shop is the dialog's own, so
// later edits elsewhere do not reach it.
LoadCheckDialog::LoadCheckDialog(const WindowFields& window, const NumberFormat& format, Shop shop,
                                 std::string shop_problem)
    : window_(window),
      format_(format),
      shop_(std::move(shop)),
      shop_problem_(std::move(shop_problem)) {
  // Reads the member, since the parameter has been moved from.
  if (!shop_problem_.empty()) shop_note_ = UnreadableShopText(shop_problem_);
  Refresh();
}

LoadCheckDialog::LoadCheckDialog(const WindowFields& window, const NumberFormat& format,
                                 const std::filesystem::path& shop_file)
    : window_(window), format_(format) {
  const ShopFile file = ReadShop(shop_file);
  // When the file could not be read, shop_ stays empty and the check still runs with what is
  // typed. A file that does not exist is no problem to report, only a note.
  if (file.ReadOnly()) {
    shop_problem_ = file.Problem();
    shop_note_ = UnreadableShopText(shop_problem_);
  } else {
    shop_ = file.Content();
    if (!file.Exists()) shop_note_ = NoShopFileText(shop_file);
  }
  // Comes last because it works from shop_.
  Refresh();
}

std::vector<std::string> LoadCheckDialog::PressChoices() const {
  return Names(kNoToolChoice, shop_.Rows(ShopTable::kPresses));
}

std::vector<std::string> LoadCheckDialog::DieChoices() const {
  return Names(kDieOfTheWindowChoice, shop_.Rows(ShopTable::kDies));
}

std::vector<std::string> LoadCheckDialog::PunchChoices() const {
  return Names(kNoToolChoice, shop_.Rows(ShopTable::kPunches));
}

// A designation in both tables is listed twice, and either entry gives the cited table's values,
// as the check looks there first.
std::vector<std::string> LoadCheckDialog::MaterialChoices() const {
  std::vector<std::string> names = {std::string(kNoMaterialChoice)};
  for (const Material& material : kMaterials) names.emplace_back(material.designation);
  for (const ShopRow& row : shop_.Rows(ShopTable::kShopMaterials)) names.push_back(row.front());
  return names;
}

// With three rows, choice 1 is rows[0] and 3 is rows[2]; 0 and 4 give an empty name, which the
// check takes as none chosen.
std::string LoadCheckDialog::Chosen(const std::vector<ShopRow>& rows, std::size_t choice) {
  if (choice == 0 || choice > rows.size()) return {};
  return rows[choice - 1].front();
}

void LoadCheckDialog::ChoosePress(std::size_t choice) {
  inputs_.press = Chosen(shop_.Rows(ShopTable::kPresses), choice);
  Refresh();
}

// The first choice leaves the name empty, so each Refresh looks again for the shop's die of the
// window's V.
void LoadCheckDialog::ChooseDie(std::size_t choice) {
  inputs_.die = Chosen(shop_.Rows(ShopTable::kDies), choice);
  Refresh();
}

void LoadCheckDialog::ChoosePunch(std::size_t choice) {
  inputs_.punch = Chosen(shop_.Rows(ShopTable::kPunches), choice);
  Refresh();
}

void LoadCheckDialog::ChooseMaterial(std::size_t choice) {
  const std::vector<std::string> names = MaterialChoices();
  // `names` already includes the first entry, so the position is used without the shift Chosen
  // makes, and its size is itself out of range.
  inputs_.material = choice == 0 || choice >= names.size() ? std::string() : names[choice];
  Refresh();
}

// Kept as typed, even when it does not read: Refresh then gives the message. The material chosen
// is untouched and counts again once the text is emptied.
void LoadCheckDialog::TypeRm(std::string text) {
  inputs_.rm = std::move(text);
  Refresh();
}

void LoadCheckDialog::Refresh() {
  // Both are cleared before the work, so a failure cannot leave old figures beside its message,
  // nor a success an old message.
  check_.reset();
  error_ = {};
  try {
    check_ = WorkOutLoadCheck(window_, shop_, inputs_, format_);
  } catch (const Exception& e) {
    // The position and length of the quoted text go with the message, as they are lost once only
    // the text is kept.
    error_ = {ErrorBoxText(e.Message()), e.QuotedBegin(), e.QuotedLength()};
  }
}

std::vector<LoadCheckDialog::Line> LoadCheckDialog::Lines() const {
  std::vector<Line> lines;
  if (!check_) return lines;
  // The order is fixed: press, length, die, punch.
  for (const CheckLine* line :
       {&check_->press_check, &check_->length_check, &check_->die_check, &check_->punch_check}) {
    const std::string state(StateText(line->state));
    lines.push_back(
        {state, StateColor(line->state), line->sentence, line->sentence + " : " + state});
  }
  return lines;
}

LoadCheckDialog::Line LoadCheckDialog::Verdict() const {
  // On failure this line carries the message, with no state, while Lines and FigureRows are empty.
  if (!check_) return {{}, kGray, error_.text, error_.text};
  const std::string state(StateText(check_->verdict));
  return {state, StateColor(check_->verdict), std::string(kVerdictCaption),
          std::string(kVerdictCaption) + " : " + state};
}

std::vector<ResultsRow> LoadCheckDialog::FigureRows() const {
  if (!check_) return {};
  std::vector<ResultsRow> rows = LoadCheckRows(*check_);
  // Keeps only the leading rows, so LoadCheckRows must put the figures first and
  // kLoadCheckFigureRows must match their number.
  rows.resize(kLoadCheckFigureRows);
  return rows;
}

std::vector<std::string> LoadCheckDialog::Notes() const {
  return check_ ? check_->notes : std::vector<std::string>{};
}

std::string LoadCheckDialog::SuitableDies() const {
  if (!check_) return {};
  const std::vector<ResultsRow> rows = LoadCheckRows(*check_);
  // Relies on LoadCheckRows ending with the row of suitable dies, its text in the second cell.
  return rows.back()[1];
}

std::string LoadCheckDialog::CopyText() const {
  // The message ends with a newline, so that it is copied as a whole line.
  if (!check_) return error_.text + '\n';
  return LoadCheckText(*check_);
}

}  // namespace cintrelle
