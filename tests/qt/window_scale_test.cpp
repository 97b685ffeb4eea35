// The design's places at a scale: each edge of a rectangle scaled to the
// nearest pixel, so that neighbours keep meeting; worked out by hand.
#include <QRect>
#include <QtTest>

#include "qt/window_scale.h"
#include "window/design.h"

using namespace cintrelle;

namespace {

QRect DesignRectangle(const char* name) {
  const design::Control& c = design::Get(name);
  return {c.left, c.top, c.width, c.height};
}

}  // namespace

class WindowScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void edgesRoundToTheNearestPixel_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("expected");
    // The bent length's box: 288, 96, 41 x 21, its right edge at 329.
    const QRect bent_length = DesignRectangle("Ed_long");
    QTest::newRow("bent length at 0.95") << 0.95 << bent_length << QRect(274, 91, 39, 20);
    QTest::newRow("bent length at 1.25") << 1.25 << bent_length << QRect(360, 120, 51, 26);
    QTest::newRow("bent length at 1.5") << 1.5 << bent_length << QRect(432, 144, 62, 32);
    // The thickness's arrows: 360, 24, 23 x 41.
    const QRect arrows = DesignRectangle("UpDown1");
    QTest::newRow("arrows at 0.95") << 0.95 << arrows << QRect(342, 23, 22, 39);
    QTest::newRow("arrows at 1.25") << 1.25 << arrows << QRect(450, 30, 29, 51);
    QTest::newRow("arrows at 1.5") << 1.5 << arrows << QRect(540, 36, 35, 62);
    // The client area, 834 x 321: 1042.5 and 481.5 round up.
    const QRect client(0, 0, design::kWindow.client_width, design::kWindow.client_height);
    QTest::newRow("client at 0.95") << 0.95 << client << QRect(0, 0, 792, 305);
    QTest::newRow("client at 1.25") << 1.25 << client << QRect(0, 0, 1043, 401);
    QTest::newRow("client at 1.5") << 1.5 << client << QRect(0, 0, 1251, 482);
  }

  void edgesRoundToTheNearestPixel() {
    QFETCH(double, factor);
    QFETCH(QRect, design);
    QFETCH(QRect, expected);
    QCOMPARE(qt::Scaled(design, factor), expected);
  }

  void neighboursStillMeet() {
    // A box of odd place and size, one just right of it and one just below:
    // at 1.5 each half rounds up, so that a size scaled on its own would
    // overlap them by a pixel.
    const QRect box(327, 37, 33, 21);
    const QRect right(360, 37, 40, 21);
    const QRect below(327, 58, 33, 21);
    for (const double factor : {0.757, 0.95, 1.25, 1.333, 1.5}) {
      const QRect scaled = qt::Scaled(box, factor);
      QCOMPARE(scaled.right() + 1, qt::Scaled(right, factor).left());
      QCOMPARE(scaled.bottom() + 1, qt::Scaled(below, factor).top());
    }
  }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
