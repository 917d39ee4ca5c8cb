// Loading the preference store after damage and after a kill at any point of a save.

#include <gtest/gtest.h>

#include <atomic>

#include "engine/storage/prefs.h"
#include "engine/storage/write_fault.h"
#include "storage_fixture.h"

namespace engine::storage {
namespace {

using testing::StorageTest;

using namespace std::string_literals;

constexpr std::string_view kGood = R"({"coins": 7, "name": "Ann"})";

class PrefsRecoveryTest : public StorageTest {
 protected:
  // Keeps the sorted order of Names(), so tests can compare against a fixed list.
  std::vector<std::string> DamagedNames() const {
    std::vector<std::string> damaged;
    for (const auto& name : Names()) {
      if (name.find(".damaged-") != std::string::npos) damaged.push_back(name);
    }
    return damaged;
  }
};

TEST_F(PrefsRecoveryTest, DamagedFileIsSetAsideAndTheBackupResumes) {
  // Four kinds of damage: text that does not parse, JSON that is not an object, values of a type
  // the store does not have, and numbers out of range. 2147483648 is one above the largest 32-bit
  // int, and 1e39 is above the largest float, about 3.4e38. One bad value condemns the whole file.
  // The s suffix keeps the text after the zero byte.
  const std::vector<std::string> damagedTexts = {
      "",
      "{",
      "not json",
      "\xff\xfe\x00garbage"s,
      "[1, 2]",
      "\"a string\"",
      "12",
      R"({"coins": true})",
      R"({"coins": null})",
      R"({"coins": [1]})",
      R"({"coins": {"nested": 1}})",
      R"({"coins": 2147483648})",
      R"({"coins": -2147483649})",
      R"({"coins": 1e39})",
      "{\"name\": \"\xff\"}",
  };
  for (const auto& damaged : damagedTexts) {
    SCOPED_TRACE(damaged);
    // An empty folder for each text, so that the copy set aside is number 1 every time. It is
    // created again at once because WriteRaw makes no folders.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WriteRaw("prefs.json", damaged);
    WriteRaw("prefs.json.bak", kGood);
    {
      Prefs prefs(folder_);
      EXPECT_EQ(prefs.GetInt("coins"), 7);
      EXPECT_EQ(prefs.GetString("name"), "Ann");
      // Loading alone moves the file aside, byte for byte, before anything is saved.
      EXPECT_EQ(ReadRaw("prefs.json.damaged-1"), damaged);
      prefs.SetInt("coins", 8);
      ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(ReadRaw("prefs.json.damaged-1"), damaged) << "a later save leaves it alone";
    EXPECT_EQ(ReadRaw("prefs.json.bak"), kGood) << "the last good file is still the backup";
    EXPECT_EQ(Prefs(folder_).GetInt("coins"), 8);
  }
  // The log gathers lines over all rounds, so it needs at least one per damaged text.
  EXPECT_GE(LogsContaining("damaged"), static_cast<int>(damagedTexts.size()));
}

TEST_F(PrefsRecoveryTest, EdgeValuesInAHandWrittenFileLoad) {
  // 3.4028235e38 rounds to the largest float and still fits. 1e-50 is too small for a float and
  // becomes 0, which is accepted, unlike a number that is too large.
  WriteRaw("prefs.json", R"({"max": 2147483647, "min": -2147483648, "big": 3.4028235e38,
                            "tiny": 1e-50, "whole": 2.0, "text": "x"})");
  Prefs prefs(folder_);
  EXPECT_EQ(prefs.GetInt("max"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would have a
  // wider type.
  EXPECT_EQ(prefs.GetInt("min"), -2147483647 - 1);
  EXPECT_EQ(prefs.GetFloat("big"), std::numeric_limits<float>::max());
  // The fallback of 1 tells a stored 0 from a key that was dropped.
  EXPECT_EQ(prefs.GetFloat("tiny", 1.0f), 0.0f);
  EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
  EXPECT_EQ(prefs.GetInt("whole", -1), -1) << "2.0 is a float";
  EXPECT_EQ(DamagedNames(), std::vector<std::string>{});
}

TEST_F(PrefsRecoveryTest, EachDamagedCopyIsKeptAndADamagedBackupToo) {
  WriteRaw("prefs.json", "first damage");
  WriteRaw("prefs.json.bak", "damaged backup");
  {
    Prefs prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("coins")) << "no good copy: an empty store";
    prefs.SetInt("coins", 1);
    ASSERT_TRUE(prefs.Flush());
  }
  WriteRaw("prefs.json", "second damage");
  EXPECT_EQ(Prefs(folder_).GetInt("coins", -1), -1) << "the backup is older than coins=1";
  // Numbers are counted per file name, so the backup and the main file both start at 1. The order
  // is the sorted one of Names().
  EXPECT_EQ(DamagedNames(), (std::vector<std::string>{"prefs.json.bak.damaged-1",
                                                      "prefs.json.damaged-1",
                                                      "prefs.json.damaged-2"}));
  EXPECT_EQ(ReadRaw("prefs.json.damaged-1"), "first damage");
  EXPECT_EQ(ReadRaw("prefs.json.damaged-2"), "second damage");
  EXPECT_EQ(ReadRaw("prefs.json.bak.damaged-1"), "damaged backup");
}

TEST_F(PrefsRecoveryTest, BackupHoldsThePreviousSave) {
  {
    Prefs prefs(folder_);
    prefs.SetInt("coins", 1);
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("coins", 2);
    ASSERT_TRUE(prefs.Flush());
  }
  // Cut-off JSON replaces the file that held 2, so loading goes back one save, to the 1 in the
  // backup.
  WriteRaw("prefs.json", "{\"coins\": 3,");
  EXPECT_EQ(Prefs(folder_).GetInt("coins"), 1);
}

TEST_F(PrefsRecoveryTest, FileDamagedDuringARunIsSetAsideBeforeTheNextSave) {
  WriteRaw("prefs.json", kGood);
  Prefs prefs(folder_);
  // The store has already loaded the good text, so only a look at the file during the save can
  // notice this damage before it is replaced.
  WriteRaw("prefs.json", "edited by hand, badly");
  prefs.SetInt("coins", 9);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadRaw("prefs.json.damaged-1"), "edited by hand, badly");
  EXPECT_EQ(Prefs(folder_).GetInt("coins"), 9);
}

TEST_F(PrefsRecoveryTest, StrayTemporaryFileIsIgnoredAndRemoved) {
  WriteRaw("prefs.json", kGood);
  // Named like the temporary file of a prefs.json write that never ended. Had it been read, coins
  // would be 99 or the load would have failed.
  WriteRaw("prefs.json.tmp-4242-0", R"({"coins": 99, "na)");
  Prefs prefs(folder_);
  EXPECT_EQ(prefs.GetInt("coins"), 7);
  EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsRecoveryTest, OnlyABackupLeftResumesFromItAndKeepsIt) {
  WriteRaw("prefs.json.bak", kGood);
  {
    Prefs prefs(folder_);
    EXPECT_EQ(prefs.GetInt("coins"), 7);
    prefs.SetInt("coins", 8);
    ASSERT_TRUE(prefs.Flush());
  }
  // There was no prefs.json to keep when 8 was saved, so the backup must stay as it was.
  EXPECT_EQ(ReadRaw("prefs.json.bak"), kGood);
  EXPECT_EQ(Prefs(folder_).GetInt("coins"), 8);
  EXPECT_EQ(DamagedNames(), std::vector<std::string>{});
}

// Once the write reaches `at`, the "process" is dead: that step and every later one of any write
// stops where it is.
void KillAt(WriteStep at) {
  // The flag stays set once raised, so later writes die as well, including the one made when the
  // store is destroyed. It is shared because the hook outlives this function.
  auto dead = std::make_shared<std::atomic<bool>>(false);
  SetWriteFaultHook([at, dead](WriteStep step, const auto&, const auto&) {
    if (step == at) dead->store(true);
    return dead->load() ? WriteFault::kCrash : WriteFault::kNone;
  });
}

TEST_F(PrefsRecoveryTest, AKillAtAnyStepOfASaveLoadsTheOldOrTheNewStore) {
  // In the order a write passes through them; the expectation below depends on kSyncFolder coming
  // after kReplace.
  const std::vector<WriteStep> steps = {WriteStep::kCreate,       WriteStep::kWrite,
                                        WriteStep::kSync,         WriteStep::kVerify,
                                        WriteStep::kKeepPrevious, WriteStep::kReplace,
                                        WriteStep::kSyncFolder};
  for (WriteStep step : steps) {
    SCOPED_TRACE(StepName(step));
    // The folder is not created again here: loading must cope without it, and the first save makes
    // it.
    std::filesystem::remove_all(dir_);
    {
      Prefs prefs(folder_);
      prefs.SetInt("coins", 1);
      ASSERT_TRUE(prefs.Flush());
      prefs.SetInt("coins", 2);  // now prefs.json holds 2 and the backup 1
      ASSERT_TRUE(prefs.Flush());
      KillAt(step);
      prefs.SetInt("coins", 3);
      // False even for kSyncFolder, where the new file is already in place: a failed Flush does
      // not prove that the old values remain.
      EXPECT_FALSE(prefs.Flush());
    }  // the store's last flush on the way out dies too
    // Has to come before the reload, or the raised flag would stop the save of 4 too.
    SetWriteFaultHook(nullptr);

    const bool replaced = step == WriteStep::kSyncFolder;
    {
      Prefs prefs(folder_);
      // Up to kReplace the new file never got its name, so 2 is loaded. At kReplace the old file
      // has already moved to the backup name, and the 2 comes from there. Only a kill at
      // kSyncFolder finds 3.
      EXPECT_EQ(prefs.GetInt("coins"), replaced ? 3 : 2);
      EXPECT_EQ(DamagedNames(), std::vector<std::string>{});
      for (const auto& name : Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
      prefs.SetInt("coins", 4);
      ASSERT_TRUE(prefs.Flush());
    }
    EXPECT_EQ(Prefs(folder_).GetInt("coins"), 4);
  }
}

}  // namespace
}  // namespace engine::storage
