// --help, whole: the table it is built from (cli/command_table.h) must give
// it exactly as it reads; and the manual page and the README list what the
// table lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "cli/flat_length_keys.h"
#include "cli/help_text.h"
#include "cli/output_keys.h"
#include "tests/support/row_name.h"
#include "texts/catalogue.h"

namespace cintrelle {
namespace {

// Holds the program's French help text to a fixed copy, byte for byte, then measures two documents
// of the source tree against the command tables. The helpers read a document, split it into lines
// and pick out its synopses, which OptionNames and FormsOptions reduce to the option names of each
// form. DocumentTest puts the tables' own synopses through the same reduction, so layout, brackets
// and value names do not count. The last test goes back to the manual page's raw roff, because
// there the markup itself is checked.
constexpr std::string_view kHelp =
    R"(Calculateur de pliage : pliage en l'air de la tôle sur presse plieuse.

Usage :
  projet_cintrelle                  ouvre la fenêtre du calculateur
  projet_cintrelle calcul [OPTIONS] une pièce, comme la fenêtre la calcule
  projet_cintrelle calcul --lot FICHIER|- [--format csv|json]
                                    une pièce par ligne d'un fichier CSV
  projet_cintrelle developpe --cotes C1,C2... [--angles A1...] [OPTIONS]
                                    le développé d'une pièce de plusieurs plis
  projet_cintrelle developpe --piece FICHIER [OPTIONS]
                                    le développé d'une pièce enregistrée
  projet_cintrelle developpe --etalonner [OPTIONS]
                                    un DeltaL mesuré sur une pièce d'essai
  projet_cintrelle developpe --lot FICHIER|- [--format csv|json]
                                    un développé par ligne d'un fichier CSV
  projet_cintrelle abaque [OPTIONS] --format csv|pdf [-o FICHIER]
                                    l'abaque de pliage (20 épaisseurs x 20 vés)
  projet_cintrelle materiaux [--format texte|csv|json]
                                    la table des matériaux et leurs sources
  projet_cintrelle verifier [OPTIONS]
                                    une pièce contrôlée : presse, matrice, poinçon
  projet_cintrelle verifier --lot FICHIER|- [--format csv|json]
                                    une pièce contrôlée par ligne d'un CSV
  projet_cintrelle atelier [OPTIONS]
                                    l'atelier : ses tables, leur import et export
  projet_cintrelle --help | --version

Options de calcul (le texte est saisi dans la case tel quel, les nombres
s'écrivent avec un point ; une case non donnée garde son texte de départ) :
  --epaisseur T     épaisseur de la tôle, mm
  --angle T         angle du pli, degrés
  --longueur T      longueur pliée, mm
  --re T            limite élastique Re, N/mm²
  --allongement T   allongement A, %
  --materiau NOM    le Re et l'A% d'un matériau (un --re ou --allongement
                    donné l'emporte)
  --ve T            vé choisi, mm ; un vé de la table donne son rayon
  --rayon T         rayon intérieur, pour un vé hors de la table (un vé de
                    la table impose le sien, ce que la sortie d'erreur dit)
  --format F        texte (par défaut), csv ou json
  --lot FICHIER     fichier CSV (« - » : l'entrée standard) dont l'en-tête
                    nomme des colonnes parmi epaisseur, angle, longueur, re,
                    allongement, ve, rayon et materiau ; une cellule vide
                    garde le texte de départ, une ligne de cellules vides
                    n'est pas une pièce ; les autres colonnes sont recopiées
                    après les entrées ; sortie csv (par défaut) ou json, une
                    ligne par pièce, dans l'ordre

Le développé (longueur à plat du flan) : la somme des cotes extérieures et
du DeltaL de chaque pli (celui que la fenêtre montre pour le vé, l'épaisseur
et le rayon) ; chaque DeltaL et le total sont tronqués au dixième.
  --cotes C1,C2...  cotes extérieures des ailes, mm, séparées par des
                    virgules
                    (au sommet fictif d'un pli de 90° ou plus, à la tangente
                    de la face extérieure d'un pli aigu)
  --angles A1,...   angles des plis, degrés, un de moins que de cotes (90 :
                    pli d'équerre, 180 : pas de pli)
  --sens S1,...     sens des plis, un par pli : h vers le haut (par défaut),
                    b vers le bas ; pour la pièce et le DXF, la somme n'en
                    dépend pas
  --reference REF   la référence de la pièce, que --format piece et dxf
                    écrivent
  --atelier FICHIER le fichier de l'atelier (par défaut
                    ~/.config/calculateur-pliage/atelier.json)
  --piece FICHIER   une pièce enregistrée par --format piece ; les options
                    données à côté l'emportent sur ses valeurs
  --etalonner       mesure le DeltaL d'un pli, son --flan moins ses deux
                    --cotes extérieures mesurées, sur une pièce d'essai
                    pliée à --angles sur --epaisseur et --ve dans
                    --materiau. L'atelier (créé au besoin) le garde pour ce
                    matériau, cette épaisseur, ce vé et cet angle
  --flan B          la longueur du flan de la pièce d'essai, mm
  --remplacer       remplace le DeltaL mesuré que l'atelier a déjà pour les
                    mêmes outils
  --epaisseur, --ve, --rayon, --materiau comme pour calcul ; --format texte
  (par défaut), csv, json, piece ou dxf : piece écrit la pièce en JSON, que
  --piece relit, et dxf son flan pour la découpe (R12, en mm), large de
  --longueur T, la longueur pliée comme pour calcul ; -o FICHIER (par défaut
  la sortie standard), remplacé seulement par un résultat calculé et écrit en
  entier. --lot FICHIER : colonnes parmi epaisseur, ve, rayon, materiau,
  cotes (requise), angles et sens, une liste par cellule entre guillemets
  ("50,100,50").
  Exemple : developpe --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90
  donne -4 pour chaque pli (vé 16 : rayon 2.6) et un développé de 191.9 mm.
  Clés : epaisseur ve rayon materiau cotes angles deltal developpe erreur
  (deltal : une cellule « -4,-4 » en csv, un tableau ["-4","-4"] en json).
  Avec un atelier qui a des DeltaL mesurés (table deltal_mesures), un pli du
  --materiau (de la table ou de l'atelier), de l'épaisseur, du vé et de
  l'angle d'une de ses lignes prend ce DeltaL et les autres celui de la
  fenêtre. La clé deltal_source suit alors deltal : mesure ou calcul pour
  chaque pli. Sans DeltaL mesuré, les clés restent celles-ci.

Options d'abaque : --re, --allongement, --materiau, --angle, --longueur comme
pour calcul ; --format csv ou pdf ; -o FICHIER (par défaut la sortie standard),
remplacé seulement par un abaque calculé et écrit en entier.
  --force re|rm     la force de chaque case : re (par défaut) la règle de la
                    fenêtre, rm celle de la résistance à la traction (--rm,
                    ou celle du matériau)

Contrôle de charge (verifier) : la force retenue est la plus grande de celle de
la fenêtre et de F = 1.42 x Rm x e² x L / V (en tonnes), contrôlée contre la
presse, sa longueur utile, la matrice et le poinçon ; options de calcul, et :
  --rm R            résistance à la traction Rm, N/mm² (l'emporte sur celle
                    d'un matériau, la borne haute de sa plage)
  --presse NOM      une presse de l'atelier
  --matrice NOM     une matrice de l'atelier (sans elle : celle du vé
                    choisi)
  --poincon NOM     un poinçon de l'atelier
  --capacite T      capacité de la presse, t
  --longueur-utile MM
                    longueur utile de la presse, mm
  --marge P         marge de la presse, % (20 par défaut)
  --charge-matrice T
                    charge admissible de la matrice, t/m
  --angle-matrice A angle de la matrice, degrés
  --charge-poincon T
                    charge admissible du poinçon, t/m
  --angle-poincon A angle du poinçon, degrés
  --atelier FICHIER le fichier de l'atelier (par défaut
                    ~/.config/calculateur-pliage/atelier.json)
  Une quantité donnée l'emporte sur celle de l'outil nommé ; sans --matrice,
  la matrice de l'atelier du vé choisi. États : ok, attention, depasse,
  inconnu. --lot FICHIER : colonnes parmi epaisseur, angle, longueur, re,
  allongement, ve, rayon, materiau, rm, presse, matrice, poincon, capacite,
  longueur_utile, marge, charge_matrice, angle_matrice, charge_poincon et
  angle_poincon.
  Clés, après celles de calcul : rm force_rm force_retenue charge_metre
  presse capacite marge longueur_utile etat_presse etat_longueur matrice
  charge_matrice angle_matrice etat_matrice poincon charge_poincon
  angle_poincon etat_poincon verdict notes

L'atelier (atelier) : presses, matrices, poinçons, matériaux, DeltaL mesurés.
  --atelier FICHIER le fichier de l'atelier (par défaut
                    ~/.config/calculateur-pliage/atelier.json)
  --table NOM       une table de l'atelier : presses, matrices, poincons,
                    materiaux ou deltal_mesures (les DeltaL mesurés)
  --importer FICHIER
                    remplace la table par celle d'un fichier CSV (« - » :
                    l'entrée standard)
  --exporter FICHIER
                    écrit la table en CSV (« - » : la sortie standard)
  --separateur ,|;  le séparateur des cellules du CSV écrit : « , » (par
                    défaut, les nombres avec « . ») ou « ; » (les nombres
                    avec « , », comme un tableur en français) ;
                    un CSV lu prend celui de sa ligne d'en-tête

Clés des résultats (csv et json, dans cet ordre) :
  epaisseur angle longueur re allongement ve rayon ves_recommandes force
  force_rouge bord_mini delta_l profondeur correction deformation
  deformation_rouge reduction erreur

Statut de sortie : 0 tout est calculé ; 1 un calcul a échoué (le message
d'erreur de la fenêtre sur la sortie d'erreur, ou dans la colonne erreur du
lot), une sortie n'a pas pu être écrite ou le lot lu jusqu'au bout ; 2 ligne
de commande ou en-tête de lot incorrects, fichier impossible à ouvrir ou à
lire ; 3 (verifier) un contrôle est dépassé.

Voir aussi : man projet_cintrelle
)";

// Whole strings are compared, so one blank or line break out of place fails. The raw string opens
// right after its parenthesis and ends with a line break, and both count. A change of wording in
// the tables has to be made in kHelp too.
TEST(HelpTest, ReadsAsItAlwaysHas) { EXPECT_EQ(cli::HelpText(), kHelp); }

// Gives the content of a file named from the root of the source tree. The root comes from
// __FILE__, two folders above tests/cli, so the sources must still be where they were compiled. A
// file that does not open is reported by a non-fatal check and gives an empty string, with which
// the caller goes on.
std::string SourceFile(const std::string& name) {
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path() / ".." / "..";
  std::ifstream file(root / name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Splits at line breaks and drops them. An empty line in the middle is kept, as ReadmeSynopses
// needs it to find the end of its block, but a final line break adds none: "a\n\nb\n" gives "a",
// "" and "b".
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    // Without the clamp to size(), a last line with no line break would set end to npos, end + 1
    // would wrap to 0 and the loop would never finish.
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    lines.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

// A roff line as man shows it, roughly: "\-" a dash; .B joins its words with
// blanks, .BR and its kin glue theirs together.
std::string RoffText(std::string line) {
  // Only the backslash is erased, so the dash stays. Each pass shortens the line by one character,
  // so the loop ends.
  for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.erase(at, 1);
  for (const std::string_view macro : {".BR ", ".RB ", ".IR ", ".BI ", ".B "}) {
    if (!line.starts_with(macro)) continue;
    // Each macro includes its trailing blank, so ".B " has three characters and the two-font
    // macros four. Glued words lose the blanks between them but keep those within quotes, and the
    // quotes are dropped: the line .BI \-\-ve " T" gives --ve T.
    const bool glued = macro.size() == 4;
    std::string text;
    bool quoted = false;
    for (const char c : line.substr(macro.size())) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c != ' ' || quoted || !glued) {
        text += c;
      }
    }
    return text;
  }
  return line;
}

// The words of a text that name an option: "--epaisseur", "-o".
std::vector<std::string> OptionNames(std::string_view text) {
  std::vector<std::string> names;
  // Each round takes a run of dashes and the letters a to z after it. Another character ends the
  // name, so "--longueur-utile" counts as "--longueur", in both of the texts compared. A lone "-"
  // or a figure such as "-4" has no letter and gives nothing.
  for (std::size_t at = 0; (at = text.find('-', at)) != std::string_view::npos;) {
    std::size_t end = at;
    while (end < text.size() && text[end] == '-') ++end;
    const std::size_t dashes = end - at;
    while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') ++end;
    // An option opens a word or follows the bracket of an optional part. The inner dash of
    // "--longueur-utile" follows a letter, so "-utile" is not taken for an option of its own.
    const bool word_start =
        at == 0 || text[at - 1] == ' ' || text[at - 1] == '[' || text[at - 1] == '\n';
    if (word_start && dashes <= 2 && end > at + dashes) {
      names.emplace_back(text.substr(at, end - at));
    }
    at = end;
  }
  return names;
}

// The options of each of a command's forms, in their order, as its synopsis
// gives them.
std::vector<std::vector<std::string>> FormsOptions(std::string_view synopsis,
                                                   std::string_view command) {
  // A form runs from one "projet_cintrelle" to the next, or to the end of the text. A form without
  // options still adds an empty list, so a missing or extra form shows in the comparison.
  std::vector<std::vector<std::string>> forms;
  // The blank after the command keeps it from matching a longer name that begins the same way;
  // alone covers a command that ends the text.
  const std::string start = "projet_cintrelle " + std::string(command) + ' ';
  const std::string alone = "projet_cintrelle " + std::string(command);
  for (std::size_t at = 0; (at = synopsis.find("projet_cintrelle", at)) != std::string::npos;) {
    const std::size_t next = synopsis.find("projet_cintrelle", at + 1);
    const std::string_view form = synopsis.substr(at, next - at);
    if (form.starts_with(start) || form == alone) forms.push_back(OptionNames(form));
    at = next == std::string_view::npos ? synopsis.size() : next;
  }
  return forms;
}

// Takes a container whose elements convert to std::string_view, so key arrays, spans of views and
// vectors of strings share it. An empty list gives an empty string.
std::string Joined(const auto& words, std::string_view separator) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text += separator;
    text += word;
  }
  return text;
}

// The manual page, as text: its synopsis, and the rest.
struct ManualPage {
  std::string synopsis;
  std::string text;
};

// Turns the roff source into plain text in one pass. part points to the member being filled: text
// at first, then whichever one the latest .SH line selects, so the synopsis ends at the next
// heading.
ManualPage ReadManualPage() {
  ManualPage page;
  std::string* part = &page.text;
  for (const std::string& line : Lines(SourceFile("packaging/projet_cintrelle.1"))) {
    if (line.starts_with(".SH")) part = line == ".SH SYNOPSIS" ? &page.synopsis : &page.text;
    // Requests outside the .B, .R and .I families leave a line break in place of their text. The
    // words on either side stay apart, which OptionNames needs to see where an option starts. A
    // heading's break goes to the new section, as part has already changed.
    if (line.starts_with(".") && !line.starts_with(".B") && !line.starts_with(".R") &&
        !line.starts_with(".I")) {
      *part += '\n';
      continue;
    }
    *part += RoffText(line) + ' ';
  }
  return page;
}

// The README's block of synopses, its lines joined.
std::string ReadmeSynopses() {
  // The block opens at the first line indented by four blanks that names the program and holds
  // "calcul". From there each line is kept until the first empty one; empty lines above the block
  // are passed over. Without such a line the result is empty.
  std::string block;
  bool inside = false;
  for (const std::string& line : Lines(SourceFile("README.md"))) {
    if (line.starts_with("    projet_cintrelle ") && line.find("calcul") != std::string::npos) {
      inside = true;
    }
    if (inside && line.empty()) break;
    if (inside) block += line + '\n';
  }
  return block;
}

// Blanks and line breaks as single blanks.
std::string Flowing(std::string_view text) {
  // Lets a list that a document wraps over two lines be found as one string: "ve\n  rayon" becomes
  // "ve rayon". Blanks at the start vanish, and at most one is left at the end.
  std::string flowing;
  for (const char c : text) {
    const char blank = c == '\n' ? ' ' : c;
    if (blank == ' ' && (flowing.empty() || flowing.back() == ' ')) continue;
    flowing += blank;
  }
  return flowing;
}

std::string FrenchList(std::span<const std::string> items) {
  return texts::ListText(texts::Language::kFrench, texts::ListKind::kAnd, items);
}

// For the README, text is the whole file, synopses included; for the manual page it leaves the
// synopsis out.
struct Document {
  const char* name;
  std::string synopses;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Document;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const Document& d, std::ostream* os) { *os << d.name; }

class DocumentTest : public ::testing::TestWithParam<Document> {};

// Both sides pass through FormsOptions, then must agree in the number of forms and in the options
// and their order. The check is not fatal, so one run names each command that differs.
TEST_P(DocumentTest, GivesEachCommandTheTablesOptions) {
  for (const cli::CommandEntry& command : cli::Commands()) {
    EXPECT_EQ(FormsOptions(GetParam().synopses, command.name),
              FormsOptions(cli::Synopsis(command), command.name))
        << command.name;
  }
}

// Looks for four lists: the keys of a calculation, those of a flat length, and the input columns
// of each. Keys are joined by blanks in both documents; columns are joined by blanks in the README
// but form a French phrase in the manual page. A name added to one of these arrays fails here
// until both documents follow.
TEST_P(DocumentTest, ListsTheKeysAndColumnsInTheirOrder) {
  const std::string text = Flowing(GetParam().text);
  std::vector<std::string> part_columns(cli::kInputNames.begin(), cli::kInputNames.end());
  part_columns.emplace_back(cli::kMaterialKey);
  const std::span<const std::string_view> flat_length_inputs(cli::kFlatLengthKeyNames.data(),
                                                             cli::kFlatLengthInputKeys);
  const bool readme = GetParam().name == std::string_view("README");
  for (const std::string& list :
       {Joined(cli::kOutputKeyNames, " "), Joined(cli::kFlatLengthKeyNames, " "),
        readme ? Joined(part_columns, " ") : FrenchList(part_columns),
        readme ? Joined(flat_length_inputs, " ")
               : FrenchList(std::vector<std::string>(flat_length_inputs.begin(),
                                                     flat_length_inputs.end()))}) {
    // The README sets each list between backquotes, which are part of what is searched, so a
    // longer list that merely contains this one does not pass for it. The manual page is searched
    // for the bare text.
    EXPECT_NE(text.find(readme ? '`' + list + '`' : list), std::string::npos) << list;
  }
}

Document ManualPageDocument() {
  ManualPage page = ReadManualPage();
  return {"ManualPage", page.synopsis, page.text};
}

// The parameters are computed when the tests are registered, so both documents are read before the
// first test runs.
INSTANTIATE_TEST_SUITE_P(Documents, DocumentTest,
                         ::testing::Values(ManualPageDocument(),
                                           Document{"README", ReadmeSynopses(),
                                                    SourceFile("README.md")}),
                         testing_support::RowName());

// Works on the raw page, without RoffText, since each option must have an entry with the right
// markup: a flag alone in bold under .TP, an option with a value in a .BI line.
TEST(ManualPageTest, DescribesEveryOption) {
  const std::string page = SourceFile("packaging/projet_cintrelle.1");
  for (const cli::OptionEntry& option : cli::Options()) {
    std::string escaped;
    // The page's source writes each dash of a name as \-, so "--ve" is searched for as "\-\-ve".
    for (const char c : option.Name()) escaped += c == '-' ? "\\-" : std::string(1, c);
    // A flag has no value to set in italics.
    const std::string entry =
        option.flag ? "\n.TP\n.B " + escaped + "\n" : "\n.BI " + escaped + " \"";
    // The line break before the macro ties the entry to the start of a line. What follows the name
    // matters too: the blank and quote keep "--re" from being satisfied by the entry of
    // "--reference", and the line break after a flag does the same.
    EXPECT_NE(page.find(entry), std::string::npos) << option.Name();
  }
}

}  // namespace
}  // namespace cintrelle
