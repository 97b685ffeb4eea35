// What a failed step of a file written whole says: the system's error in
// the program's words, on Linux and under wine alike (Windows' own codes by
// the errno they stand for).
#include "window/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "tests/support/temporary_folder.h"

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
  EXPECT_EQ(renamed->Reason(), "fichier ou dossier introuvable");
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

}  // namespace
}  // namespace cintrelle
