// The data folder's name rule and location, and whole-file writes that fail or stop part way.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_recovery.h"
#include "engine/storage/write_fault.h"
#include "storage_fixture.h"

namespace engine::storage {
namespace {

using testing::StorageTest;
using namespace std::string_literals;

// Lets callers that catch std::invalid_argument handle a refused name as well.
static_assert(std::is_base_of_v<std::invalid_argument, BadName>);

// shownAs includes the quotation marks, because the message must contain the name in exactly that
// form.
struct BadNameCase {
  std::string name;
  std::string shownAs;  // how what() must quote it
};

TEST_F(StorageTest, FileNamesThatCouldLeaveTheFolderAreRefused) {
  // Refused are the empty name, the two dot names, anything with a slash or backslash, and control
  // bytes. In the message a control byte becomes \x and two hex digits, so a newline shows as \x0a
  // and cannot break a log line, while a backslash is shown as it is.
  const std::vector<BadNameCase> cases = {
      {"", "\"\""},
      {".", "\".\""},
      {"..", "\"..\""},
      {"/etc/passwd", "\"/etc/passwd\""},
      {"saves/prefs.json", "\"saves/prefs.json\""},
      {"prefs.json/", "\"prefs.json/\""},
      {"..\\prefs.json", "\"..\\prefs.json\""},
      {"C:\\prefs.json", "\"C:\\prefs.json\""},
      {"pre\0fs"s, "\"pre\\x00fs\""},
      {"line\nbreak", "\"line\\x0abreak\""},
      {"tab\t", "\"tab\\x09\""},
      {"\x1b[31mred", "\"\\x1b[31mred\""},
      {"del\x7f", "\"del\\x7f\""},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.shownAs);
    try {
      (void)folder_.PathOf(bad.name);
      // Does not end the test, so the remaining names are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const BadName& error) {
      // The error carries the name unchanged, zero byte included; only what() holds the escaped
      // form.
      EXPECT_EQ(error.Name(), bad.name);
      EXPECT_NE(std::string(error.what()).find(bad.shownAs), std::string::npos) << error.what();
    }
    // Every operation that takes a name goes through the same check.
    EXPECT_THROW((void)folder_.Write(bad.name, "x"), BadName);
    EXPECT_THROW((void)folder_.Read(bad.name), BadName);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{}) << "a refused name must create nothing";
}

TEST_F(StorageTest, PlainFileNamesStayInTheFolder) {
  // Only the exact names "." and ".." are special: leading dots, three dots, spaces and non-ASCII
  // letters are all allowed.
  for (std::string name : {"prefs.json", "...", ".hidden", "..x", "a b.json", "naïve-名前.json"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(folder_.PathOf(name), dir_ / name);
    EXPECT_EQ(folder_.PathOf(name).parent_path(), dir_);
  }
}

TEST_F(StorageTest, FolderIsCreatedWithItsParentsOnFirstUse) {
  DataFolder nested(dir_ / "a" / "b" / "strut");
  // Building a DataFolder touches nothing on disk; the first write makes all three levels.
  EXPECT_FALSE(std::filesystem::exists(nested.Root()));
  ASSERT_TRUE(nested.Write("prefs.json", "{}"));
  EXPECT_EQ(nested.Read("prefs.json"), "{}");
}

// Restores one environment variable when it goes out of scope.
class ScopedEnv {
 public:
  // A null value unsets the variable. That is a different case from an empty string, and the
  // folder test needs both.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string before the change, because setenv may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(StorageTest, DefaultFolderFollowsXdgThenHome) {
  // Named strings, because the cases below hold only their c_str() pointers.
  const std::string xdg = (dir_ / "xdg").string();
  const std::string home = (dir_ / "home").string();
  struct Case {
    const char* xdgValue;
    const char* homeValue;
    std::filesystem::path expected;
  };
  // XDG_DATA_HOME counts only when it is an absolute path; unset, empty or relative, it gives way
  // to .local/share under HOME.
  const std::vector<Case> cases = {
      {xdg.c_str(), home.c_str(), dir_ / "xdg" / "strut"},
      {nullptr, home.c_str(), dir_ / "home" / ".local" / "share" / "strut"},
      {"", home.c_str(), dir_ / "home" / ".local" / "share" / "strut"},
      {"relative/data", home.c_str(), dir_ / "home" / ".local" / "share" / "strut"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.string());
    // Both variables are put back at the end of each round, so no case sees the values of the one
    // before.
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
    ScopedEnv homeEnv("HOME", c.homeValue);
    EXPECT_EQ(DataFolder::Default().Root(), c.expected);
  }
  ScopedEnv xdgEnv("XDG_DATA_HOME", nullptr);
  ScopedEnv homeEnv("HOME", nullptr);
  // With neither variable there is no place to choose, and the call throws instead of picking one.
  EXPECT_THROW(DataFolder::Default(), std::runtime_error);
}

TEST_F(StorageTest, WriteReplacesWholeContentsAndLeavesNoTemporaryFile) {
  std::string binary = "a\0b\xff\n"s;
  std::string large(300 * 1024, 'x');  // more than one read-back chunk
  // A different last byte shows whether the final chunk really arrived.
  large[large.size() - 1] = 'y';
  // Goes from short to empty to large and back to short on one target, so bytes left over from
  // longer contents would show.
  for (const std::string& contents : {"first"s, ""s, binary, large, "last"s}) {
    ASSERT_TRUE(WriteFileAtomic(Path("f"), contents));
    EXPECT_EQ(ReadFile(Path("f")), contents);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"f"});
  EXPECT_EQ(ReadFile(Path("missing")), std::nullopt);
}

// Fails the first time `step` is reached.
void FailAt(WriteStep failing) {
  SetWriteFaultHook([failing](WriteStep step, const auto&, const auto&) {
    return step == failing ? WriteFault::kFail : WriteFault::kNone;
  });
}

TEST_F(StorageTest, FailureAtAnyStepKeepsTheOldFileAndRemovesTheTemporary) {
  for (auto step : {WriteStep::kCreate, WriteStep::kWrite, WriteStep::kSync, WriteStep::kVerify,
                    WriteStep::kKeepPrevious, WriteStep::kReplace}) {
    SCOPED_TRACE(StepName(step));
    // Both files are written again in each round, because a failed kReplace uses up the old
    // backup.
    WriteRaw("f", "old");
    WriteRaw("f.bak", "older");
    FailAt(step);
    WriteResult result = WriteFileAtomic(Path("f"), "new", {.keepPreviousAs = Path("f.bak")});
    EXPECT_FALSE(result);
    // The reason names the step that failed, which is how a log reader can tell the cases apart.
    EXPECT_NE(result.reason.find(StepName(step)), std::string::npos) << result.reason;
    EXPECT_EQ(ReadRaw("f"), "old");
    // By kReplace the previous file has already taken the backup's name, so "older" is gone. At
    // every earlier step the backup is untouched.
    if (step != WriteStep::kReplace) {
      EXPECT_EQ(ReadRaw("f.bak"), "older");
    }
    auto names = Names();
    std::erase(names, "f.bak");  // moved back over the target when the last rename failed
    EXPECT_EQ(names, std::vector<std::string>{"f"});
  }
  // The one step that cannot be undone: the new file is already in place.
  FailAt(WriteStep::kSyncFolder);
  WriteResult result = WriteFileAtomic(Path("f"), "new");
  // A false result therefore does not mean that the old contents are still there.
  EXPECT_FALSE(result);
  EXPECT_EQ(ReadRaw("f"), "new");
}

TEST_F(StorageTest, BytesThatReadBackDifferentlyFailTheCheck) {
  WriteRaw("f", "old");
  SetWriteFaultHook([](WriteStep step, const std::filesystem::path& temp, const auto&) {
    // The hook runs before the step does its work, so the check reads the shortened file. What is
    // left is a correct beginning of the contents, and only a full comparison can catch it.
    if (step == WriteStep::kVerify) std::ofstream(temp, std::ios::trunc) << "new but cut";
    // No fault is reported, so the failure must come from the check itself.
    return WriteFault::kNone;
  });
  WriteResult result = WriteFileAtomic(Path("f"), "new but cut short");
  EXPECT_FALSE(result);
  EXPECT_NE(result.reason.find("verify"), std::string::npos) << result.reason;
  EXPECT_EQ(ReadRaw("f"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"f"});
}

TEST_F(StorageTest, RealSystemFailuresAreReportedNotThrown) {
  // WriteFileAtomic does not create the parent folder, unlike DataFolder::Write, and so fails at
  // its first step.
  WriteResult noFolder = WriteFileAtomic(Path("absent") / "f", "x");
  EXPECT_FALSE(noFolder);
  EXPECT_NE(noFolder.reason.find("create"), std::string::npos) << noFolder.reason;

  // A folder in the target's place: only the final rename can find out.
  std::filesystem::create_directories(Path("f") / "inside");
  WriteResult overFolder = WriteFileAtomic(Path("f"), "x");
  // A file cannot be renamed over a folder. The write fails at the very end, and still removes its
  // temporary file and leaves the folder as it was.
  EXPECT_FALSE(overFolder);
  EXPECT_NE(overFolder.reason.find("replace"), std::string::npos) << overFolder.reason;
  EXPECT_TRUE(std::filesystem::is_directory(Path("f") / "inside"));
  EXPECT_EQ(Names(), std::vector<std::string>{"f"});
}

TEST_F(StorageTest, KilledWriteLeavesOldFileAndAStrayTemporaryThatCanBeRemoved) {
  WriteRaw("f", "old");
  SetWriteFaultHook([](WriteStep step, const auto&, const auto&) {
    // Unlike kFail, kCrash skips the cleanup, as the end of a process would.
    return step == WriteStep::kReplace ? WriteFault::kCrash : WriteFault::kNone;
  });
  EXPECT_FALSE(WriteFileAtomic(Path("f"), "new"));
  EXPECT_EQ(ReadRaw("f"), "old");
  ASSERT_EQ(Names().size(), 2u) << "the killed write's temporary file stays";
  WriteRaw("other.json.tmp-1-1", "not ours");
  // Only temporaries that belong to the given target are removed and counted; the one of
  // other.json stays.
  EXPECT_EQ(RemoveStrayTemps(Path("f")), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"f", "other.json.tmp-1-1"}));
}

TEST_F(StorageTest, SetAsideNeverReplacesAnEarlierCopy) {
  WriteRaw("f", "first");
  // Returns the path it moved the file to, using the first free number.
  EXPECT_EQ(SetAside(Path("f")), Path("f.damaged-1"));
  WriteRaw("f", "second");
  EXPECT_EQ(SetAside(Path("f")), Path("f.damaged-2"));
  EXPECT_EQ(ReadRaw("f.damaged-1"), "first");
  EXPECT_EQ(ReadRaw("f.damaged-2"), "second");
  EXPECT_EQ(SetAside(Path("f")), std::nullopt) << "nothing left to move";
}

}  // namespace
}  // namespace engine::storage
