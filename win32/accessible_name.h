// What a screen reader says of a control: its name (the caption beside it,
// as on Linux) and its description (its hint). Called again, the texts are
// replaced and screen readers told.
//
// The control answers WM_GETOBJECT itself with the system's own accessible
// object, only its name and description replaced: the way that holds on
// every Windows and under wine, whose oleacc keeps no annotation
// (IAccPropServices::SetHwndPropStr answers E_NOTIMPL). oleacc is loaded
// the first time a screen reader asks, so that start-up never loads it.
#pragma once

#include <windows.h>

#include <string_view>

namespace cintrelle::win32 {

void NameForScreenReaders(HWND control, std::string_view name, std::string_view description);

}  // namespace cintrelle::win32
