/*
 * Checks how a shop file is loaded and saved when links, a full disk, permissions or a second
 * program get in the way. The tests load a ShopFile, apply a change built by AddDie or SetCell,
 * then compare the outcome's message, the bytes on disk and often the folder's entries, where a
 * leftover temporary file would show. Two ShopFile objects on one path play two windows, and the
 * order of their loads and saves makes the conflict. The file size limit, the signal handler and
 * the environment belong to the whole process, so the tests that change them put them back.
 */
#include "window/shop_file.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>
#include <csignal>
#include <set>
#include <string>

#include "window/shop_json.h"

namespace cintrelle {
namespace {

namespace fs = std::filesystem;

// An added row has no earlier state, so the fields for the row before, the column and the text
// keep their defaults.
ShopChange AddDie(const ShopRow& row) {
  ShopChange change;
  change.kind = ShopChange::Kind::kAddRow;
  change.table = ShopTable::kDies;
  change.row = row;
  return change;
}

// The row to change is given by its whole content as last seen, not by an index, so a change made
// elsewhere to that row can be noticed at the save.
ShopChange SetCell(ShopTable table, const ShopRow& before, std::size_t column, std::string text) {
  ShopChange change;
  change.kind = ShopChange::Kind::kSetCell;
  change.table = table;
  change.before = before;
  change.column = column;
  change.text = std::move(text);
  return change;
}

class ShopFileTest : public testing_support::TemporaryFolderTest {
 protected:
  // A set, because a directory is listed in no fixed order. Subfolders count as one name and are
  // not entered.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::string File() const { return Path("atelier.json").string(); }

