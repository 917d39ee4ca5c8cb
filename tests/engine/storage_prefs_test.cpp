// The preference store: types, the file it writes, and the background writer.

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <future>
#include <limits>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"
#include "engine/storage/write_fault.h"
#include "storage_fixture.h"

namespace engine::storage {
namespace {

using testing::StorageTest;
using Json = nlohmann::json;

// Upper bound for waiting on the writer thread; a passing test leaves as soon as its condition
// holds.
constexpr auto kPollLimit = std::chrono::seconds(10);

class PrefsTest : public StorageTest {
 protected:
  // Gives a null Json when there is no file, and throws on text that does not parse, which fails
  // the test.
  Json FileJson() const {
    auto text = ReadRaw("prefs.json");
    return text ? Json::parse(*text) : Json();
  }

  // Every write fails at its write step, as on a full disk; returns the count of attempts.
  static std::shared_ptr<std::atomic<int>> FailAtWrite() {
    // Shared, because the hook outlives this function, and atomic, because the writer thread may
    // count while the test reads.
    auto attempts = std::make_shared<std::atomic<int>>(0);
    SetWriteFaultHook([attempts](WriteStep step, const auto&, const auto&) {
      // Steps other than the write pass, so one attempt adds exactly one to the count.
      if (step != WriteStep::kWrite) return WriteFault::kNone;
      ++*attempts;
      return WriteFault::kFail;
    });
    return attempts;
  }

