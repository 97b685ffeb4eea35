// The window on an 800 x 600 screen, smaller than its design: it shrinks as
// one, still one screen pixel per window pixel, and every caption, figure,
// arrow and the chart's buttons show whole. Run once as it is and once with
// QT_SCALE_FACTOR=2, where the screen has 400 x 300 window pixels.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/chart_dialog.h"
#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/qt_text.h"
#include "qt/window_font.h"
#include "resources/background_picture.h"
#include "tests/qt/label_reference.h"
#include "tests/qt/running_window.h"
#include "window/design.h"

using namespace cintrelle;

namespace {

// Turns design names and resource paths, held as string views, into the QString that the window's
// lookups take.
QString Q(std::string_view s) { return qt::ToQString(s); }

// Screen pixels per window pixel: 1 in the plain run, 2 with QT_SCALE_FACTOR=2. The tests multiply
// window sizes by it, so one set of limits in screen pixels serves both runs.
qreal Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// Where the window puts each control (a widget, or a painted caption), by
// design row; nothing for a control it does not have.
std::optional<QRect> PlaceOf(const qt::MainWindow& window, const design::Control& c) {
  const QWidget* widget = nullptr;
  switch (c.kind) {
    case design::Kind::Label:
      // A caption is painted and has no widget, so its stored place is returned directly; an
      // unknown name leaves widget null and ends in nullopt.
      if (const qt::Caption* caption = window.CaptionNamed(Q(c.name))) return caption->place;
      break;
    case design::Kind::Edit:
      widget = window.Edit(Q(c.name));
      break;
    case design::Kind::Spinner:
      widget = window.Spinner(Q(c.name));
      break;
    case design::Kind::Picture:
      break;
  }
  // Reached with null for the picture and for a name the window does not know, so geometry() is
  // not called on null.
  if (widget == nullptr) return std::nullopt;
  return widget->geometry();
}

// True when the two vertical spans overlap. The ends are exclusive: a control with top 10 and
// height 20 does not share a row with one whose top is 30, because 30 < 30 is false.
bool SameRow(const design::Control& a, const design::Control& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}

// Within a few levels of each colour: the picture shrunk smoothly.
bool Near(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
         qAbs(a.blue() - b.blue()) <= 8;
}

}  // namespace

// The slots share one window, built in initTestCase and run in the order they are declared. They
// read it without changing it, so they do not depend on each other's results. box_ is declared
// before running_, which is built on it, so it is also destroyed after it.
class SmallScreenTest : public QObject {
  Q_OBJECT

  testing_support::RecordingErrorBox box_;
  std::unique_ptr<testing_support::RunningWindow> running_;
  qt::MainWindow* window_ = nullptr;

