#include "qt/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "qt/caption_accessible.h"
#include "qt/decimal_separator.h"
#include "qt/png.h"
#include "qt/qt_text.h"
#include "qt/qt_translation.h"
#include "qt/window_font.h"
#include "qt/window_scale.h"
#include "resources/background_picture.h"
#include "window/design_texts.h"

namespace cintrelle::qt {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // clBtnFace: the system's button face.
  QPalette p = palette();
  p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  setPalette(p);
  InstallCaptionAccessibility();
}

void Canvas::SetPicture(QImage picture, QPoint at) {
  picture_ = std::move(picture);
  at_ = at;
}

void Canvas::SetCaptions(std::vector<Caption> captions) {
  captions_ = std::move(captions);
  update();
}

bool Canvas::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // The hint of the caption under the mouse, shown until the mouse leaves
    // it, as a label's would be; elsewhere the event goes on up.
    const auto* help = static_cast<QHelpEvent*>(event);
    for (const Caption& caption : captions_) {
      if (!caption.hint.isEmpty() && caption.place.contains(help->pos())) {
        QToolTip::showText(help->globalPos(), caption.hint, this, caption.place);
        return true;
      }
    }
  }
  return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    // On a dense screen the picture grows with the controls around it: pixel
    // for pixel at whole ratios, smoothly between them.
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != static_cast<int>(ratio));
    // Clipped to what needs painting, less the captions, as when they were
    // widgets of their own: between whole ratios Qt scales smoothly by
    // another road within a plain rectangle, one colour level apart. Drawn
    // whole, so that such a scaling never shows the seam of a piece drawn
    // apart.
    QRegion under_captions;
    for (const Caption& caption : captions_) under_captions += caption.place;
    painter.setClipRegion(event->region() - under_captions);
    painter.drawImage(at_, picture_);
    painter.setClipping(false);
  }
  for (const Caption& caption : captions_) {
    if (event->region().intersects(caption.place)) PaintCaption(painter, caption);
  }
}

MainWindow::MainWindow(CalculatorWindow& model)
    : QMainWindow(nullptr), model_(model), commands_(new WindowCommands(model, this)) {
  setObjectName("cintrelle");
  setWindowTitle(ToQString(design::WindowCaption(model_.App().Language())));
  // A window whose size cannot change offers no maximize button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Scroll bars show only when the client area is smaller than the
  // controls' extent; at the fixed size it never is.
  scroll_area_ = new QScrollArea(this);
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_area_->setWidgetResizable(false);
  canvas_ = new Canvas(scroll_area_);
  const QSize client(ToWindow(design::kWindow.client_width),
                     ToWindow(design::kWindow.client_height));
  canvas_->resize(client);
  Build();
  commands_->OnLanguageChosen([this](texts::Language language) { SetLanguage(language); });
  scroll_area_->setWidget(canvas_);
  setCentralWidget(scroll_area_);
  setFixedSize(client);
  move(DesignPlaceOnScreen());
}

QPoint MainWindow::DesignPlaceOnScreen() const {
  QPoint place(design::kWindow.left, design::kWindow.top);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return place;
  // The design place, unless the window would then run off the screen.
  const QRect available = screen->availableGeometry();
  place.setX(std::max(available.left(), std::min(place.x(), available.right() + 1 -
                                                                ToWindow(design::kWindow.width))));
  place.setY(std::max(available.top(), std::min(place.y(), available.bottom() + 1 -
                                                               ToWindow(design::kWindow.height))));
  return place;
}

