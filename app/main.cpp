// Calculateur de pliage: air bending of sheet metal on a press brake. Without
// arguments, the window; with a command, the same results on the command line.
#include <string_view>
#include <vector>

#include "calc/floating_point.h"
#include "calc/program_identity.h"
#include "cli/command_line.h"
#include "cli/shop_tables.h"
#include "cli/standard_streams.h"
#include "cli/usable_cores.h"
#include "qt/chart_pdf.h"
#include "qt/program.h"
#include "texts/environment_language.h"

int main(int argc, char* argv[]) {
  cintrelle::InitialiseFloatingPoint();
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (cintrelle::cli::WantsWindow(words)) {
    return cintrelle::qt::RunProgram(argc, argv, cintrelle::cli::ShopTableCsvCodec());
  }
  cintrelle::cli::StandardStreams streams;
  const cintrelle::cli::Environment environment{
      .in = streams.In(),
      .out = streams.Out(),
      .err = streams.Err(),
      .version = cintrelle::kVersion,
      .chart_pdf = cintrelle::qt::ChartPdf,
      .jobs = cintrelle::cli::UsableCores(),
      .language = cintrelle::texts::EnvironmentLanguageSources()};
  return cintrelle::cli::RunCommandLine(words, environment);
}
