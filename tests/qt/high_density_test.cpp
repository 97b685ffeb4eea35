// The window on a screen with two device pixels per window pixel: everything
// grows together, the picture pixel for pixel, and the letters come from a
// scalable face instead of the one-size bitmap face.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <string>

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

QString Q(std::string_view s) { return qt::ToQString(s); }

}  // namespace

class HighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowGrowsAsOneWithAPictureNeverStretchedAgainstItsControls() {
    QVERIFY2(qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0),
             "run with QT_SCALE_FACTOR=2");
    qt::SetUpLook();
    testing_support::RecordingErrorBox box;
    testing_support::RunningWindow running(box);
    qt::MainWindow& window = running.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!qt::WindowFont().bitmap);
    const QImage shot = window.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(2 * 834, 2 * 321));

    // Each picture pixel covers two by two device pixels, 16 window pixels on.
    const QImage picture = QImage(Q(kBackgroundPicturePath)).convertToFormat(QImage::Format_RGB32);
    const QPoint samples[] = {{0, 0},     {100, 20}, {194, 73},  {5, 100},  {195, 250},
                              {789, 290}, {790, 60}, {829, 100}, {30, 200}, {102, 200},
                              {118, 239}, {60, 240}, {700, 35},  {560, 30}, {650, 38}};
    for (const QPoint p : samples) {
      const QColor expected = picture.pixelColor(p.x() + 16, p.y());
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          QCOMPARE(shot.pixelColor(2 * p.x() + dx, 2 * p.y() + dy), expected);
        }
      }
    }

    // Controls keep their window places, and no caption runs under the box
    // or spinner that follows it on its row.
    for (const design::Control& c : design::kControls) {
      if (c.kind == design::Kind::Edit) {
        QLineEdit* edit = window.Edit(Q(c.name));
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->geometry(), QRect(c.left, c.top, c.width, c.height));
      }
      if (c.kind != design::Kind::Label) continue;
      const qt::Caption* caption = window.CaptionNamed(Q(c.name));
      QVERIFY(caption != nullptr);
      QCOMPARE(caption->place.topLeft(), QPoint(c.left, c.top));
      // Two device pixels a window pixel, as its label had.
      const QString difference = testing_support::DifferenceFromLabel(*caption, *window.Client());
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
      for (const design::Control& next : design::kControls) {
        const bool same_row = next.top < c.top + c.height && c.top < next.top + next.height;
        if (next.kind == design::Kind::Edit || next.kind == design::Kind::Spinner) {
          if (same_row && next.left > c.left) {
            QVERIFY2(caption->place.right() < next.left, c.name.data());
          }
        }
      }
    }
  }
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
