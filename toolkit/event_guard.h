// Every Qt slot that reaches the model runs through Guarded: nothing thrown
// may cross Qt's event loop. The model already shows its own failures in the
// error box; anything else that escapes is shown there too.
#pragma once

#include <exception>
#include <utility>

#include "window/application.h"

namespace cintrelle::toolkit {

void ShowUnexpected(TApplication& application, const std::exception* e);

template <class Handler>
void Guarded(TApplication& application, Handler&& handler) noexcept {
  try {
    application.Deliver(std::forward<Handler>(handler));
  } catch (const std::exception& e) {
    ShowUnexpected(application, &e);
  } catch (...) {
    ShowUnexpected(application, nullptr);
  }
}

}  // namespace cintrelle::toolkit
