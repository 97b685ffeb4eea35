// An output file (-o) written whole or not at all: the window model's
// (window/whole_file.h), with which the part files are saved too.
#pragma once

#include "window/whole_file.h"

namespace cintrelle::cli {

using ::cintrelle::WriteWholeFile;

}  // namespace cintrelle::cli