  // Kept as exact text so that a file or its .bak can be compared byte for byte.
  const std::string one_press_ =
      "{\"version\": 1, \"presses\": [{\"nom\": \"PPE 100\", \"capacite\": 100}]}";
};

TEST_F(ShopFileTest, AMissingFileIsAnEmptyShopMadeAtTheFirstSave) {
  // Neither the folder nor the file exists yet; the first save has to make both.
  ShopFile file(Path("sous-dossier") / "atelier.json");
  file.Load();
  EXPECT_FALSE(file.ReadOnly());
  EXPECT_TRUE(file.Content().Empty());
  const SaveOutcome saved = file.Apply(AddDie({"V16", "16", "88", "60"}));
  EXPECT_TRUE(saved.saved) << saved.message;
  EXPECT_EQ(saved.message, "");
  ShopFile again(Path("sous-dossier") / "atelier.json");
  again.Load();
  EXPECT_EQ(again.Content().Rows(ShopTable::kDies),
            (std::vector<ShopRow>{{"V16", "16", "88", "60"}}));
  // Nothing was replaced, so there is nothing to keep.
  EXPECT_EQ(fs::exists(Path("sous-dossier") / "atelier.json.bak"), false);
}

// Each save keeps the file it replaces as atelier.json.bak.
TEST_F(ShopFileTest, ASaveKeepsThePreviousFileAsBak) {
  Write("atelier.json", one_press_);
  ShopFile file(Path("atelier.json"));
  file.Load();
  ASSERT_TRUE(file.Apply(AddDie({"V16", "16", "", ""})).saved);
  EXPECT_EQ(Read("atelier.json.bak"), one_press_);
  const std::string first = Read("atelier.json");
  ASSERT_TRUE(file.Apply(AddDie({"V25", "25", "", ""})).saved);
  // Only one step back is kept: after the second save the .bak holds the first save, and the
  // starting file is gone.
  EXPECT_EQ(Read("atelier.json.bak"), first);
  EXPECT_EQ(Entries(), (std::set<std::string>{"atelier.json", "atelier.json.bak"}));
}

// A link to the file: the file it names is replaced, with its permissions,
// and the link stays.
TEST_F(ShopFileTest, ALinkedFileIsReplacedThroughItsLinkWithItsPermissions) {
  fs::create_directory(Path("ailleurs"));
  std::ofstream(Path("ailleurs") / "atelier.json", std::ios::binary) << one_press_;
  // Owner-only access differs from the 0644 a new file gets under the common umask of 022, so a
  // replacement made with default permissions would be noticed.
  fs::permissions(Path("ailleurs") / "atelier.json",
                  fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(Path("ailleurs") / "atelier.json", Path("atelier.json"));
  ShopFile file(Path("atelier.json"));
  file.Load();
  ASSERT_TRUE(file.Apply(AddDie({"V16", "16", "", ""})).saved);
  EXPECT_TRUE(fs::is_symlink(Path("atelier.json")));
  EXPECT_EQ(fs::status(Path("ailleurs") / "atelier.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The copy goes beside the real file, not beside the link.
  EXPECT_EQ(Read("ailleurs/atelier.json.bak"), one_press_);
  EXPECT_NE(Read("ailleurs/atelier.json").find("V16"), std::string::npos);
}

// A link to a shop not made yet (its folder kept elsewhere): the file is
// made where the link points, and the link stays.
TEST_F(ShopFileTest, ALinkToAShopNotMadeYetMakesItWhereItPoints) {
  fs::create_directory(Path("ailleurs"));
  // The link dangles here: its target folder exists but the file does not.
  fs::create_symlink(Path("ailleurs") / "atelier.json", Path("atelier.json"));
  ShopFile file(Path("atelier.json"));
  file.Load();
  ASSERT_TRUE(file.Apply(AddDie({"V16", "16", "", ""})).saved);
  EXPECT_TRUE(fs::is_symlink(Path("atelier.json")));
  EXPECT_NE(Read("ailleurs/atelier.json").find("V16"), std::string::npos);
  EXPECT_EQ(Entries(), (std::set<std::string>{"ailleurs", "atelier.json"}));
}

// A file cut in the middle (a crash of another program, a full disk) is
// never written over: it opens read-only, saying why.
TEST_F(ShopFileTest, AFileTruncatedInTheMiddleIsReadOnlyAndNeverWritten) {
  // The text is 64 bytes long, so 32 are kept and the cut falls inside the key "nom", before its
  // closing quote.
  const std::string cut = one_press_.substr(0, one_press_.size() / 2);
  Write("atelier.json", cut);
  ShopFile file(Path("atelier.json"));
  file.Load();
  EXPECT_TRUE(file.ReadOnly());
  EXPECT_EQ(file.Problem(), "impossible de lire l'atelier « " + File() +
                                " » : ligne 1 : le fichier s'arrête au milieu");
  const SaveOutcome saved = file.Apply(AddDie({"V16", "16", "", ""}));
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.message, "L'atelier n'est pas enregistré dans « " + File() +
                               " » : il est ouvert en lecture seule (" + file.Problem() + ")");
  EXPECT_EQ(Read("atelier.json"), cut);
  EXPECT_EQ(Entries(), std::set<std::string>{"atelier.json"});
}

// A disk that takes no more bytes: the file and its .bak stay as they were,
// no temporary file is left, and the change is not taken.
TEST_F(ShopFileTest, AFullDiskLeavesTheFileAsItWas) {
  Write("atelier.json", one_press_);
  // A copy with its own text shows whether a failed save touched the .bak before it gave up.
  Write("atelier.json.bak", "la copie d'avant");
  ShopFile file(Path("atelier.json"));
  file.Load();
  ShopRow big(4);
  // 65,536 bytes in the name alone, far over the 4,096 allowed below, so the write must fail
  // partway.
  big[0] = std::string(1 << 16, 'x');
  big[1] = "16";
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  // Only the soft limit is lowered; with the hard one untouched, the process may raise it again
  // without privileges.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process. Once ignored, the write fails with EFBIG instead, which
  // is the error the message reports.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const SaveOutcome saved = file.Apply(AddDie(big));
  ::setrlimit(RLIMIT_FSIZE, &before);
  // The limit and the handler are back before the checks, as both apply to the whole test program.
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.message,
            "L'atelier n'est pas enregistré dans « " + File() + " » : fichier trop gros");
  EXPECT_EQ(Read("atelier.json"), one_press_);
  EXPECT_EQ(Read("atelier.json.bak"), "la copie d'avant");
  // The change is refused in memory too, so the shop shown still matches the file.
  EXPECT_TRUE(file.Content().Rows(ShopTable::kDies).empty());
  EXPECT_EQ(Entries(), (std::set<std::string>{"atelier.json", "atelier.json.bak"}));
}

// Read-only even for root: the folder made immutable as well, where chmod
// is not enough.
void SetImmutable(const fs::path& folder, bool immutable) {
  // The assertions that stop early return from this helper only, not from the test that called it.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  int flags = 0;
  ASSERT_EQ(::ioctl(fd, FS_IOC_GETFLAGS, &flags), 0);
  // The flags are read first and a single bit is changed, so the folder's other attributes
  // survive.
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0) << "the test needs an immutable folder";
  ::close(fd);
}

// Read and enter rights stay, so the file can still be read; only creating, renaming or removing
// entries is refused. The mode is set before the immutable flag, which would block the change of
// mode.
void MakeReadOnly(const fs::path& folder) {
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() == 0) SetImmutable(folder, true);
}

// The reverse order of MakeReadOnly: the flag has to go before the mode can be changed.
void MakeWritable(const fs::path& folder) {
  if (::geteuid() == 0) SetImmutable(folder, false);
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(ShopFileTest, AReadOnlyFolderLeavesTheFileAsItWas) {
  fs::create_directory(Path("ro"));
  std::ofstream(Path("ro") / "atelier.json", std::ios::binary) << one_press_;
  ShopFile file(Path("ro") / "atelier.json");
  file.Load();
  MakeReadOnly(Path("ro"));
  const SaveOutcome saved = file.Apply(AddDie({"V16", "16", "", ""}));
  // Put back before the checks, so that the folder can be deleted afterwards whatever they find.
  MakeWritable(Path("ro"));
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.message, "L'atelier n'est pas enregistré dans « " +
                               (Path("ro") / "atelier.json").string() + " » : accès refusé");
  EXPECT_EQ(Read("ro/atelier.json"), one_press_);
  // One entry: neither a .bak nor a temporary file was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("ro")), fs::directory_iterator()), 1);
}

// Two windows on the same file, each saving in turn: the second reads the
// first one's change again before it saves, and both are kept.
TEST_F(ShopFileTest, TwoWindowsSavingInTurnKeepBothChanges) {
  Write("atelier.json", one_press_);
  ShopFile first(Path("atelier.json"));
  ShopFile second(Path("atelier.json"));
  first.Load();
  // Loaded before the first one saves, so the second starts from a shop without the V16 die.
  second.Load();
  ASSERT_TRUE(first.Apply(AddDie({"V16", "16", "", ""})).saved);
  const SaveOutcome saved =
      second.Apply(SetCell(ShopTable::kPresses, {"PPE 100", "100", "", ""}, press::kMargin, "15"));
  EXPECT_TRUE(saved.saved);
  // A save can succeed and still carry a message; the user is told that the file was read again.
  EXPECT_EQ(saved.message, "Un autre programme avait modifié l'atelier « " + File() +
                               " » : il est relu, et votre modification y est ajoutée");
  ShopFile again(Path("atelier.json"));
  again.Load();
  EXPECT_EQ(again.Content().Rows(ShopTable::kDies), (std::vector<ShopRow>{{"V16", "16", "", ""}}));
  EXPECT_EQ(again.Content().Rows(ShopTable::kPresses),
            (std::vector<ShopRow>{{"PPE 100", "100", "", "15"}}));
  EXPECT_EQ(second.Content(), again.Content());
}

// When the other program changed the very row: not saved, said, and the
// shop shows the file as it now is.
TEST_F(ShopFileTest, AChangeOfARowChangedElsewhereIsNotSavedAndSaysSo) {
  Write("atelier.json", one_press_);
  ShopFile first(Path("atelier.json"));
  ShopFile second(Path("atelier.json"));
  first.Load();
  second.Load();
  // Both windows start from this same row. Once the first has saved 110, no row matches it any
  // more, so the second's change to 90 has nowhere to go.
  const ShopRow press = {"PPE 100", "100", "", ""};
  ASSERT_TRUE(first.Apply(SetCell(ShopTable::kPresses, press, press::kCapacity, "110")).saved);
  const std::string after_first = Read("atelier.json");
  const SaveOutcome saved =
      second.Apply(SetCell(ShopTable::kPresses, press, press::kCapacity, "90"));
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.message, "L'atelier n'est pas enregistré dans « " + File() +
                               " » : un autre programme a modifié ou supprimé ce que vous "
                               "changiez ; l'atelier est relu tel qu'il est maintenant");
  EXPECT_EQ(Read("atelier.json"), after_first);
  EXPECT_EQ(second.Content().Rows(ShopTable::kPresses),
            (std::vector<ShopRow>{{"PPE 100", "110", "", ""}}));
}

