// The reasons of a file that cannot be opened, read or written: the
// window model's (window/error_reason.h), which its files share.
#pragma once

#include "window/error_reason.h"

namespace cintrelle::cli {

using ::cintrelle::ErrorReason;

}  // namespace cintrelle::cli