std::function<QImage()> MainWindow::PictureDecoder() const {
  const auto picture_control =
      std::find_if(design::kControls.begin(), design::kControls.end(),
                   [](const design::Control& c) { return c.kind == design::Kind::Picture; });
  const QPoint design_at = picture_control != design::kControls.end()
                               ? QPoint(picture_control->left, picture_control->top)
                               : QPoint();
  // Worked out here, before a thread asks for it.
  const bool shrunk = WindowScale() != 1;
  const qreal ratio = canvas_->devicePixelRatioF();
  const std::string_view path = model_.App().Language() == texts::Language::kFrench
                                    ? kBackgroundPicturePath
                                    : kEnglishBackgroundPicturePath;
  return [design_at, shrunk, ratio, path] {
    QImage decoded = ReadPng(ToQString(path));
    if (!shrunk || decoded.isNull()) return decoded;
    // On a screen too small for the design the picture shrinks with it,
    // straight to the screen's pixels.
    QImage shrunk_picture =
        decoded.scaled(ToWindow(QRect(design_at, decoded.size())).size() * ratio,
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shrunk_picture.setDevicePixelRatio(ratio);
    return shrunk_picture;
  };
}

void MainWindow::Build() {
  // Decoding the picture and loading the font are the two largest pieces of
  // start-up work and need nothing from each other: the picture is decoded on
  // a thread of its own while this one loads the font and makes the controls
  // (or on get(), should no thread be had).
  std::future<QImage> picture =
      std::async(std::launch::async | std::launch::deferred, PictureDecoder());
  canvas_->setFont(WindowFont().font);
  const texts::Language language = model_.App().Language();
  std::optional<QPoint> picture_at;
  for (const design::Control& control : design::kControls) {
    switch (control.kind) {
      case design::Kind::Picture:
        picture_at = ToWindow(control).topLeft();
        break;
      case design::Kind::Label:
        break;
      case design::Kind::Edit: {
        auto* edit = new FieldEdit(*model_.BoxNamed(control.name), control, language, canvas_);
        edits_.push_back(edit);
        edit->SetArrows(model_.SpinnerOf(control.name));
        edit->SetMenuEntries(
            [this, name = edit->objectName()](QMenu& menu) { commands_->AddTo(menu, name); });
        // Enter in any box: the results again, for the die shown.
        connect(edit, &QLineEdit::returnPressed, this, [this] { model_.PressEnter(); });
        break;
      }
      case design::Kind::Spinner:
        spinners_.push_back(
            new SpinButtons(*model_.SpinnerNamed(control.name), control, language, canvas_));
        break;
    }
  }
  canvas_->SetCaptions(MakeCaptions());
  if (picture_at) {
    picture_at_ = *picture_at;
    canvas_->SetPicture(picture.get(), *picture_at);
  }
  SetTabOrder();
}

std::vector<Caption> MainWindow::MakeCaptions() const {
  std::vector<Caption> captions;
  for (const design::Control& control : design::kControls) {
    if (control.kind == design::Kind::Label) {
      captions.push_back(MakeCaption(control, canvas_->font(), model_.App().Language()));
    }
  }
  return captions;
}

void MainWindow::SetLanguage(texts::Language language) {
  model_.App().SetLanguage(language);
  SpeakQtTexts(language);
  commands_->SetLanguage(language);
  setWindowTitle(ToQString(design::WindowCaption(language)));
  if (picture_at_) canvas_->SetPicture(PictureDecoder()(), *picture_at_);
  canvas_->SetCaptions(MakeCaptions());
  for (FieldEdit* edit : edits_) edit->SetLanguage(language);
  for (SpinButtons* spinner : spinners_) spinner->SetLanguage(language);
}

const Caption* MainWindow::CaptionNamed(const QString& name) const {
  for (const Caption& caption : canvas_->Captions()) {
    if (caption.name == name) return &caption;
  }
  return nullptr;
}

void MainWindow::SetTabOrder() {
  std::vector<const design::Control*> stops;
  for (const design::Control& control : design::kControls) {
    if (control.kind == design::Kind::Edit) stops.push_back(&control);
  }
  std::sort(stops.begin(), stops.end(),
            [](const auto* a, const auto* b) { return a->tab_order < b->tab_order; });
  for (std::size_t i = 1; i < stops.size(); ++i) {
    setTabOrder(Edit(ToQString(stops[i - 1]->name)), Edit(ToQString(stops[i]->name)));
  }
}

void MainWindow::ShowAtStart() {
  show();
  // No control is named to take the focus first: the first tab stop takes it.
  const auto first_stop = std::find_if(design::kControls.begin(), design::kControls.end(),
                                       [](const design::Control& c) { return c.tab_order == 0; });
  FieldEdit* first = Edit(ToQString(first_stop->name));
  first->setFocus(Qt::OtherFocusReason);
  first->selectAll();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator(model_);
  QMainWindow::changeEvent(event);
}

}  // namespace cintrelle::qt
