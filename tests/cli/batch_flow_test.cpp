// calcul --lot as a stream: read errors, input that comes row by row, the
// ring of blocks going round many times, and the status of a batch whose
// failing row is not its last.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ios>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "cli/batch_engine.h"
#include "cli/command_line.h"
#include "run_command_line.h"

namespace cintrelle {
namespace {

using testing_support::CommandRun;
using testing_support::Records;
using testing_support::RunWords;

// Gives its text, then fails as a file buffer fails on a read error.
class FailingInput : public std::streambuf {
 public:
  FailingInput(std::string text, int error) : text_(std::move(text)), error_(error) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("read", std::error_code(error_, std::generic_category()));
  }

 private:
  std::string text_;
  int error_;
};

CommandRun RunOn(std::streambuf& input, std::vector<std::string_view> words, unsigned jobs) {
  std::istream in(&input);
  std::ostringstream out;
  std::ostringstream err;
  const cli::Environment environment{in, out, err, "9.9.9", {}, jobs};
  CommandRun run;
  run.status = cli::RunCommandLine(words, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(BatchFlowTest, AnInputThatCannotBeReadStopsBeforeAnyOutput) {
  FailingInput input("", EISDIR);
  const CommandRun run = RunOn(input, {"calcul", "--lot", "-"}, 1);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "projet_cintrelle : impossible de lire l'entrée standard : c'est un dossier\n");
}

TEST(BatchFlowTest, AFolderGivenAsTheBatch) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  const CommandRun run = RunWords({"calcul", "--lot", folder, "--format", "json"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "projet_cintrelle : impossible de lire « " + folder + " » : c'est un dossier\n");
}

// A read error mid-batch: the rows read before it are written, the one it
// cut (here across lines, in a copied column) is not, and standard error
// says where the reading stopped.
TEST(BatchFlowTest, AReadErrorMidBatchKeepsTheRowsBeforeIt) {
  const std::string rows = "ref,epaisseur,ve\nA,2,16\nB,3,25\n\"C\nD\",";
  const CommandRun whole = RunWords({"calcul", "--lot", "-"}, "ref,epaisseur,ve\nA,2,16\nB,3,25\n");
  for (const unsigned jobs : {1U, 3U}) {
    FailingInput input(rows, EIO);
    const CommandRun run = RunOn(input, {"calcul", "--lot", "-"}, jobs);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, whole.out);
    EXPECT_EQ(run.err,
              "projet_cintrelle : lecture de l'entrée standard interrompue à la ligne 4 : "
              "erreur d'entrée-sortie ; les lignes d'avant sont écrites, la suite manque\n");
  }
}

// Rows that arrive one at a time, as from a pipe fed row by row: each time
// the batch asks for the next row, every row before it is out and flushed.
class RowByRow : public std::streambuf {
 public:
  RowByRow(std::vector<std::string> rows, std::function<void(std::size_t)> on_request)
      : rows_(std::move(rows)), on_request_(std::move(on_request)) {}
  // The next row is always waiting, as from a fast pipe.
  void AlwaysMoreWaiting() { more_waiting_ = true; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == rows_.size()) return traits_type::eof();
    on_request_(next_);
    std::string& row = rows_[next_++];
    setg(row.data(), row.data(), row.data() + row.size());
    return traits_type::to_int_type(*gptr());
  }
  // Nothing is waiting beyond the row given, unless always more is.
  std::streamsize showmanyc() override {
    return more_waiting_ && next_ < rows_.size() ? static_cast<std::streamsize>(rows_[next_].size())
                                                 : 0;
  }

 private:
  std::vector<std::string> rows_;
  std::function<void(std::size_t)> on_request_;
  std::size_t next_ = 0;
  bool more_waiting_ = false;
};

// Keeps what was flushed, and how often.
class FlushLog : public std::stringbuf {
 public:
  std::string flushed;
  int flushes = 0;

 protected:
  int sync() override {
    flushed = str();
    ++flushes;
    return 0;
  }
};

// calcul --lot on `threads` workers, fed by `input`, written into `log`.
int RunFed(std::streambuf& input, FlushLog& log, unsigned threads) {
  std::istream in(&input);
  std::ostream out(&log);
  std::ostringstream err;
  cli::BatchPlan plan;
  plan.threads = threads;
  return cli::RunBatch(in, "l'entrée standard", out, err, cli::BatchFormat::kCsv, plan);
}

