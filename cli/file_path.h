// A file named in UTF-8, as the system opens it: the window model's
// (window/file_path.h).
#pragma once

#include "window/file_path.h"

namespace cintrelle::cli {

using ::cintrelle::FilePath;

}  // namespace cintrelle::cli
