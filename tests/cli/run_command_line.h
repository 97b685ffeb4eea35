// The command line run in memory: its words, what it reads on standard input,
// and what it writes and returns.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace cintrelle::testing_support {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CommandRun RunWords(const std::vector<std::string>& words, const std::string& input = {},
                           unsigned jobs = 1) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> views(words.begin(), words.end());
  const cli::Environment environment{in, out, err, "9.9.9", {}, jobs};
  CommandRun run;
  run.status = cli::RunCommandLine(views, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace cintrelle::testing_support