TEST(BatchFlowTest, SlowInputGetsEachRowAsItIsWorkedOut) {
  for (const unsigned threads : {0U, 1U, 3U}) {
    SCOPED_TRACE(threads);
    std::vector<std::string> rows = {"epaisseur,ve\n"};
    for (int i = 1; i <= 6; ++i)
      rows.push_back(std::to_string(i) + ",1" + std::to_string(i) + "\n");
    FlushLog log;
    std::vector<std::size_t> lines_out;
    RowByRow input(rows, [&](std::size_t row) {
      if (row < 2) return;
      const std::string out = log.flushed;
      lines_out.push_back(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')));
    });
    EXPECT_EQ(RunFed(input, log, threads), 0);
    // Asked for row k (from 2), the header and the k - 1 rows before it are out.
    EXPECT_EQ(lines_out, (std::vector<std::size_t>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Records(log.str()).size(), 7U);
  }
}

// Input that comes in pieces, as a person types it: whenever the reader
// would wait for the next piece, every row it has read is out and flushed,
// the header first, a row whose line ends on a CR without its LF, and the
// rows before a copied cell that is still open across lines.
TEST(BatchFlowTest, EveryRowIsOutWhenTheReaderWouldWait) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::size_t> out;  // records flushed when piece k (from 1) is asked for
  };
  for (const Case& c : {
           Case{"the header", {"epaisseur,ve\n", "2,16\n"}, {1}},
           Case{"CR line ends", {"epaisseur,ve\r", "2,16\r", "3,25\r", "\n"}, {1, 2, 3}},
           Case{"an input left open", {"ref,epaisseur,ve\nA,\"2,16\n", "B,3,25\n"}, {2}},
           Case{"a copied cell across lines",
                {"ref,epaisseur,ve\nA,2,16\n\"B\n", "C\",3,25\n", "D,4,32\n"},
                {2, 3}},
       }) {
    for (const unsigned threads : {0U, 3U}) {
      SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
      FlushLog log;
      std::vector<std::size_t> out;
      RowByRow input(c.pieces, [&](std::size_t piece) {
        if (piece > 0) out.push_back(testing_support::FieldsOf(log.flushed).value().size());
      });
      RunFed(input, log, threads);
      EXPECT_EQ(out, c.out);
    }
  }
}

// A line past the reader's limit is refused there: its row goes out with
// every row before it while the rest of the line is still coming, however
// fast, and the rows after it follow.
TEST(BatchFlowTest, ALineTooLongGoesOutBeforeItsEnd) {
  for (const unsigned threads : {0U, 3U}) {
    SCOPED_TRACE(threads);
    std::vector<std::string> pieces = {"epaisseur,ve\n", "2,16\n"};
    for (int i = 0; i < 64; ++i) pieces.emplace_back(std::size_t{1} << 16, 'a');
    pieces.emplace_back("\n3,25\n");
    FlushLog log;
    std::string out_before_the_end;
    RowByRow input(pieces, [&](std::size_t piece) {
      if (piece + 1 == pieces.size()) out_before_the_end = log.flushed;
    });
    input.AlwaysMoreWaiting();
    EXPECT_EQ(RunFed(input, log, threads), 1);
    // Its row is over a MiB long: looked at by its end.
    EXPECT_EQ(std::count(out_before_the_end.begin(), out_before_the_end.end(), '\n'), 3);
    EXPECT_TRUE(out_before_the_end.ends_with(",ligne 3 : ligne trop longue\n"));
    const std::string all = log.str();
    const std::string alone = RunWords({"calcul", "--lot", "-"}, "epaisseur,ve\n3,25\n").out;
    EXPECT_TRUE(all.starts_with(out_before_the_end));
    EXPECT_EQ(all.substr(out_before_the_end.size()), alone.substr(alone.find('\n') + 1));
  }
}

// Started with its standard input closed, a batch of it says so, whatever
// the command and format, with nothing written.
TEST(BatchFlowTest, AClosedStandardInput) {
  for (const std::vector<std::string_view>& words : {
           std::vector<std::string_view>{"calcul", "--lot", "-"},
           std::vector<std::string_view>{"calcul", "--lot", "-", "--format", "json"},
           std::vector<std::string_view>{"developpe", "--lot", "-"},
       }) {
    std::istream in(nullptr);
    std::ostringstream out;
    std::ostringstream err;
    const cli::Environment environment{in, out, err, "9.9.9", {}, 2};
    EXPECT_EQ(cli::RunCommandLine(words, environment), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "projet_cintrelle : impossible de lire le lot : l'entrée standard est fermée\n");
  }
}

