// The "Étalonner" dialog on Windows, a thin view of its model
// (window/calibration.h), as the Linux one: the test piece typed, the
// measured ΔL shown beside the formula's, the question before an earlier
// value is replaced, and the save into the shop's file. Modal: it works on
// the tools of the moment.
#pragma once

#include <windows.h>

#include <filesystem>

#include "window/calibration.h"

namespace cintrelle::win32 {

// `owner` and `window` wait until it is closed; true when a value went into
// the shop's file.
bool RunCalibrationDialog(HWND owner, HWND window, const WindowFields& fields,
                          const NumberFormat& format, const std::filesystem::path& shop_file,
                          const CalibrationInputs& start);

}  // namespace cintrelle::win32
