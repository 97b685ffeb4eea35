// The command line run in memory: its words, what it reads on standard input,
// and what it writes and returns; and its csv output read back.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "tests/support/csv_records.h"

namespace cintrelle::testing_support {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// In a session of the language the sources say (none: French).
inline CommandRun RunWordsIn(const texts::LanguageSources& language,
                             const std::vector<std::string>& words, const std::string& input = {},
                             unsigned jobs = 1) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> views(words.begin(), words.end());
  const cli::Environment environment{in, out, err, "9.9.9", {}, jobs, {}, language};
  CommandRun run;
  run.status = cli::RunCommandLine(views, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline CommandRun RunWords(const std::vector<std::string>& words, const std::string& input = {},
                           unsigned jobs = 1) {
  return RunWordsIn({}, words, input, jobs);
}

// The records of what the command line wrote as csv, each as its fields; a
// malformed record fails the test.
inline std::vector<std::vector<std::string>> Records(const std::string& csv) {
  auto rows = FieldsOf(csv);
  EXPECT_TRUE(rows.has_value()) << "malformed csv:\n" << csv;
  return rows.value_or(std::vector<std::vector<std::string>>{});
}

}  // namespace cintrelle::testing_support