// A failure on a worker thread (out of memory) is not a batch that went
// well: it reaches the caller, whichever thread and block it happened on.
TEST(BatchFlowTest, AWorkersFailureReachesTheCaller) {
  class Throwing : public cli::BatchRows {
   public:
    bool Work(const cli::BatchRowTexts& row, const Material*, std::string& out) override {
      if (row.line % 50 == 0) throw std::runtime_error("plus de mémoire");
      out += "ok\n";
      return true;
    }
    void Refuse(const cli::BatchRowTexts&, std::string_view, std::string& out) override {
      out += "refusé\n";
    }
  };
  static constexpr std::string_view kInputs[] = {"ve"};
  cli::BatchCommand command;
  command.keys = {kInputs, {}, {}};
  command.rows = [](const cli::CsvDialect&) { return std::make_unique<Throwing>(); };
  std::string input = "ve\n";
  for (int i = 0; i < 200; ++i) input += "8\n";
  for (const unsigned threads : {1U, 2U, 3U}) {
    cli::BatchPlan plan;
    plan.threads = threads;
    plan.block_rows = 7;
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_THROW(cli::RunBatchOf(command, in, "x", out, err, plan), std::runtime_error) << threads;
  }
}

// A file whose rows are all there is written block by block, not flushed row
// by row.
TEST(BatchFlowTest, AWaitingFileKeepsItsBlocks) {
  std::string text = "epaisseur,ve\n";
  for (int i = 0; i < 3000; ++i) text += std::to_string(1 + i % 9) + ",16\n";
  for (const unsigned threads : {0U, 3U}) {
    std::istringstream in(text);
    FlushLog log;
    std::ostream out(&log);
    std::ostringstream err;
    cli::BatchPlan plan;
    plan.threads = threads;
    EXPECT_EQ(cli::RunBatch(in, "x", out, err, cli::BatchFormat::kCsv, plan), 0);
    EXPECT_EQ(Records(log.str()).size(), 3001U);
    EXPECT_LE(log.flushes, 2) << threads;
  }
}

// Many rows of every kind, cut in blocks of a few rows.
std::string ManyRows() {
  std::string input = "ref,epaisseur,angle,ve,materiau\n";
  const char* materials[] = {"", "S355JR", "DC04", "inconnu"};
  for (int i = 0; i < 600; ++i) {
    input += "R" + std::to_string(i) + "," + (i % 13 == 5 ? "x" : std::to_string(1 + i % 17)) +
             "," + std::to_string(30 + i % 150) + "," + std::to_string(6 + i % 300) + "," +
             materials[i % 4];
    if (i % 97 == 0) input += ",extra";
    input += i % 2 == 0 ? "\n" : "\r\n";
  }
  return input;
}

std::string RunPlanned(const std::string& input, const cli::BatchPlan& plan,
                       cli::BatchFormat format, int& status) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  status = cli::RunBatch(in, "x", out, err, format, plan);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

// Far more blocks than the ring has slots (2 × threads + 1), so that every
// slot is reused many times: the output is the one thread's, row for row.
TEST(BatchFlowTest, TheRingReusesItsSlots) {
  const std::string input = ManyRows();
  for (const cli::BatchFormat format : {cli::BatchFormat::kCsv, cli::BatchFormat::kJson}) {
    for (const std::size_t block_rows : {1U, 3U}) {
      cli::BatchPlan plan;
      plan.block_rows = block_rows;
      int status = -1;
      const std::string alone = RunPlanned(input, plan, format, status);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(std::count(alone.begin(), alone.end(), '\n'),
                format == cli::BatchFormat::kCsv ? 601 : 600);
      for (const unsigned threads : {1U, 2U, 3U}) {
        plan.threads = threads;
        int ring_status = -1;
        const std::string ring = RunPlanned(input, plan, format, ring_status);
        EXPECT_EQ(ring_status, 1) << threads;
        EXPECT_TRUE(ring == alone) << "threads " << threads << ", blocks of " << block_rows;
      }
    }
  }
}

// The status says a row failed wherever that row stands: first, in the
// middle of a block, or refused, with blocks after it that all work out.
TEST(BatchFlowTest, AFailingRowBeforeTheLastBlockStillGivesStatusOne) {
  std::string good;
  for (int i = 0; i < 40; ++i) good += std::to_string(1 + i % 9) + ",16\n";
  struct Case {
    const char* name;
    std::string input;
  };
  for (const Case& c : {
           Case{"first row fails", "epaisseur,ve\nx,16\n" + good},
           Case{"second row of a block fails", "epaisseur,ve\n1,16\nx,16\n" + good},
           Case{"a row refused", "epaisseur,ve\n1,16\n2\n" + good},
       }) {
    for (const unsigned threads : {0U, 1U, 2U, 3U}) {
      cli::BatchPlan plan;
      plan.threads = threads;
      plan.block_rows = 4;
      int status = -1;
      RunPlanned(c.input, plan, cli::BatchFormat::kCsv, status);
      EXPECT_EQ(status, 1) << c.name << ", threads " << threads;
    }
  }
}

}  // namespace
}  // namespace cintrelle