 private slots:
  void initTestCase() {
    // Checks the test's own setting first: 400 x 300 window pixels at ratio 2 also give 800 x 600.
    // The limits in the next slot mean nothing on another screen, and a failure here makes Qt Test
    // skip the other slots.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() * Ratio(), QSize(800, 600));
    qt::SetUpLook();
    running_ = std::make_unique<testing_support::RunningWindow>(box_);
    window_ = &running_->window;
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanupTestCase() {
    // The window is closed before the messages are read, so an error box raised while closing
    // fails the run too.
    running_.reset();
    QVERIFY(box_.texts.empty());
  }

  void theWindowShrinksToTheScreenWidthAndNoFurther() {
    // The design's outer width, 842, in the 800 pixels of the screen.
    const QSize screen_pixels = window_->size() * Ratio();
    // The window's own width leaves out the frame, 842 - 834 = 8 design pixels. In integers 800 *
    // 834 / 842 is 792, so 790 to 792 screen pixels pass: the upper limit keeps the frame on the
    // screen, the lower one forbids shrinking more than needed.
    QVERIFY2(screen_pixels.width() <= 800 * 834 / 842 && screen_pixels.width() >= 790,
             qPrintable(QString::number(screen_pixels.width())));
    // Height must follow width in the design's 834 to 321 proportion, within one window pixel. At
    // 792 wide that is 304.8, so 304 and 305 pass at ratio 1.
    QVERIFY(qAbs(screen_pixels.height() - 321.0 * screen_pixels.width() / 834) <= Ratio());
    QCOMPARE(window_->Client()->size(), window_->size());
    // The one-size bitmap face cannot shrink.
    QVERIFY(!qt::WindowFont().bitmap);
  }

  void everyControlKeepsItsDesignPlaceAtTheWindowsScaleInsideTheWindow() {
    // The scale comes from the real width, not from the screen's, so this slot checks that the
    // controls agree with the window whatever size it took.
    const qreal scale = static_cast<qreal>(window_->width()) / design::kWindow.client_width;
    for (const design::Control& c : design::kControls) {
      if (c.kind == design::Kind::Picture) continue;
      const std::optional<QRect> place = PlaceOf(*window_, c);
      QVERIFY2(place.has_value(), c.name.data());
      QVERIFY2(QRect(QPoint(), window_->size()).contains(*place), c.name.data());
      QVERIFY2(qAbs(place->x() - c.left * scale) <= 1 && qAbs(place->y() - c.top * scale) <= 1,
               c.name.data());
      // A caption's size depends on its text and font, so it is checked against font metrics in a
      // later slot instead.
      if (c.kind != design::Kind::Label) {
        QVERIFY2(qAbs(place->width() - c.width * scale) <= 1 &&
                     qAbs(place->height() - c.height * scale) <= 1,
                 c.name.data());
      }
    }
  }

  void captionsShowThePixelsOfTheLabelsTheyWere() {
    const QString difference = testing_support::CaptionsDifferenceFromLabels(*window_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void everyCaptionIsWholeAndStopsBeforeTheBoxBesideIt() {
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Label) continue;
      const qt::Caption* caption = window_->CaptionNamed(Q(c.name));
      QVERIFY2(caption != nullptr, c.name.data());
      const QFontMetrics metrics = window_->Client()->fontMetrics();
      // Place and metrics are both in window pixels, so no ratio is needed here.
      QVERIFY2(caption->place.width() >= metrics.horizontalAdvance(caption->text), c.name.data());
      QVERIFY2(caption->place.height() >= metrics.height(), c.name.data());
      for (const design::Control& next : design::kControls) {
        if (next.kind != design::Kind::Edit && next.kind != design::Kind::Spinner) continue;
        if (SameRow(c, next) && next.left > c.left) {
          // right() is the last column inside the rectangle: a caption at x 10, 20 wide, ends at
          // 29 and may touch a box starting at 30.
          QVERIFY2(caption->place.right() < PlaceOf(*window_, next)->x(), c.name.data());
        }
      }
    }
  }

  void everyBoxShowsItsWholeText() {
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Edit) continue;
      QLineEdit* edit = window_->Edit(Q(c.name));
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
      QVERIFY(accessible != nullptr);
      QAccessibleTextInterface* text = accessible->textInterface();
      QVERIFY(text != nullptr);
      const int length = static_cast<int>(edit->text().size());
      QVERIFY2(length > 0, c.name.data());
      // characterRect and rect() both give screen coordinates, so they compare directly. The
      // length check above keeps the index from becoming -1.
      const QRect last = text->characterRect(length - 1);
      QVERIFY2(accessible->rect().contains(last), c.name.data());
    }
  }

  void eachArrowButtonHasRoomForItsArrow() {
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Spinner) continue;
      qt::SpinButtons* spinner = window_->Spinner(Q(c.name));
      for (QToolButton* arrow : {spinner->NextButton(), spinner->PreviousButton()}) {
        QVERIFY2(arrow->isVisible(), c.name.data());
        QVERIFY2(QRect(QPoint(), spinner->size()).contains(arrow->geometry()), c.name.data());
        // The minimum is 10 screen pixels, which is 5 window pixels at ratio 2.
        QVERIFY2(arrow->width() * Ratio() >= 10 && arrow->height() * Ratio() >= 10, c.name.data());
      }
    }
  }

  void thePictureShrinksWithTheControls() {
    const QImage picture = QImage(Q(kBackgroundPicturePath)).convertToFormat(QImage::Format_RGB32);
    const QImage shot = window_->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed image is measured in screen pixels, so this scale already includes the ratio: a
    // client 396 wide at ratio 2 gives a shot 792 wide.
    const qreal scale = static_cast<qreal>(shot.width()) / design::kWindow.client_width;
    int compared = 0;
    // Samples every seventh pixel; the margin of 3 keeps the 7 x 7 neighbourhood read below inside
    // the picture.
    for (int y = 3; y < picture.height() - 3; y += 7) {
      for (int x = 3; x < picture.width() - 3; x += 7) {
        const QPoint design_at(x + design::kPictureOffsetX, y);
        // Where the picture is of one colour around, and shows.
        bool flat = true;
        // Smooth shrinking mixes neighbouring pixels, so a point on an edge has no single expected
        // colour. One differing neighbour ends both loops.
        for (int dy = -3; dy <= 3 && flat; ++dy) {
          for (int dx = -3; dx <= 3 && flat; ++dx) {
            flat = picture.pixel(x + dx, y + dy) == picture.pixel(x, y);
          }
        }
        // Points left of the window are not shown, and those within 3 design pixels of a control
        // may show the control instead of the picture.
        bool covered = design_at.x() < 0;
        for (const design::Control& c : design::kControls) {
          if (c.kind != design::Kind::Picture &&
              QRect(c.left - 3, c.top - 3, c.width + 6, c.height + 6).contains(design_at)) {
            covered = true;
          }
        }
        if (!flat || covered) continue;
        const QPoint at = (QPointF(design_at) * scale).toPoint();
        QVERIFY2(Near(shot.pixelColor(at), picture.pixelColor(x, y)),
                 qPrintable(QStringLiteral("picture pixel %1,%2").arg(x).arg(y)));
        ++compared;
      }
    }
    // Without this, a picture whose points were all skipped would pass with nothing compared.
    QVERIFY(compared > 1000);
  }

  void theChartShowsItsButtonsOnTheScreen() {
    std::optional<BendingChart> chart = running_->model.WorkOutChart();
    QVERIFY(chart.has_value());
    qt::ChartDialog dialog(std::move(*chart), texts::Language::kFrench, window_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(dialog.width() <= available.width() && dialog.height() <= available.height());
    for (QPushButton* button : {dialog.PrintButton(), dialog.SaveButton(), dialog.CloseButton()}) {
      QVERIFY(button->isVisible());
      // The button's own geometry is relative to its parent, so its corner is mapped to the dialog
      // before the two rectangles are compared.
      const QRect on_dialog(button->mapTo(&dialog, QPoint()), button->size());
      QVERIFY2(dialog.rect().contains(on_dialog), qPrintable(button->text()));
    }
  }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
