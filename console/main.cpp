// Calculateur de pliage on the Windows console: the command line, the same
// commands, outputs and statuses as on Linux. The window is a program of its
// own there (Windows makes a program either a console one or a windowed
// one): without a command, this one starts it.
#include <string>
#include <string_view>
#include <vector>

#include "calc/floating_point.h"
#include "calc/program_identity.h"
#include "cli/command_line.h"
#include "cli/standard_streams.h"
#include "cli/usable_cores.h"
#include "console/window_program.h"
#include "console/windows_console.h"

int wmain(int argc, wchar_t* argv[]) {
  cintrelle::InitialiseFloatingPoint();
  const std::vector<std::string> arguments = cintrelle::console::Utf8Words(argc, argv);
  const std::vector<std::string_view> words(arguments.begin(), arguments.end());
  const cintrelle::console::Utf8ConsoleOutput utf8_console;
  cintrelle::cli::StandardStreams streams;
  if (cintrelle::cli::WantsWindow(words))
    return cintrelle::console::StartWindowProgram(streams.Err());
  // No PDF painter here: the chart's PDF belongs to the window program.
  const cintrelle::cli::Environment environment{.in = streams.In(),
                                                .out = streams.Out(),
                                                .err = streams.Err(),
                                                .version = cintrelle::kVersion,
                                                .chart_pdf = {},
                                                .jobs = cintrelle::cli::UsableCores(),
                                                .language = cintrelle::console::SessionLanguage()};
  return cintrelle::cli::RunCommandLine(words, environment);
}
