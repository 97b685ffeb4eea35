// The embedded background picture: its size and format, its regions, the
// bending diagram, the lettering, the plain gray under every control on the
// panel, the icons, and that the painting tool reproduces what is committed.

#include "resources/background_picture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "window/design.h"

namespace {

namespace design = cintrelle::design;
using cintrelle::kPictureHeight;
using cintrelle::kPictureWidth;

// Holds two embedded pictures to coordinates and colours written out here, then to a fresh run of
// the tool that paints them. The constants and helpers give the tests their boxes, colour checks
// and failure texts. initTestCase runs first and keeps both pictures as 32-bit copies; the later
// tests read these without changing them, so a failed load ends the run before a pixel is
// examined. A slot ending in _data fills a table, and the slot of the same name runs once for each
// row. The tests complete one another: regionsAreExact passes over the boxes of the lettering and
// the diagram, which narrower tests then examine.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGray = qRgb(128, 128, 128);
constexpr QRgb kLightGray = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
// isPalette compares whole QRgb values, alpha included. qRgb sets the alpha to 255, and so does
// pixel() on an RGB32 image, which is why a picture has to go through rgb32 before its pixels are
// matched with these.
constexpr QRgb kPalette[] = {kBlack, kGray, kLightGray, kWhite, kRed, kYellow, kBlue};

// A rectangle of picture pixels, both ends included.
struct Box {
  // With both ends included, a box is right - left + 1 wide: 536 to 798 makes 263 columns and 27
  // to 41 makes 15 rows. Loops over a box therefore run with <=, and a QRect built from it needs
  // its two corners, not a width and height.
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Takes in the three French words and the gaps between them. regionsAreExact skips the whole box,
// so it is titleStandsInItsWords that holds the gaps, columns 683 to 691 and 718 to 726, to plain
// gray.
constexpr Box kTitleBox{536, 27, 798, 41};
constexpr Box kLogoArea{0, 0, 210, 70};
constexpr Box kLogoLettering{43, 47, 207, 64};
// Each side is set by what reaches farthest in the pixel table: the flat sheet and the E at column
// 21, the P extensions at 205, the top of the F at row 129, the foot of the die at 273. Moving one
// of these means moving this box too.
constexpr Box kDiagram{21, 129, 205, 273};
constexpr Box kTitleWords[] = {{536, 27, 682, 41}, {692, 27, 717, 41}, {727, 27, 798, 41}};
// "BENDING CALCULATOR", ending where the French title ends.
constexpr Box kEnglishTitleWords[] = {{566, 27, 652, 41}, {662, 27, 798, 41}};
// The panel's rows above the controls, where the title stands.
constexpr Box kTitleBand{211, 25, 805, 50};
// Stops at row 191 because the white Ri line starts at row 192 in column 118. One row more and
// that line would count as ink in the bottom row, even with letters that stop short.
constexpr Box kRiLetters{113, 182, 123, 191};
constexpr Box kPLetter{177, 176, 183, 185};
constexpr Box kVLetter{114, 256, 122, 265};
// Unlike the Ri, P and V boxes, this one is not in the list of places where colourStaysInItsPlace
// allows anti-aliasing grays. The E has to be drawn in hard pixels, or that test fails.
constexpr Box kELetter{21, 143, 26, 152};

bool inAny(std::initializer_list<Box> boxes, int x, int y) {
  for (const Box& box : boxes)
    if (box.Contains(x, y)) return true;
  return false;
}

bool isPalette(QRgb c) {
  for (const QRgb p : kPalette)
    if (c == p) return true;
  return false;
}

// Alpha plays no part here. Black, white and both named grays are neutral too, so isShade has to
// take them out again: 100,100,100 is a shade, but a blended pixel that lands on exactly
// 128,128,128 is not counted as one.
bool isNeutral(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

// A gray of anti-aliased lettering: neutral, but none of the named colours.
bool isShade(QRgb c) { return isNeutral(c) && !isPalette(c); }

QString name(QRgb c) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

QString rgba(QRgb c) {
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(qRed(c))
      .arg(qGreen(c))
      .arg(qBlue(c))
      .arg(qAlpha(c));
}

QString at(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

// A string_view need not end in a null character, so the length is passed along rather than
// searched for.
QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The icon sizes the build lists, and the file of one size under the icon folder.
QList<int> IconSizes() {
  QList<int> sizes;
  // The build setting has to be plain numbers between commas: toInt turns any other entry into 0,
  // which would then be looked up as a 0x0 icon.
  for (const QString& size : QStringLiteral(CINTRELLE_ICON_SIZES).split(',')) {
    sizes << size.toInt();
  }
  return sizes;
}

// The sizes the program embeds for its window.
QList<int> WindowIconSizes() {
  QList<int> sizes;
  for (const QString& size : QStringLiteral(CINTRELLE_WINDOW_ICON_SIZES).split(',')) {
    sizes << size.toInt();
  }
  return sizes;
}

// One arg() call fills both places, since it replaces every %1: 48 gives
// "/48x48/apps/cintrelle.png". The result starts with a slash, so it is appended to a folder that
// has none at its end.
QString IconFile(int size) { return QStringLiteral("/%1x%1/apps/cintrelle.png").arg(size); }

// The committed icons, installed in every size.
QString CommittedIconFolder() { return QStringLiteral(CINTRELLE_RESOURCES_DIR "/icons/hicolor"); }

// Brings every pixel to the form 0xffRRGGBB that the colour constants have. The palette is lost on
// the way, so a check of the stored format has to come before this call.
QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The colour each region of the table gives a pixel, for pixels outside the
// logo lettering, the title and the diagram, which are drawn over them.
QRgb regionColour(int x, int y) {
  // The rule, the band and the tab share no pixel with the panel: the first two end at column 210
  // where the panel starts at 211, and the tab starts at 806 in rows where the panel ends at 805.
  // The order of these tests therefore does not matter.
  if (x <= 210 && y >= 71 && y <= 75) return kRed;    // rule under the logo area
  if (x <= 210 && y >= 76 && y <= 117) return kGray;  // left band
  if (x >= 806 && y >= 56 && y <= 113) return kGray;  // right tab
  // The ends for rows 25 to 113; the branches below change them for the other rows. In row 114 the
  // tab is already over but the panel runs on to 808, so (808, 114) is gray and (809, 114) is
  // black.
  int left = 211, right = 805;                        // panel, row by row
  if (y == 24)
    right = 508;
  else if (y == 114)
    right = 808;
  else if (y >= 115 && y <= 296)
    right = 804;
  // The left edge steps in by one column at row 118 and by another at row 119: (212, 118) is gray,
  // (212, 119) is black.
  if (y == 118)
    left = 212;
  else if (y >= 119)
    left = 213;
  // The row range has to be tested as well, because left and right keep their starting values
  // outside the panel: without it (300, 23) would come out gray.
  const bool onPanel = y >= 24 && y <= 296 && x >= left && x <= right;
  return onPanel ? kGray : kBlack;
}

// Counts whatever differs from the ground, so the grays of anti-aliased edges count as ink and not
// only the full ink colour. Both ends are included, as in Box.
int columnInk(const QImage& image, int x, int top, int bottom, QRgb ground) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) count += image.pixel(x, y) != ground ? 1 : 0;
  return count;
}

int rowInk(const QImage& image, int y, int left, int right, QRgb ground) {
  int count = 0;
  for (int x = left; x <= right; ++x) count += image.pixel(x, y) != ground ? 1 : 0;
  return count;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A failed check returns from its
// slot at once, so the pixel loops report the first wrong pixel in reading order and leave the
// rest unseen.
class BackgroundPictureTest : public QObject {
  Q_OBJECT

 private:
  QImage picture_;
  QImage english_;  // its title in English

 private slots:
  void initTestCase() {
    const QImage image(fromView(cintrelle::kBackgroundPicturePath));
    QVERIFY2(!image.isNull(), "the background picture is not embedded");
    picture_ = rgb32(image);
    const QImage english(fromView(cintrelle::kEnglishBackgroundPicturePath));
    QVERIFY2(!english.isNull(), "the English background picture is not embedded");
    // Has to be asked of the image as loaded: the RGB32 copy made next no longer tells whether the
    // file had a palette.
    QCOMPARE(english.format(), QImage::Format_Indexed8);
    english_ = rgb32(english);
  }

  void isAnOpaquePalettePictureOfTheDesignSize() {
    QCOMPARE(picture_.width(), 846);
    QCOMPARE(picture_.height(), 321);
    QCOMPARE(kPictureWidth, 846);
    QCOMPARE(kPictureHeight, 321);

    QFile file(fromView(cintrelle::kBackgroundPicturePath));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 26 bytes reach just far enough: 8 of signature, 4 of chunk length, the name IHDR at 12,
    // width at 16, height at 20, bit depth at 24 and colour type at 25.
    const QByteArray head = file.read(26);
    QVERIFY(head.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(head.mid(12, 4), QByteArray("IHDR"));
    // A palette of 8 bits: one byte a pixel, as the program keeps it, and
    // every colour exact (the pixels are checked below).
    QCOMPARE(static_cast<int>(head.at(24)), 8);
    // Colour type 3 is PNG's palette type. The depth alone would not settle it, since 8-bit gray
    // and 8-bit RGB files have a depth of 8 too.
    QCOMPARE(static_cast<int>(head.at(25)), 3);
    const QImage decoded(fromView(cintrelle::kBackgroundPicturePath));
    QCOMPARE(decoded.format(), QImage::Format_Indexed8);
    // For an indexed image this depends on the colour table, so a single entry that is not fully
    // opaque would fail it.
    QVERIFY(!decoded.hasAlphaChannel());
  }

  void pixelHasItsColour_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");
    // The values are streamed in the order of the addColumn calls, and their types must match the
    // columns exactly. Taking the colour as QRgb in the parameter list settles its type for every
    // row.
    const auto row = [](const char* label, int x, int y, QRgb colour) {
      QTest::newRow(label) << x << y << colour;
    };

    // Ground and panel, on both sides of every edge.
    row("ground top-left corner", 0, 0, kBlack);
    row("ground top-right corner", 845, 0, kBlack);
    row("ground bottom-left corner", 0, 320, kBlack);
    row("ground bottom-right corner", 845, 320, kBlack);
    row("ground row 23 over the panel", 300, 23, kBlack);
    row("ground row 297 under the panel", 500, 297, kBlack);
    row("panel interior", 500, 200, kGray);
    row("panel row 24 first column", 211, 24, kGray);
    row("panel row 24 left of it", 210, 24, kBlack);
    // Row 24 is shorter than the rows under it: gray ends at 508 here, while (509, 25) just below
    // is gray again. The pair at 508 and 509 catches a shift of one pixel either way.
    row("panel row 24 last column", 508, 24, kGray);
    row("panel row 24 right of it", 509, 24, kBlack);
    row("panel row 25 under the short top row", 509, 25, kGray);
    row("panel top-right corner", 805, 25, kGray);
    row("ground right of the panel top", 806, 25, kBlack);
    row("panel right edge row 55", 805, 55, kGray);
    row("ground right of the panel row 55", 806, 55, kBlack);
    row("panel row 114 last column", 808, 114, kGray);
    row("panel row 114 right of it", 809, 114, kBlack);
    row("ground row 114 at the right edge", 845, 114, kBlack);
    row("panel row 115 last column", 804, 115, kGray);
    row("panel row 115 right of it", 805, 115, kBlack);
    row("panel bottom-right corner", 804, 296, kGray);
    row("ground right of the panel bottom", 805, 296, kBlack);
    row("panel bottom-left corner", 213, 296, kGray);
    row("ground left of the panel bottom", 212, 296, kBlack);
    row("panel row 117 first column", 211, 117, kGray);
    row("panel row 118 first column", 212, 118, kGray);
    row("ground row 118 left of the panel", 211, 118, kBlack);
    row("panel row 119 first column", 213, 119, kGray);
    row("ground row 119 left of the panel", 212, 119, kBlack);
    row("panel top-left corner", 211, 25, kGray);
    row("logo area left of the panel", 210, 25, kBlack);
    row("right tab top-left", 806, 56, kGray);
    row("right tab top-right", 845, 56, kGray);
    row("right tab bottom-left", 806, 113, kGray);
    row("right tab bottom-right", 845, 113, kGray);
    row("ground under the right tab", 830, 115, kBlack);
    row("left band top-left", 0, 76, kGray);
    row("left band top-right", 210, 76, kGray);
    row("left band bottom-left", 0, 117, kGray);
    row("left band bottom-right", 210, 117, kGray);
    row("ground under the left band", 0, 118, kBlack);
    // In rows 76 to 113 the left band, the panel and the right tab join into one gray strip,
    // columns 0 to 845. These two rows check its far end.
    row("band across the picture row 76 right end", 845, 76, kGray);
    row("band across the picture row 112 right end", 845, 112, kGray);
    row("red rule top-left", 0, 71, kRed);
    row("red rule top-right", 210, 71, kRed);
    row("red rule bottom-left", 0, 75, kRed);
    row("red rule bottom-right", 210, 75, kRed);
    row("logo area above the rule", 0, 70, kBlack);
    row("panel right of the rule", 211, 73, kGray);
    row("logo area left of the lettering", 42, 55, kBlack);
    row("logo area right of the lettering", 208, 55, kBlack);
    row("logo area above the lettering", 120, 46, kBlack);
    row("logo area under the lettering", 120, 65, kBlack);

    // Title: 2-pixel strokes, sharp where they run straight.
    row("title D stem left column", 692, 34, kBlack);
    row("title D stem right column", 693, 34, kBlack);
    row("title D counter", 694, 34, kGray);
    row("title E top bar upper row", 712, 27, kBlack);
    row("title E top bar lower row", 712, 28, kBlack);
    row("title E under its top bar", 712, 29, kGray);
    row("title above the letters", 600, 26, kGray);
    row("title under the letters", 600, 42, kGray);

    // Die and groove.
    row("die outline top-left", 45, 208, kWhite);
    row("die outline inner column", 47, 240, kWhite);
    row("die fill", 48, 240, kLightGray);
    row("die outline bottom", 100, 271, kWhite);
    row("die fill over the bottom outline", 100, 270, kLightGray);
    row("die outline bottom-right", 191, 273, kWhite);
    row("ground left of the die", 44, 240, kBlack);
    row("ground right of the die", 192, 240, kBlack);
    row("ground under the die", 118, 274, kBlack);
    // The groove narrows by one column a row on each side, about column 118. Its left end is 92 +
    // (y - 208): 92 at row 208, 104 at row 220, 118 at row 234. The right end mirrors it, 144,
    // 132, 118. Each face is five columns wide, 99 to 103 in row 220, so the two faces meet five
    // rows below the groove's bottom, at row 239.
    row("groove opening left end", 92, 208, kBlack);
    row("groove opening right end", 144, 208, kBlack);
    row("left face at the opening", 91, 208, kWhite);
    row("right face at the opening", 145, 208, kWhite);
    row("left face row 220 outer column", 99, 220, kWhite);
    row("die fill left of the left face", 98, 220, kLightGray);
    row("left face row 220 inner column", 103, 220, kWhite);
    row("groove row 220 left end", 104, 220, kBlack);
    row("groove row 220 right end", 132, 220, kBlack);
    row("right face row 220 inner column", 133, 220, kWhite);
    row("right face row 220 outer column", 137, 220, kWhite);
    row("die fill right of the right face", 138, 220, kLightGray);
    row("groove bottom", 118, 234, kBlack);
    row("left face beside the groove bottom", 117, 234, kWhite);
    row("right face beside the groove bottom", 119, 234, kWhite);
    row("faces meet", 118, 239, kWhite);
    row("die fill under the faces", 118, 240, kLightGray);
    row("die fill left of the meeting point", 117, 239, kLightGray);
    row("die fill right of the meeting point", 119, 239, kLightGray);

    // Punch.
    row("punch top-left corner", 89, 130, kWhite);
    row("punch top-right corner", 131, 130, kWhite);
    row("ground left of the punch", 88, 150, kBlack);
    row("ground right of the punch", 132, 150, kBlack);
    row("punch outline inner column", 91, 150, kWhite);
    row("punch fill", 92, 150, kLightGray);
    row("punch step corner", 131, 175, kWhite);
    row("ground over the punch step", 132, 174, kBlack);
    row("punch right corner", 146, 190, kWhite);
    row("ground right of the punch corner", 147, 190, kBlack);
    row("punch tip", 118, 218, kWhite);

    // Sheets.
    row("flat sheet top-left", 21, 200, kRed);
    row("flat sheet top-right", 162, 200, kRed);
    row("flat sheet bottom-left", 21, 207, kRed);
    row("flat sheet bottom-right", 162, 207, kRed);
    row("flat sheet fill top-left", 22, 201, kGray);
    row("flat sheet fill bottom-right", 161, 206, kGray);
    row("ground left of the flat sheet", 20, 203, kBlack);
    row("ground right of the flat sheet", 163, 203, kBlack);
    // Where the flat sheet crosses the punch its red edges must stay visible, so these points
    // depend on the order in which the two shapes are painted.
    row("flat sheet top edge over the punch", 110, 200, kRed);
    row("flat sheet bottom edge over the punch", 115, 207, kRed);
    row("bent sheet upper left corner", 45, 163, kRed);
    row("bent sheet lower left corner", 40, 167, kRed);
    row("bent sheet upper right corner", 149, 197, kRed);
    row("bent sheet lower right corner", 152, 200, kRed);
    row("bent sheet outer corner", 118, 224, kRed);
    row("bent sheet under the punch tip", 118, 219, kRed);
    row("bent sheet left arm", 60, 178, kRed);
    row("ground over the left arm", 60, 173, kBlack);
    row("groove under the outer corner", 118, 225, kBlack);

    // Force.
    row("force shaft top-left", 110, 132, kYellow);
    row("force shaft bottom-right", 121, 140, kYellow);
    row("force head base left end", 106, 141, kYellow);
    row("force head base right end", 125, 141, kYellow);
    row("force head point", 116, 153, kYellow);
    row("punch fill under the point", 116, 154, kLightGray);
    row("punch fill left of the shaft", 109, 135, kLightGray);
    row("punch fill right of the shaft", 122, 135, kLightGray);
    row("punch fill left of the head", 105, 141, kLightGray);
    row("punch fill right of the head", 126, 141, kLightGray);
    row("F top-left", 139, 129, kYellow);
    row("F top bar right end", 148, 129, kYellow);
    row("F foot left", 139, 142, kYellow);
    row("F foot right", 141, 142, kYellow);
    row("F middle bar right end", 146, 135, kYellow);
    row("ground right of the F middle bar", 147, 135, kBlack);
    row("ground right of the F foot", 142, 140, kBlack);
    row("ground left of the F", 138, 135, kBlack);

    // Angle lines.
    row("angle line left end", 91, 174, kBlue);
    row("angle line corner", 118, 200, kBlue);
    row("angle line right corner", 145, 173, kBlue);
    row("angle line end at the punch", 129, 157, kBlue);
    row("angle line right side", 131, 187, kBlue);
    row("angle line third side", 137, 165, kBlue);

    // Ri.
    row("Ri line top", 118, 192, kWhite);
    // The line runs from row 192 to row 217 and crosses the flat sheet, which fills rows 200 to
    // 207. White here means that the line is drawn over the sheet.
    row("Ri line through the flat sheet", 118, 204, kWhite);
    row("Ri line bottom", 118, 217, kWhite);
    row("Ri line over its arrowhead", 118, 208, kWhite);
    row("punch fill beside the Ri line", 117, 208, kLightGray);
    row("Ri arrowhead base left", 116, 209, kWhite);
    row("Ri arrowhead base right", 120, 209, kWhite);
    row("punch fill left of the Ri arrowhead", 115, 209, kLightGray);
    row("punch fill right of the Ri arrowhead", 121, 209, kLightGray);

    // P.
    row("P upper extension first column", 163, 200, kWhite);
    row("P upper extension last column", 205, 200, kWhite);
    row("ground past the P upper extension", 206, 200, kBlack);
    // The extension starts over the die, whose last column is 191, and goes on over black ground
    // to column 205. One point is taken on each side of that edge, so that a line cut off at the
    // die would be noticed.
    row("P lower extension over the die", 150, 218, kWhite);
    row("P lower extension past the die", 192, 218, kWhite);
    row("P lower extension last column", 205, 218, kWhite);
    row("ground past the P lower extension", 206, 218, kBlack);
    row("P dimension line top", 202, 193, kWhite);
    row("ground above the P dimension line", 202, 192, kBlack);
    row("P dimension line middle", 202, 210, kWhite);
    row("P dimension line bottom", 202, 226, kWhite);
    row("ground under the P dimension line", 202, 227, kBlack);
    row("P upper arrowhead base left", 199, 193, kWhite);
    row("P upper arrowhead base right", 205, 193, kWhite);
    row("ground left of the P upper arrowhead", 198, 193, kBlack);
    row("P upper arrowhead tip", 202, 199, kWhite);
    row("ground beside the P upper tip", 201, 199, kBlack);
    row("P lower arrowhead base left", 199, 226, kWhite);
    row("ground left of the P lower arrowhead", 198, 226, kBlack);
    row("P lower arrowhead tip", 202, 221, kWhite);
    row("ground beside the P lower tip", 201, 221, kBlack);
    row("ground beside the P line under the lower extension", 201, 219, kBlack);

    // V.
    row("V left extension top", 90, 211, kWhite);
    row("V left extension bottom", 90, 256, kWhite);
    row("die fill under the V left extension", 90, 257, kLightGray);
    row("V left extension middle", 90, 240, kWhite);
    row("V right extension middle", 146, 240, kWhite);
    row("V right extension bottom", 146, 257, kWhite);
    row("die fill under the V right extension", 146, 258, kLightGray);
    row("V dimension line middle", 118, 252, kWhite);
    row("die fill left of the V dimension", 89, 252, kLightGray);
    row("die fill right of the V dimension", 147, 252, kLightGray);
    row("V left arrowhead upper barb", 93, 250, kWhite);
    row("V left arrowhead lower barb", 95, 255, kWhite);
    row("V left arrowhead open inside", 93, 251, kLightGray);
    row("V right arrowhead upper barb", 143, 250, kWhite);
    row("V right arrowhead open inside", 143, 251, kLightGray);

    // E.
    row("E upper face line start", 45, 162, kWhite);
    row("E upper face line end", 32, 152, kWhite);
    row("E lower face line start", 39, 166, kWhite);
    row("E lower face line end", 26, 156, kWhite);
    row("E dimension line lower end", 27, 163, kWhite);
    row("E dimension line upper end", 40, 150, kWhite);
    row("E letter stem", 21, 148, kWhite);
    row("E letter top bar end", 26, 143, kWhite);
    row("E letter bottom bar end", 26, 152, kWhite);
  }

  void pixelHasItsColour() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    // The names are compared rather than the numbers, so that a failure prints both colours as
    // red, green and blue.
    QCOMPARE(name(picture_.pixel(x, y)), name(colour));
  }

  void regionsAreExact() {
    // Outside what is drawn over the regions, every pixel is exactly the
    // colour of its region.
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        // These three boxes hold drawing that regionColour knows nothing of. The boxes only need
        // to be large enough: a stray pixel outside them is caught here, one inside them is left
        // to the other tests.
        if (inAny({kLogoLettering, kTitleBox, kDiagram}, x, y)) continue;
        const QRgb actual = picture_.pixel(x, y);
        if (actual != regionColour(x, y))
          QFAIL(qPrintable("at " + at(x, y) + ": " + name(actual) + " instead of " +
                           name(regionColour(x, y))));
      }
    }
  }

