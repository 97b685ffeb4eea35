// The window as it shows on screen: caption, size, place, focus, tab order,
// hints, and the colours of the picture, labels and edit boxes in a grab of
// the real window.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "qt/main_window.h"
#include "qt/program.h"
#include "qt/qt_text.h"
#include "resources/background_picture.h"
#include "tests/qt/label_reference.h"
#include "tests/qt/running_window.h"
#include "window/design.h"

using namespace cintrelle;

namespace {

QString Q(std::string_view s) { return qt::ToQString(s); }

// Expected colours go through the program's own conversion, so they compare directly with the
// pixels of a grab.
QColor Q(Color c) { return qt::ToQColor(c); }

}  // namespace

// QtTest runs the private slots in the order they are declared, with init and cleanup around each
// test. The helpers stay out of that section, or they would be run as tests themselves. A fresh
// window for each test keeps the texts and sizes one of them sets from reaching the next.
class AppearanceTest : public QObject {
  Q_OBJECT

  testing_support::RecordingErrorBox box_;
  // Owns the window and its model; window_ and model_ only point into it, so they are good from
  // init until cleanup resets it.
  std::unique_ptr<testing_support::RunningWindow> running_;
  qt::MainWindow* window_ = nullptr;
  CalculatorWindow* model_ = nullptr;
  // Loaded once for the whole run, as the reference the grabs are compared with.
  QImage picture_;

  // Only the client area is grabbed, so pixel positions are the design's own coordinates. RGB32
  // has no transparency, which lets colours compare exactly with those of picture_.
  QImage Grab() const {
    return window_->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Without a focused widget the name is empty, so a comparison fails cleanly rather than reading
  // through a null pointer.
  static QString FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
  }