// Broken by another program after it was read: not written over.
TEST_F(ShopFileTest, AFileBrokenElsewhereIsNotWrittenOver) {
  Write("atelier.json", one_press_);
  ShopFile file(Path("atelier.json"));
  file.Load();
  // The load went well, so the file is not read-only in memory; the damage is only met when Apply
  // reads it again.
  Write("atelier.json", "{\"version\": 1,");
  const SaveOutcome saved = file.Apply(AddDie({"V16", "16", "", ""}));
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.message, "L'atelier n'est pas enregistré dans « " + File() +
                               " » : un autre programme l'a modifié et il ne se lit plus (ligne 1 "
                               ": le fichier s'arrête au milieu)");
  EXPECT_EQ(Read("atelier.json"), "{\"version\": 1,");
}

TEST(DefaultShopPath, FollowsXdgConfigHomeThenHome) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // Copied into strings at once, since setenv may make the pointers from getenv stale.
  const std::string saved_xdg = xdg == nullptr ? "" : xdg;
  const std::string saved_home = std::getenv("HOME") == nullptr ? "" : std::getenv("HOME");
  ::setenv("XDG_CONFIG_HOME", "/srv/conf", 1);
  EXPECT_EQ(DefaultShopPath(), fs::path("/srv/conf/calculateur-pliage/atelier.json"));
  ::setenv("XDG_CONFIG_HOME", "relatif", 1);
  ::setenv("HOME", "/home/lucie", 1);
  // A relative XDG_CONFIG_HOME is passed over, and .config under HOME is used instead.
  EXPECT_EQ(DefaultShopPath(), fs::path("/home/lucie/.config/calculateur-pliage/atelier.json"));
  ::setenv("HOME", saved_home.c_str(), 1);
  // Unset and empty are different states, so a variable that was missing is removed again rather
  // than set to "".
  if (xdg == nullptr) {
    ::unsetenv("XDG_CONFIG_HOME");
  } else {
    ::setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
  }
}

}  // namespace
}  // namespace cintrelle
