// What a failed step of a file written whole says: the system's error in
// the program's words, on Linux and under wine alike (Windows' own codes by
// the errno they stand for).
#include "window/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ios>
#include <optional>
#include <string>
#include <variant>

#include "tests/support/temporary_folder.h"
#include "window/error_reason.h"

namespace cintrelle {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public testing_support::TemporaryFolderTest {};

TEST_F(WholeFileTest, AStepThatFailsSaysWhyInOurWords) {
  Write("atelier.json", "{}");
  std::variant<PendingFile, WriteFault> pending = WriteBeside(Path("atelier.json"), "[]");
  ASSERT_TRUE(std::holds_alternative<PendingFile>(pending));
  PendingFile moved = std::get<PendingFile>(pending);
  moved.target = Path("absent") / "atelier.json";
  const std::optional<WriteFault> renamed = PutInPlace(moved);
  ASSERT_TRUE(renamed.has_value());
  EXPECT_EQ(renamed->step, WriteFault::Step::kReplace);
#ifndef _WIN32
  // Wine's rename says an input-output error for any fault.
  EXPECT_EQ(renamed->Reason(), "fichier ou dossier introuvable");
#endif
  EXPECT_FALSE(fs::exists(moved.temporary));

  const std::optional<WriteFault> made = ReplaceWhole(Path("absent") / "atelier.json", "[]");
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->step, WriteFault::Step::kOpen);
  EXPECT_EQ(made->Reason(), "fichier ou dossier introuvable");

  std::error_code error;
  fs::create_directories(Path("atelier.json") / "sous-dossier", error);
  ASSERT_TRUE(error);
  const WriteFault fault{WriteFault::Step::kOpen, error};
  EXPECT_EQ(fault.Reason(), "un élément du chemin n'est pas un dossier");
  EXPECT_EQ(Read("atelier.json"), "{}");
}

// The system's own codes, as Windows' standard library hands a failed
// rename's or folder's on: by the errno each stands for, not taken for one.
TEST(ErrorReasonTest, TheSystemsCodesByTheErrnoTheyStandFor) {
  struct Code {
    int value;
    const char* reason;
  };
#ifdef _WIN32
  // ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_DISK_FULL.
  const Code codes[] = {{3, "fichier ou dossier introuvable"},
                        {5, "accès refusé"},
                        {112, "plus de place sur le disque"}};
#else
  const Code codes[] = {{ENOENT, "fichier ou dossier introuvable"},
                        {EACCES, "accès refusé"},
                        {ENOSPC, "plus de place sur le disque"}};
#endif
  for (const Code& code : codes) {
    EXPECT_EQ(ErrorReason(std::error_code(code.value, std::system_category())), code.reason)
        << code.value;
  }
  EXPECT_EQ(ErrorReason(std::make_error_code(std::io_errc::stream)), "erreur de lecture");
}

}  // namespace
}  // namespace cintrelle