  // The key goes to whichever widget has the focus at that moment, so repeated calls follow the
  // focus as it moves.
  static void PressOnFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, key, modifiers);
  }

  // An empty box passes, since both texts are then empty.
  static void VerifyWholeTextSelected() {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->selectedText(), edit->text());
  }

 private slots:
  void initTestCase() {
    // Done before init makes the first window, and once for all the tests.
    qt::SetUpLook();
    picture_ = QImage(Q(kBackgroundPicturePath)).convertToFormat(QImage::Format_RGB32);
    // A failure here makes QtTest skip the tests, which could not compare anything without the
    // picture.
    QVERIFY(!picture_.isNull());
  }

  void init() {
    running_ = std::make_unique<testing_support::RunningWindow>(box_);
    window_ = &running_->window;
    model_ = &running_->model;
    // Qt reports no focus widget while the application is inactive, so the focus and tab tests
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }

  void cleanup() {
    // The window goes first, so that a message raised while it closes is recorded before the check
    // that none was shown.
    running_.reset();
    QVERIFY(box_.texts.empty());
  }

  void captionSizeAndPlace() {
    QCOMPARE(window_->windowTitle(), QString("CINTRELLE de CALCUL de PLIAGE"));
    // Equal minimum and maximum sizes are what fixes the window: the resize to 900 x 400 below is
    // brought back to 834 x 321.
    QCOMPARE(window_->minimumSize(), QSize(834, 321));
    QCOMPARE(window_->maximumSize(), QSize(834, 321));
    QCOMPARE(window_->size(), QSize(834, 321));
    QCOMPARE(window_->pos(), QPoint(164, 112));
    window_->resize(900, 400);
    QCOMPARE(window_->size(), QSize(834, 321));
    QVERIFY(!window_->ScrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!window_->ScrollArea()->verticalScrollBar()->isVisible());
  }

  void aClientAreaSmallerThanTheControlsGetsScrollBars() {
    // Should a screen force the window smaller than its design size.
    window_->setFixedSize(400, 200);
    // Lets the pending resize and layout events run, so that the scroll bars are up to date.
    QCoreApplication::processEvents();
    QVERIFY(window_->ScrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(window_->ScrollArea()->verticalScrollBar()->isVisible());
    // The range is the part of the 834 columns that does not fit: a viewport 385 wide would give
    // 449. The viewport is narrower than the window, since the vertical bar takes its share.
    QCOMPARE(window_->ScrollArea()->horizontalScrollBar()->maximum(),
             834 - window_->ScrollArea()->viewport()->width());
  }

  // With "1" selected, the first key typed replaces it.
  void focusStartsInTheThicknessWithItsTextSelected() {
    QCOMPARE(FocusedName(), QString("ed_ep"));
    VerifyWholeTextSelected();
    QCOMPARE(window_->Edit("ed_ep")->selectedText(), QString("1"));
  }

  void tabVisitsTheFifteenEditBoxesInOrderBothWays() {
    const QStringList order = {"ed_ep",     "ed_angle_pli", "Ed_long", "Ed_force", "Ed_bord_mini",
                               "Ed_dl",     "Ed_p",         "Ed_tdef", "Ed_cor",   "Ed_re",
                               "Ed_apcent", "Ed_veconseil", "ed_ve",   "Ed_ri",    "Ed_redux"};
    // Starts at 1 because the focus is already on order[0]. The last step, 15 % 15, gives 0 and
    // checks that Tab wraps round to the thickness.
    for (int i = 1; i <= order.size(); ++i) {
      PressOnFocused(Qt::Key_Tab);
      QCOMPARE(FocusedName(), order[i % order.size()]);
      VerifyWholeTextSelected();  // entering by the keyboard selects it all
    }
    // From the thickness, the first step back wraps to Ed_redux, order[14]. The index is signed,
    // as QStringList's size is, so the loop can end below 0.
    for (auto i = order.size() - 1; i >= 0; --i) {
      PressOnFocused(Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusedName(), order[i]);
      VerifyWholeTextSelected();
    }
  }

  void hintsShowOnExactlyTheListedControls() {
    for (const design::Control& c : design::kControls) {
      if (c.kind == design::Kind::Picture) continue;
      QWidget* widget = nullptr;
      // Just inside the control's top left corner, in the coordinates of the widget that gets the
      // event.
      QPoint at(2, 2);
      if (c.kind == design::Kind::Label) {
        // A caption is painted by the client area: hovered there.
        const qt::Caption* caption = window_->CaptionNamed(Q(c.name));
        QVERIFY2(caption != nullptr, c.name.data());
        widget = window_->Client();
        // A caption has no widget of its own, so the point moves to client coordinates: a caption
        // at (10, 20) is hovered at (12, 22).
        at += caption->place.topLeft();
      }
      if (c.kind == design::Kind::Edit) widget = window_->Edit(Q(c.name));
      if (c.kind == design::Kind::Spinner) {
        qt::SpinButtons* spinner = window_->Spinner(Q(c.name));
        QVERIFY(spinner != nullptr);
        widget = spinner->NextButton();  // resting on an arrow
      }
      QVERIFY2(widget != nullptr, c.name.data());
      // The hint event travels up until a control with a hint takes it.
      QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
      // sendEvent delivers at once, so the event's accepted flag can be read right after it.
      QApplication::sendEvent(widget, &hover);
      // Checks both ways: a control with a hint takes the event, and one without must let it go
      // unaccepted.
      QVERIFY2(hover.isAccepted() == !c.hint.empty(), c.name.data());
      if (!c.hint.empty()) {
        QVERIFY2(QToolTip::isVisible(), c.name.data());
        QCOMPARE(QToolTip::text(), Q(c.hint));
      }
    }
    // Keeps the last hint from staying on screen into the next test.
    QToolTip::hideText();
  }

  void labelsShowWhiteTextOnTheirOwnColourSeamlesslyOnThePicture() {
    const QImage shot = Grab();
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Label) continue;
      const qt::Caption* caption = window_->CaptionNamed(Q(c.name));
      QVERIFY(caption != nullptr);
      const QRect r = caption->place;
      QCOMPARE(r.topLeft(), QPoint(c.left, c.top));
      QCOMPARE(r.height(), 13);
      int white = 0;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
          const QColor px = shot.pixelColor(x, y);
          // A pixel is either pure white or exactly the label's background. A smoothed letter edge
          // would be a blend of the two and fail here, so the text must be drawn without
          // antialiasing.
          if (px == Qt::white) {
            ++white;
          } else {
            QVERIFY2(px == Q(c.background),
                     qPrintable(QString("%1 at %2,%3").arg(Q(c.name)).arg(x).arg(y)));
          }
        }
      }
      // Label9 holds only blanks, so it is the one label that must show no white.
      QCOMPARE(white > 0, c.name != "Label9");
      // Gray labels stand on the picture's own gray: no box can be told apart.
      if (c.background == kGray) {
        // Runs along the row above and the row below the label, one column past either end, so the
        // corners are covered too.
        for (int x = r.left() - 1; x <= r.right() + 1; ++x) {
          for (int y : {r.top() - 1, r.bottom() + 1}) {
            QCOMPARE(shot.pixelColor(x, y), QColor(128, 128, 128));
          }
        }
      }
    }
  }

  void captionsShowThePixelsOfTheLabelsTheyWere() {
    // An empty text means no difference; otherwise the text becomes the failure message.
    const QString difference = testing_support::CaptionsDifferenceFromLabels(*window_);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void assistiveTechnologiesReadTheCaptionsBeforeTheBoxes() {
    // As when the captions were label widgets: the client's first children,
    // in design order, each a static text named with its caption and
    // described with its hint; then the boxes and spinners.
    QWidget* client = window_->Client();
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(client);
    QVERIFY(area != nullptr);
    // Counts labels only, since other controls are skipped. After the loop it is therefore the
    // place of the first edit box among the children.
    int index = 0;
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Label) continue;
      QAccessibleInterface* caption = area->child(index);
      QVERIFY2(caption != nullptr, c.name.data());
      QCOMPARE(caption->role(), QAccessible::StaticText);
      QCOMPARE(caption->text(QAccessible::Name), Q(c.text));
      QCOMPARE(caption->text(QAccessible::Description), Q(c.hint));
      QVERIFY(caption->state().readOnly && !caption->state().invisible);
      const QRect place = window_->CaptionNamed(Q(c.name))->place;
      // Accessible rectangles are in screen coordinates and a caption's place is in the client's,
      // hence the mapping.
      QCOMPARE(caption->rect(), QRect(client->mapToGlobal(place.topLeft()), place.size()));
      QCOMPARE(caption->parent(), area);
      // The way back from child to index must agree with the way down, as must the search by
      // screen point below. Interfaces are compared by address, so the client has to hand out the
      // same object for a caption each time.
      QCOMPARE(area->indexOfChild(caption), index);
      const QPoint middle = caption->rect().center();
      QCOMPARE(area->childAt(middle.x(), middle.y()), caption);
      ++index;
    }
    QAccessibleInterface* first_box = area->child(index);
    QVERIFY(first_box != nullptr);
    QCOMPARE(first_box->object(),
             window_->Edit(Q(testing_support::DesignNameOf(&WindowFields::thickness))));
    QCOMPARE(area->indexOfChild(first_box), index);
    QCOMPARE(area->childCount(), design::kControlCount - 1);  // all but the picture
  }

  void labelsAreSizedToTheirCaptions() {
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Label) continue;
      const qt::Caption* caption = window_->CaptionNamed(Q(c.name));
      QVERIFY(caption != nullptr);
      QCOMPARE(caption->text, Q(c.text));
      const int width = caption->place.width();
      // The width follows the text in the client's font, so a changed caption changes its label's
      // size.
      QCOMPARE(width, window_->Client()->fontMetrics().horizontalAdvance(caption->text));
      // The bitmap face has the design's metrics: the design sizes come out.
      // (Our own credit line and the blanks of Label9 excepted.)
      if (c.name != "Label2" && c.name != "Label9") QCOMPARE(width, c.width);
    }
  }

  void editBoxesShowTheirColoursAndWhiteText() {
    // The texts are set in the model, not typed, and the events are then processed so that the
    // boxes are repainted before the grab.
    model_->yield_strength.SetText("1200");
    model_->chosen_die.SetText("06");  // force 50 t: red
    QCoreApplication::processEvents();
    const QImage shot = Grab();
    for (const design::Control& c : design::kControls) {
      if (c.kind != design::Kind::Edit) continue;
      QLineEdit* edit = window_->Edit(Q(c.name));
      QCOMPARE(edit->geometry(), QRect(c.left, c.top, c.width, c.height));
      // The expected colour is read from the model, so this loop checks that the widget follows
      // it; the lines after the loop check the red itself.
      const EditBox& field = *model_->BoxNamed(c.name);
      const QColor background = Q(field.GetColor());
      // Inside the sunken frame: the background, and white strokes of text.
      QCOMPARE(shot.pixelColor(c.left + c.width - 4, c.top + c.height - 4), background);
      int white = 0;
      for (int y = c.top + 3; y < c.top + c.height - 3; ++y) {
        for (int x = c.left + 3; x < c.left + c.width - 3; ++x) {
          if (shot.pixelColor(x, y) == Qt::white) ++white;
        }
      }
      // An empty box has no strokes to find. ed_ep is excepted because it holds the focus with its
      // text selected, and Qt draws a selection in colours of its own.
      QVERIFY2(white > 0 || field.Text().empty() || c.name == "ed_ep", c.name.data());
    }
    QCOMPARE(Q(model_->bending_force.GetColor()), QColor(255, 0, 0));
    // Written as numbers, apart from the design table: the points (669, 73) and (669, 193) must be
    // red in the grab.
    QCOMPARE(shot.pixelColor(632 + 37, 56 + 17), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(632 + 37, 176 + 17), QColor(255, 0, 0));  // deformation_rate
  }

  // QtTest runs the test of the same name once for each row. Column names and types must match the
  // QFETCH lines; fitsAsDesigned false means that the box has to change its font.
  void aTextWiderThanItsBoxIsShownWhole_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fitsAsDesigned");
    QTest::newRow("a depth that fits") << "punch_depth"
                                       << "2.17" << true;
    QTest::newRow("a force that fits") << "bending_force"
                                       << "9999" << true;
    QTest::newRow("a depth of six characters") << "punch_depth"
                                               << "152.36" << false;
    QTest::newRow("a force of six digits") << "bending_force"
                                           << "122826" << false;
    QTest::newRow("a long deduction") << "bend_deduction"
                                      << "-11212.3" << false;
    QTest::newRow("scientific") << "angular_correction"
                                << "-1.23456789012346E17" << false;
    QTest::newRow("recommended dies") << "recommended_dies"
                                      << "100 - 125" << true;
  }

  void aTextWiderThanItsBoxIsShownWhole() {
    QFETCH(QString, role);
    QFETCH(QString, text);
    QFETCH(bool, fitsAsDesigned);
    // A pointer to a member of the model, null for an unknown role; the same pointer leads to the
    // widget through its design name.
    const testing_support::Box box = testing_support::BoxOfRole(role.toStdString());
    QVERIFY(box != nullptr);
    QLineEdit* edit = window_->Edit(Q(testing_support::DesignNameOf(box)));
    // Taken before the text is set, as the look to compare with and to come back to.
    const QFont design = edit->font();
    (model_->*box).SetText(text.toStdString());
    QCOMPARE(edit->text(), text);
    // With the cursor at the start, a point by the right edge falls after the
    // last character: nothing is cut off.
    QCOMPARE(edit->cursorPosition(), 0);
    // For "152.36" the point must give position 6; a smaller number would mean that characters run
    // past the edge.
    QCOMPARE(edit->cursorPositionAt(QPoint(edit->width() - 4, edit->height() / 2)),
             static_cast<int>(text.size()));
    // A text that fits keeps the window's own look.
    QCOMPARE(edit->font() == design, fitsAsDesigned);
    (model_->*box).SetText("1");
    // A short text brings the design's font back, so a change made for a long one does not stick.
    QCOMPARE(edit->font(), design);
  }

  void thePictureShowsSixteenPixelsLeftAndTheLastColumnsShowTheWindowColour() {
    const QImage shot = Grab();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int y = 0; y < 321; y += 5) {
      // The picture ends at column 829 of the client; the last four columns, 830 to 833, have the
      // palette's button colour.
      for (int x = 830; x <= 833; ++x) QCOMPARE(shot.pixelColor(x, y), face);
    }
    // Where no control stands, the client shows the picture's pixel 16 columns on.
    const QPoint samples[] = {{0, 0},     {100, 20},  {194, 73},  {5, 100},   {195, 250},
                              {789, 290}, {790, 60},  {829, 100}, {829, 200}, {30, 200},
                              {102, 200}, {450, 100}, {0, 320},   {500, 30},  {700, 35}};
    for (const QPoint p : samples) {
      // The point (829, 100) shows the picture's pixel (845, 100), and (0, 0) shows (16, 0).
      QCOMPARE(shot.pixelColor(p), picture_.pixelColor(p.x() + 16, p.y()));
    }
  }
};

// Makes the QApplication and runs the slots. The class is declared in a source file, so its moc
// output has to be included below it.
QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
