/*
 * Lets assistive technologies reach captions that are painted and so have no widget or QObject of
 * their own. Once the factory is installed, Qt asks it for a canvas's interface; that interface
 * lists the captions first and the widget children after them. A caption's interface is made on
 * first request, registered with Qt, and reads its text and place from the canvas when asked, so
 * it keeps no copy.
 */
#include "qt/caption_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "qt/main_window.h"

namespace cintrelle::qt {

namespace {

// One caption, read as a label's text is: a static text, no action of its
// own, no focus.
class CaptionAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CaptionAccessible(Canvas* canvas, std::size_t index) : canvas_(canvas), index_(index) {}

  // The QPointer turns null when the canvas is destroyed, so an interface still held by a client
  // reports itself invalid instead of reading freed memory.
  bool isValid() const override { return !canvas_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const Canvas* canvas = canvas_.data();
    return canvas == nullptr ? nullptr : canvas->window()->windowHandle();
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(canvas_.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    const Caption* caption = Own();
    if (caption == nullptr) return {};
    if (t == QAccessible::Name) return caption->text;
    if (t == QAccessible::Description) return caption->hint;
    return {};
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

  QRect rect() const override {
    const Canvas* canvas = canvas_.data();
    const Caption* caption = Own();
    if (canvas == nullptr || caption == nullptr) return {};
    // The place is in canvas coordinates and Qt expects screen ones; only the corner is mapped,
    // the size carries over.
    return {canvas->mapToGlobal(caption->place.topLeft()), caption->place.size()};
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    const Canvas* canvas = canvas_.data();
    state.invisible = canvas == nullptr || !canvas->isVisible();
    state.readOnly = true;  // as a label's text reads
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {}; }
  void doAction(const QString& /*name*/) override {}
  QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

 private:
  // Looked up at each use: null once the canvas is gone or its list has become too short for this
  // index, and callers then answer with empty text or an empty rectangle.
  const Caption* Own() const {
    const Canvas* canvas = canvas_.data();
    if (canvas == nullptr || index_ >= canvas->Captions().size()) return nullptr;
    return &canvas->Captions()[index_];
  }

  QPointer<Canvas> canvas_;
  std::size_t index_;
};

// The client area: its captions, then its child widgets.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas), canvas_(canvas) {}
  ~CanvasAccessible() override {
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  CanvasAccessible(const CanvasAccessible&) = delete;
  CanvasAccessible& operator=(const CanvasAccessible&) = delete;

  int childCount() const override { return Captions() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < Captions()) return CaptionAt(index);
    // Widget children are numbered after the captions: with 3 captions, child(4) is the base
    // class's child 1, and indexOfChild adds the 3 back.
    return QAccessibleWidget::child(index - Captions());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Only captions already made are compared, which is enough: a caption has no interface to look
    // for until CaptionAt makes it.
    for (std::size_t i = 0; i < ids_.size(); ++i) {
      if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? index : index + Captions();
  }

 private:
  int Captions() const { return static_cast<int>(canvas_->Captions().size()); }

  // Made when first asked for, and registered, so that the ids the bridge
  // gives them hold; deleted with this.
  QAccessibleInterface* CaptionAt(int index) const {
    // Fills every gap up to the index, so that ids_[i] is caption i: a first request for 2 makes
    // 0, 1 and 2.
    while (static_cast<int>(ids_.size()) <= index) {
      ids_.push_back(
          QAccessible::registerAccessibleInterface(new CaptionAccessible(canvas_, ids_.size())));
    }
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
  }

  Canvas* canvas_;
  mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* CanvasFactory(const QString& /*class_name*/, QObject* object) {
  if (auto* canvas = qobject_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
  return nullptr;
}

}  // namespace

void InstallCaptionAccessibility() {
  // The initialiser of a local static runs on the first call only, so later calls do not install
  // the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(CanvasFactory);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace cintrelle::qt
