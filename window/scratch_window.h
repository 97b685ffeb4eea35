// A window model that shows nothing: no screen, no handler, no error box.
// Figures are worked out on it where the real window must stay as it is
// (the bending chart's dies, a part's own thickness, die and radius).
#pragma once

#include <string>

#include "window/application.h"
#include "window/fields.h"
#include "window/window_fields.h"

namespace cintrelle {

class NoErrorBox : public ErrorBox {
 public:
  void Show(const std::string& /*caption*/, const ErrorText& /*text*/) override {}
};

struct ScratchWindow {
  NoErrorBox box;
  Application application{box, ""};
  Form form{application};
  WindowFields fields{form};
};

}  // namespace cintrelle