  // Four of the seven colours are neutral already, so the palette test really lets through red,
  // yellow and blue. A tinted pixel, such as one from colour-fringed text smoothing, fails.
  void holdsOnlyTheSevenColoursAndNeutralGrays() {
    for (int y = 0; y < kPictureHeight; ++y)
      for (int x = 0; x < kPictureWidth; ++x)
        if (const QRgb c = picture_.pixel(x, y); !isPalette(c) && !isNeutral(c))
          QFAIL(qPrintable(name(c) + " at " + at(x, y)));
  }

  void colourStaysInItsPlace_data() {
    // Each colour of the drawing, or the anti-aliasing grays (colour 0 with
    // `shades` set), and the only boxes where it may appear.
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("shades");
    QTest::addColumn<QList<QRect>>("allowed");
    // Built from the two corners because QRect's four-number form takes a width and a height. The
    // red rule, 0, 71 to 210, 75, becomes 211 x 5, and contains() then takes in both ends, as Box
    // does.
    const auto rect = [](Box b) { return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)); };
    QTest::newRow("red: rule, flat sheet, bent sheet")
        << kRed << false << QList<QRect>{rect({0, 71, 210, 75}), rect({21, 163, 162, 224})};
    QTest::newRow("yellow: force arrow and F")
        << kYellow << false << QList<QRect>{rect({106, 132, 125, 153}), rect({139, 129, 148, 142})};
    QTest::newRow("blue: angle lines") << kBlue << false << QList<QRect>{rect({91, 157, 145, 200})};
    QTest::newRow("light gray: die and punch")
        << kLightGray << false << QList<QRect>{rect({45, 130, 191, 273})};
    QTest::newRow("white: logo lettering and diagram")
        << kWhite << false << QList<QRect>{rect(kLogoLettering), rect(kDiagram)};
    QTest::newRow("anti-aliasing grays: title, logo, Ri, P, V")
        << QRgb{0} << true
        << QList<QRect>{rect(kTitleBox), rect(kLogoLettering), rect(kRiLetters), rect(kPLetter),
                        rect(kVLetter)};
  }

  void colourStaysInItsPlace() {
    QFETCH(QRgb, colour);
    QFETCH(bool, shades);
    QFETCH(QList<QRect>, allowed);
    int found = 0;
    for (int y = 0; y < picture_.height(); ++y) {
      for (int x = 0; x < picture_.width(); ++x) {
        const QRgb c = picture_.pixel(x, y);
        // With shades set, the colour column is not looked at and every gray outside the palette
        // is taken; otherwise only an exact match is.
        if (shades ? !isShade(c) : c != colour) continue;
        ++found;
        const bool inPlace = std::any_of(allowed.cbegin(), allowed.cend(),
                                         [&](const QRect& r) { return r.contains(x, y); });
        if (!inPlace) QFAIL(qPrintable(name(c) + " out of place at " + at(x, y)));
      }
    }
    // Without this a colour missing from the picture would pass, since nothing of it would be out
    // of place.
    QVERIFY(found > 0);
  }

  // The last column follows the panel's edge: 211 in row 118, where the panel starts at 212, and
  // 212 from row 119 on, where it starts at 213.
  void diagramStaysInItsBox() {
    // The diagram column, from under the left band down to the panel's
    // stepped left edge, is black ground outside the diagram's box.
    for (int y = 118; y < kPictureHeight; ++y)
      for (int x = 0; x <= (y == 118 ? 211 : 212); ++x)
        if (!kDiagram.Contains(x, y) && picture_.pixel(x, y) != kBlack)
          QFAIL(qPrintable(name(picture_.pixel(x, y)) + " at " + at(x, y)));
  }

  // Goes over the whole black area above the red rule, rows 0 to 70, and not just the lettering's
  // box, so that ink beyond the box is found as well as counted within it.
  void logoLetteringStaysInItsBox() {
    int white = 0;
    int shades = 0;
    for (int y = kLogoArea.top; y <= kLogoArea.bottom; ++y) {
      for (int x = kLogoArea.left; x <= kLogoArea.right; ++x) {
        const QRgb c = picture_.pixel(x, y);
        if (c == kBlack) continue;
        if (!kLogoLettering.Contains(x, y))
          QFAIL(qPrintable(name(c) + " outside the lettering at " + at(x, y)));
        QVERIFY2(isNeutral(c), qPrintable(name(c) + " at " + at(x, y)));
        white += c == kWhite ? 1 : 0;
        shades += isShade(c) ? 1 : 0;
      }
    }
    // Asks for solid strokes: lettering made of thin gray edges alone would be neutral and in its
    // box, yet have too few pure white pixels.
    QVERIFY2(white >= 300, qPrintable(QString::number(white) + " white pixels"));
    QVERIFY2(shades > 0, "the lettering is not anti-aliased");
  }

  void letteringFillsItsBox_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QRgb>("ground");
    QTest::addColumn<QRgb>("ink");
    const auto row = [](const char* label, Box b, QRgb ground, QRgb ink) {
      QTest::newRow(label) << b.left << b.top << b.right << b.bottom << ground << ink;
    };
    row("logo", kLogoLettering, kBlack, kWhite);
    row("title word CALCULATEUR", kTitleWords[0], kGray, kBlack);
    row("title word DE", kTitleWords[1], kGray, kBlack);
    row("title word PLIAGE", kTitleWords[2], kGray, kBlack);
    // letteringFillsItsBox picks the picture by this label: one that starts with "English" is
    // looked up in english_, any other in picture_. Changing the first word would test the French
    // title against the English boxes.
    row("English title word BENDING", kEnglishTitleWords[0], kGray, kBlack);
    row("English title word CALCULATOR", kEnglishTitleWords[1], kGray, kBlack);
    row("Ri in the punch", kRiLetters, kLightGray, kWhite);
    row("P right of the punch", kPLetter, kBlack, kWhite);
    row("V in the die", kVLetter, kLightGray, kWhite);
    row("E over the sheet end", kELetter, kBlack, kWhite);
  }

  // Shows that a box is no larger than its lettering, by asking for ink in its first and last
  // column and row. That no ink lies beyond the box is for other tests to show, such as
  // titleStandsInItsWords.
  void letteringFillsItsBox() {
    // Lettering reaches every side of its box, and its strokes have cores
    // of the full ink colour.
    const QImage& image =
        QString(QTest::currentDataTag()).startsWith("English") ? english_ : picture_;
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(QRgb, ground);
    QFETCH(QRgb, ink);
    QVERIFY2(columnInk(image, left, top, bottom, ground) > 0, "nothing in the first column");
    QVERIFY2(columnInk(image, right, top, bottom, ground) > 0, "nothing in the last column");
    QVERIFY2(rowInk(image, top, left, right, ground) > 0, "nothing in the top row");
    QVERIFY2(rowInk(image, bottom, left, right, ground) > 0, "nothing in the bottom row");
    int full = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) full += image.pixel(x, y) == ink ? 1 : 0;
    QVERIFY2(full >= 10, qPrintable(QString::number(full) + " pixels of full ink"));
  }

  void titleStandsInItsWords() {
    // On the panel above the controls, anything not gray is title ink,
    // within the title's rows and one of its three words.
    for (int y = 25; y <= 50; ++y) {
      for (int x = 211; x <= 805; ++x) {
        const QRgb c = picture_.pixel(x, y);
        if (c == kGray) continue;
        const bool inWord = inAny({kTitleWords[0], kTitleWords[1], kTitleWords[2]}, x, y);
        // Black ink blended with the panel can only give grays darker than 128, so a lighter one
        // is not title ink. Since the colour is neutral, its red value stands for all three.
        if (!inWord || !isNeutral(c) || qRed(c) > 128)
          QFAIL(qPrintable(name(c) + " at " + at(x, y)));
      }
    }
  }

  void theEnglishPictureIsTheFrenchOneButForItsTitle() {
    // Equal sizes come first because the loops take their bounds from one picture and read both.
    QCOMPARE(english_.size(), picture_.size());
    for (int y = 0; y < picture_.height(); ++y) {
      for (int x = 0; x < picture_.width(); ++x) {
        const QRgb c = english_.pixel(x, y);
        // Outside the band the two pictures must agree pixel for pixel, so what the other tests
        // establish for the French picture there holds for this one too. Inside it they are not
        // compared, as the words differ.
        if (!kTitleBand.Contains(x, y)) {
          if (c != picture_.pixel(x, y)) QFAIL(qPrintable(name(c) + " at " + at(x, y)));
          continue;
        }
        // The title's ink stands in its two words; the rest is the panel.
        if (c == kGray) continue;
        const bool inWord = inAny({kEnglishTitleWords[0], kEnglishTitleWords[1]}, x, y);
        if (!inWord || !isNeutral(c) || qRed(c) > 128)
          QFAIL(qPrintable(name(c) + " at " + at(x, y)));
      }
    }
  }

  void controlStandsOnPlainGray_data() {
    // Every control the design sets on the panel, where the window places
    // it: every gray label (the black ones stand on the strip below the
    // panel), every edit box and both spinners.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const design::Control& c : design::kControls) {
      if (c.kind == design::Kind::Picture) continue;
      // Only labels are chosen by their background; edit boxes and spinners go into the table
      // whatever theirs is. A label that turns gray in the design is picked up here without a
      // change to the test.
      if (c.kind == design::Kind::Label && c.background != cintrelle::kGray) continue;
      QTest::newRow(std::string(c.name).c_str()) << c.left << c.top << c.width << c.height;
    }
  }

  void controlStandsOnPlainGray() {
    // An opaque gray label shows no box only if the picture under it is
    // the panel's own gray.
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    // Controls are placed in window coordinates, and the picture is shifted sideways by
    // kPictureOffsetX, so that is subtracted to get picture columns. Rows are the same in both.
    const QRect under(left - design::kPictureOffsetX, top, width, height);
    // Comes before the loops, so that no pixel is read beyond the picture. A control that sticks
    // out even partly fails here, with a clearer message than a wrong colour would give.
    QVERIFY2(picture_.rect().contains(under), "beyond the picture");
    for (int y = under.top(); y <= under.bottom(); ++y) {
      for (int x = under.left(); x <= under.right(); ++x) {
        const QRgb c = picture_.pixel(x, y);
        if (c != kGray) QFAIL(qPrintable(name(c) + " at picture " + at(x, y)));
      }
    }
  }

  void iconComesInItsSize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("path");
    for (const int size : IconSizes()) {
      // The expected size comes from the build's list and the path is made from it, so a size
      // added to the list without its icon file gives a row that fails.
      QTest::addRow("%dx%d", size, size) << size << CommittedIconFolder() + IconFile(size);
    }
  }

  void iconComesInItsSize() {
    QFETCH(int, size);
    QFETCH(QString, path);
    QVERIFY(path.contains(QStringLiteral("/%1x%1/").arg(size)));
    const QImage icon(path);
    // A file that cannot be decoded gives a null image too, not only one that is absent.
    QVERIFY2(!icon.isNull(), qPrintable(path + " is missing"));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // A rounded tile: clear corners, an opaque middle.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    // The integer half is always within the icon: 16 gives pixel 8 of 0 to 15, and an odd size
    // gives its exact middle.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }

  void theProgramEmbedsTheIconInTheWindowSizesOnly() {
    // Each size embedded is converted for the window at every start: the
    // large ones would cost start-up for nothing a window manager shows.
    QList<int> embedded;
    QDirIterator files(fromView(cintrelle::kIconFolder), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      const QImage icon(path);
      QVERIFY2(!icon.isNull(), qPrintable(path));
      QCOMPARE(icon.width(), icon.height());
      // The expected path is rebuilt from the width of the image itself, so an icon of 32 pixels
      // filed under 48x48 fails, and so does any other file under the icon folder.
      QCOMPARE(path, fromView(cintrelle::kIconFolder) + IconFile(icon.width()));
      // The very pixels of the installed file of that size.
      const QImage committed(CommittedIconFolder() + IconFile(icon.width()));
      // Both sides go to the same format first, as QImage's comparison should turn on the pixels
      // and not on how each file happened to be stored.
      QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
               committed.convertToFormat(QImage::Format_ARGB32));
      embedded << icon.width();
    }
    // The directory iterator promises no order, so the sizes are sorted before the comparison.
    // WindowIconSizes keeps the order of the build setting, which therefore has to be ascending.
    // The full comparison finds both a missing size and one too many.
    std::sort(embedded.begin(), embedded.end());
    QCOMPARE(embedded, WindowIconSizes());
  }

  void toolRepaintsTheCommittedFiles_data() {
    // The tool on this processor, then on emulated ones. Qt and the C
    // library pick their code for the processor they find, and its
    // approximate instructions (reciprocals, for one) answer differently
    // from one processor to the next: the pictures must not change.
    QTest::addColumn<QStringList>("command");  // the output folder follows
    const QString tool = QStringLiteral(PAINT_BACKGROUND_TOOL);
    // The first entry is the program to start and the rest are its first arguments: none here,
    // while in the emulated rows the emulator is the program and the tool's path comes last.
    QTest::newRow("this processor") << QStringList{tool};
#ifdef QEMU_X86_64
    // These rows exist only when the build defines QEMU_X86_64; without it the test still runs,
    // with the single row above.
    const QString qemu = QStringLiteral(QEMU_X86_64);
    // The x86-64 baseline: SSE3 at most, so Qt's and the C library's plain code.
    QTest::newRow("emulated qemu64")
        << QStringList{qemu, QStringLiteral("-cpu"), QStringLiteral("qemu64"), tool};
    // Qt's SSE4 and AVX2 code, with reciprocal estimates worked out exactly.
    QTest::newRow("emulated max") << QStringList{qemu, QStringLiteral("-cpu"),
                                                 QStringLiteral("max"), tool};
#endif
  }

  void toolRepaintsTheCommittedFiles() {
    QFETCH(QStringList, command);
    // Each row paints into a folder of its own, so nothing from an earlier row can be taken for
    // new output. The folder is removed when the slot returns, after a failed check too.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess tool;
    // mid(1) is a copy, so adding to it leaves the fetched command alone. For an emulated row the
    // arguments become -cpu, the processor, the tool, the folder, --icon-sizes and the list.
    tool.start(command.first(), command.mid(1) << dir.path() << QStringLiteral("--icon-sizes")
                                               << QStringLiteral(CINTRELLE_ICON_SIZES));
    // -1 means no time limit; the usual 30 seconds could run out under emulation. A program that
    // cannot be started makes this return false, and errorString tells why.
    QVERIFY2(tool.waitForFinished(-1), qPrintable(command.first() + ": " + tool.errorString()));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    // The exit code means something only after a normal exit, hence the check just before. What
    // the tool wrote to its error output becomes the failure message.
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    const QImage painted = rgb32(QImage(dir.filePath(QStringLiteral("fond.png"))));
    // A picture the tool did not write loads as a null image of size 0 x 0 and fails here;
    // otherwise the loops below would have nothing to compare and would pass.
    QCOMPARE(painted.size(), picture_.size());
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x)
        if (painted.pixel(x, y) != picture_.pixel(x, y))
          QFAIL(qPrintable("repainted " + name(painted.pixel(x, y)) + " at " + at(x, y) +
                           ", committed " + name(picture_.pixel(x, y))));

    for (const int size : IconSizes()) {
      const QString relative = QStringLiteral("icons/hicolor") + IconFile(size);
      // Icons are compared with their alpha, unlike the pictures: ARGB32 keeps it, and the failure
      // text uses rgba, so that a difference in transparency alone can be seen.
      const QImage repainted =
          QImage(dir.filePath(relative)).convertToFormat(QImage::Format_ARGB32);
      const QImage committed =
          QImage(CommittedIconFolder() + IconFile(size)).convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(repainted.size(), committed.size());
      for (int y = 0; y < committed.height(); ++y)
        for (int x = 0; x < committed.width(); ++x)
          if (repainted.pixel(x, y) != committed.pixel(x, y))
            QFAIL(qPrintable(relative + " differs at " + at(x, y) + ": repainted " +
                             rgba(repainted.pixel(x, y)) + ", committed " +
                             rgba(committed.pixel(x, y))));
    }

    const QImage painted_english = rgb32(QImage(dir.filePath(QStringLiteral("fond_en.png"))));
    QCOMPARE(painted_english.size(), english_.size());
    for (int y = 0; y < english_.height(); ++y)
      for (int x = 0; x < english_.width(); ++x)
        if (painted_english.pixel(x, y) != english_.pixel(x, y))
          QFAIL(qPrintable("repainted English " + name(painted_english.pixel(x, y)) + " at " +
                           at(x, y) + ", committed " + name(english_.pixel(x, y))));

    QFile svg(dir.filePath(QStringLiteral("cintrelle.svg")));
    QFile committedSvg(QStringLiteral(CINTRELLE_RESOURCES_DIR "/cintrelle.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(committedSvg.open(QIODevice::ReadOnly));
    // The drawing is text and is compared byte for byte, so even a change in spacing or number
    // format counts. The PNG files are compared by their pixels, which leaves their compression
    // free to differ.
    QCOMPARE(svg.readAll(), committedSvg.readAll());
  }
};

// Starts a QCoreApplication only, so the test needs no display: QImage decodes and converts
// without a GUI application.
QTEST_GUILESS_MAIN(BackgroundPictureTest)
#include "background_picture_test.moc"
