// abaque -o FILE: the file is replaced whole, or left as it was, with no
// temporary file left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "run_command_line.h"

namespace cintrelle {
namespace {

namespace fs = std::filesystem;
using testing_support::CommandRun;
using testing_support::RunWords;

using Painter = std::function<std::string(const BendingChart&)>;

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "output_file_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  static CommandRun Run(const std::vector<std::string>& words, Painter painter) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> views(words.begin(), words.end());
    const cli::Environment environment{in, out, err, "9.9.9", std::move(painter), 1};
    CommandRun run;
    run.status = cli::RunCommandLine(views, environment);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  fs::path folder_;
};

const Painter kPainter = [](const BendingChart&) { return std::string("%PDF-nouveau"); };

TEST_F(OutputFileTest, AChartThatFailsLeavesTheFileAsItWas) {
  for (const char* format : {"csv", "pdf"}) {
    SCOPED_TRACE(format);
    Write("abaque", "ancien");
    const CommandRun run =
        Run({"abaque", "--re", "x", "--format", format, "-o", Path("abaque")}, kPainter);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "'x' n'est pas une valeur en virgule flottante correcte.\n"
              "projet_cintrelle : « " +
                  Path("abaque") + " » est laissé tel quel\n");
    EXPECT_EQ(Read("abaque"), "ancien");
    EXPECT_EQ(Entries(), std::set<std::string>{"abaque"});
  }
  Run({"abaque", "--re", "x", "--format", "csv", "-o", Path("nouveau.csv")}, kPainter);
  EXPECT_EQ(Entries(), std::set<std::string>{"abaque"});
}

TEST_F(OutputFileTest, APainterThatFailsLeavesTheFileAsItWas) {
  Write("abaque.pdf", "ancien");
  const CommandRun run =
      Run({"abaque", "--format", "pdf", "-o", Path("abaque.pdf")},
          [](const BendingChart&) -> std::string { throw std::runtime_error("plus de mémoire"); });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "projet_cintrelle : plus de mémoire\n");
  EXPECT_EQ(Read("abaque.pdf"), "ancien");
  EXPECT_EQ(Entries(), std::set<std::string>{"abaque.pdf"});
}

// A file that cannot take every byte (here beyond the size a process may
// write) is left as it was, and says why.
TEST_F(OutputFileTest, AWriteThatFailsLeavesTheFileAsItWas) {
  Write("abaque.pdf", "ancien");
  const Painter big = [](const BendingChart&) { return std::string(1 << 16, 'x'); };
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 4096;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const CommandRun run = Run({"abaque", "--format", "pdf", "-o", Path("abaque.pdf")}, big);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "projet_cintrelle : erreur d'écriture dans « " + Path("abaque.pdf") +
                         " » : fichier trop gros\n");
  EXPECT_EQ(Read("abaque.pdf"), "ancien");
  EXPECT_EQ(Entries(), std::set<std::string>{"abaque.pdf"});
}

// Replaced whole, with the permissions it had; a new file gets the usual ones.
TEST_F(OutputFileTest, AChartReplacesTheFileWhole) {
  Write("abaque.csv", std::string(100000, 'a'));
  ASSERT_EQ(::chmod(Path("abaque.csv").c_str(), 0640), 0);
  const CommandRun run = Run({"abaque", "--format", "csv", "-o", Path("abaque.csv")}, kPainter);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read("abaque.csv"), RunWords({"abaque", "--format", "csv"}).out);
  EXPECT_EQ(fs::status(Path("abaque.csv")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t mask = ::umask(022);
  EXPECT_EQ(Run({"abaque", "--format", "pdf", "-o", Path("neuf.pdf")}, kPainter).status, 0);
  ::umask(mask);
  EXPECT_EQ(Read("neuf.pdf"), "%PDF-nouveau");
  EXPECT_EQ(fs::status(Path("neuf.pdf")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(Entries(), (std::set<std::string>{"abaque.csv", "neuf.pdf"}));
}

// Through a link, the file it points at is replaced; the link stays.
TEST_F(OutputFileTest, ALinkStaysALink) {
  Write("vrai.pdf", "ancien");
  fs::create_symlink("vrai.pdf", Path("lien.pdf"));
  EXPECT_EQ(Run({"abaque", "--format", "pdf", "-o", Path("lien.pdf")}, kPainter).status, 0);
  EXPECT_TRUE(fs::is_symlink(Path("lien.pdf")));
  EXPECT_EQ(Read("vrai.pdf"), "%PDF-nouveau");
  EXPECT_EQ(Entries(), (std::set<std::string>{"lien.pdf", "vrai.pdf"}));
}

// Through a link to a file not made yet, the file is made where the link
// points, as a shell's > would; the link stays.
TEST_F(OutputFileTest, ALinkToAFileNotMadeYetStaysALink) {
  fs::create_symlink("cible.pdf", Path("lien.pdf"));
  EXPECT_EQ(Run({"abaque", "--format", "pdf", "-o", Path("lien.pdf")}, kPainter).status, 0);
  EXPECT_TRUE(fs::is_symlink(Path("lien.pdf")));
  EXPECT_EQ(Read("cible.pdf"), "%PDF-nouveau");
  EXPECT_EQ(Entries(), (std::set<std::string>{"cible.pdf", "lien.pdf"}));
}

TEST_F(OutputFileTest, AFileThatCannotBeMade) {
  const CommandRun missing =
      Run({"abaque", "--format", "csv", "-o", Path("absent/abaque.csv")}, kPainter);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "projet_cintrelle : impossible d'ouvrir « " + Path("absent/abaque.csv") +
                             " » : fichier ou dossier introuvable\n");
  fs::create_directory(Path("dossier"));
  const CommandRun folder = Run({"abaque", "--format", "csv", "-o", Path("dossier")}, kPainter);
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "projet_cintrelle : impossible d'ouvrir « " + Path("dossier") +
                            " » : c'est un dossier\n");
  EXPECT_EQ(Entries(), std::set<std::string>{"dossier"});
  EXPECT_TRUE(fs::is_empty(Path("dossier")));
}

}  // namespace
}  // namespace cintrelle