  // Waits (in steps of a millisecond) until prefs.json holds `key` = `value`.
  bool FileEventuallyHolds(const std::string& key, int value) const {
    auto deadline = std::chrono::steady_clock::now() + kPollLimit;
    while (std::chrono::steady_clock::now() < deadline) {
      auto text = ReadRaw("prefs.json");
      if (text) {
        // With exceptions off, bad text gives a discarded value; is_object() is then false and the
        // loop polls again.
        Json json = Json::parse(*text, nullptr, false);
        if (json.is_object() && json.contains(key) && json[key] == value) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
};

TEST_F(PrefsTest, ValuesAndTheirTypesSurviveANewStore) {
  constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();
  // Values that a careless text form would lose: 0.1 has no exact binary form, denorm_min is the
  // smallest positive float, -0.0 has only its sign, and 16777217 is 2^24 + 1, which a float
  // rounds to 16777216.
  const std::vector<float> floats = {0.1f, 3.0f, -2.5e-7f, std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::denorm_min(), -0.0f, 16777217.0f};
  {
    Prefs prefs(folder_);
    prefs.SetString("name", "Zoë ✨ \"quoted\"\n");
    prefs.SetString("empty", "");
    prefs.SetInt("coins", 120);
    prefs.SetInt("min", kIntMin);
    prefs.SetInt("max", kIntMax);
    for (std::size_t i = 0; i < floats.size(); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
    prefs.SetInt("retyped", 5);
    // Setting a key again replaces the type as well as the value.
    prefs.SetString("retyped", "now text");
    ASSERT_TRUE(prefs.Flush());
  }
  Prefs reloaded(folder_);
  EXPECT_EQ(reloaded.GetString("name"), "Zoë ✨ \"quoted\"\n");
  EXPECT_TRUE(reloaded.HasKey("empty"));
  EXPECT_EQ(reloaded.GetString("empty", "fallback"), "");
  EXPECT_EQ(reloaded.GetInt("coins"), 120);
  EXPECT_EQ(reloaded.GetInt("min"), kIntMin);
  EXPECT_EQ(reloaded.GetInt("max"), kIntMax);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    float value = reloaded.GetFloat("f" + std::to_string(i), 99.0f);
    // Compares bits, because == holds between 0.0f and -0.0f and would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i] << " read back as " << value;
  }
  EXPECT_EQ(reloaded.GetString("retyped"), "now text");

  // Another type than the one stored gives the fallback.
  EXPECT_EQ(reloaded.GetFloat("coins", -1.0f), -1.0f);
  EXPECT_EQ(reloaded.GetString("coins", "none"), "none");
  // f1 holds 3.0: even a whole float is not converted for GetInt.
  EXPECT_EQ(reloaded.GetInt("f1", -1), -1);
  EXPECT_EQ(reloaded.GetInt("retyped", -1), -1);
  EXPECT_EQ(reloaded.GetInt("absent", 7), 7);

  // In the file ints stay ints and floats stay floats, in their shortest form.
  Json file = FileJson();
  EXPECT_TRUE(file["coins"].is_number_integer());
  EXPECT_TRUE(file["f1"].is_number_float());
  // Widened to double, 0.1f is 0.10000000149011612. Reading back 0.1 shows that the digits were
  // chosen for a float, not a double.
  EXPECT_EQ(file["f0"].dump(), "0.1");
  EXPECT_EQ(file["f1"].dump(), "3.0");
  EXPECT_EQ(Logs(), std::vector<std::string>{}) << "a clean round trip reports nothing";
}

TEST_F(PrefsTest, DeletionsAreWrittenToo) {
  {
    Prefs prefs(folder_);
    prefs.SetInt("keep", 1);
    prefs.SetInt("drop", 2);
    prefs.DeleteKey("drop");
    // Deleting an absent key must be harmless.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("drop"));
    ASSERT_TRUE(prefs.Flush());
  }
  {
    Prefs prefs(folder_);
    EXPECT_TRUE(prefs.HasKey("keep"));
    EXPECT_FALSE(prefs.HasKey("drop"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("keep"));
    ASSERT_TRUE(prefs.Flush());
  }
  // DeleteAll followed by a flush leaves a file with an empty object in it, not an absent file.
  EXPECT_EQ(FileJson(), Json::object());
}

TEST_F(PrefsTest, ValuesAFileCannotHoldAreRefusedAndNothingIsWritten) {
  Prefs prefs(folder_);
  EXPECT_THROW(prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()),
               std::invalid_argument);
  EXPECT_THROW(prefs.SetFloat("inf", -std::numeric_limits<float>::infinity()),
               std::invalid_argument);
  // The bytes ff and fe never occur in UTF-8, so JSON text cannot carry them.
  EXPECT_THROW(prefs.SetString("text", "\xff\xfe"), std::invalid_argument);
  // c3 opens a two-byte UTF-8 sequence that never ends: keys are checked like values.
  EXPECT_THROW(prefs.SetInt("\xc3", 1), std::invalid_argument);
  EXPECT_FALSE(prefs.HasKey("nan") || prefs.HasKey("inf") || prefs.HasKey("text"));
  // With nothing to write, Flush succeeds at once and creates no file.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadRaw("prefs.json"), std::nullopt) << "an unchanged store writes nothing";
}

TEST_F(PrefsTest, EndFrameAfterAChangeWritesInTheBackground) {
  Prefs prefs(folder_);
  prefs.SetInt("coins", 5);
  prefs.EndFrame();
  EXPECT_TRUE(FileEventuallyHolds("coins", 5));
  // New contents are visible before the folder sync that ends a write, so Flush settles the result
  // before the file is removed by hand.
  EXPECT_TRUE(prefs.Flush());

  // Save asks for a write although nothing changed: here it brings back a file removed by hand.
  std::filesystem::remove(Path("prefs.json"));
  prefs.Save();
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(FileJson()["coins"], 5);
}

TEST_F(PrefsTest, FailedWriteIsLoggedKeepsTheOldFileAndIsRetried) {
  Prefs prefs(folder_);
  prefs.SetInt("coins", 1);
  ASSERT_TRUE(prefs.Flush());

  auto attempts = FailAtWrite();
  prefs.SetInt("coins", 2);
  EXPECT_FALSE(prefs.Flush());
  EXPECT_FALSE(prefs.Flush());
  // Four calls make three attempts: one for each Flush above, and one that this EndFrame and the
  // Flush after it share.
  prefs.EndFrame();
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(*attempts, 3) << "each Flush and EndFrame after a failure tries again, once";
  // The write step works on a temporary file, so a failure there never touches the saved 1.
  EXPECT_EQ(FileJson()["coins"], 1);
  EXPECT_EQ(LogsContaining("injected failure"), 1) << "the same failure is logged once";

  SetWriteFaultHook(nullptr);
  prefs.EndFrame();  // nothing changed: the retry alone brings the write
  EXPECT_TRUE(FileEventuallyHolds("coins", 2));
  EXPECT_TRUE(prefs.Flush());
  // The recovery is logged as well, once, although two calls follow the end of the fault.
  EXPECT_EQ(LogsContaining("written after"), 1);
}

TEST_F(PrefsTest, WritesWhileTheWriterIsBusyCoalesceToTheNewest) {
  constexpr int kFrames = 200;
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> first{true};
  std::mutex seenMutex;
  std::vector<int> written;  // the coins value of each file that reached the check step

  // Parks the writer inside its first write and records what each write carries. It captures
  // locals by reference, which works because the store is declared after them and so is destroyed
  // first, waiting for its writer.
  SetWriteFaultHook([&](WriteStep step, const std::filesystem::path& temp, const auto&) {
    // exchange lets only the first create step in here; a second set_value on the same promise
    // would throw.
    if (step == WriteStep::kCreate && first.exchange(false)) {
      entered.set_value();
      released.wait();
    }
    if (step == WriteStep::kVerify) {
      // At the check step the temporary file is complete, so its coins value tells which frame
      // this write took.
      std::ifstream in(temp);
      std::lock_guard lock(seenMutex);
      written.push_back(Json::parse(in)["coins"].get<int>());
    }
    return WriteFault::kNone;
  });

  Prefs prefs(folder_);
  // Declared after the store, so that it lets the writer go before the store waits for it.
  struct Release {
    std::promise<void>& promise;
    ~Release() {
      // On the normal path the promise is already set and set_value throws; that must not escape a
      // destructor. After an early return from a failed ASSERT, this is the call that frees the
      // writer.
      try {
        promise.set_value();
      } catch (const std::future_error&) {  // already released
      }
    }
  } releaseOnExit{release};

  prefs.SetInt("coins", 0);
  prefs.EndFrame();
  // Frame 1 may start only once the writer is held with 0 in hand; otherwise the first write could
  // pick up a later value.
  ASSERT_EQ(entered.get_future().wait_for(kPollLimit), std::future_status::ready);
  for (int frame = 1; frame <= kFrames; ++frame) {
    prefs.SetInt("coins", frame);
    prefs.EndFrame();
  }
  release.set_value();
  ASSERT_TRUE(prefs.Flush());

  std::lock_guard lock(seenMutex);
  // The 200 frames that passed while the writer was held become one write: 0 first, then 200, with
  // nothing between.
  EXPECT_EQ(written, (std::vector<int>{0, kFrames}));
  EXPECT_EQ(FileJson()["coins"], kFrames);
}

}  // namespace
}  // namespace engine::storage
