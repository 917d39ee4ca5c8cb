// The playtest program on the real game: scripts played through the built `playtest` next to
// this test binary, offscreen, each on a folder of its own.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/image_io.h"

namespace {

namespace fs = std::filesystem;

// What the loading screen shows, as `screen` lists it in reference units at any window size.
constexpr const char* kLoadingLine = "text loadingText 540,482 \"Getting the salon ready...\"";
// A fresh start shows the app-open house ad as the game scene comes in; this closes it.
#define PAST_THE_AD "until Ad/close 20\ntap Ad/close\n"

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The outcome of one run: the exit code, or -1 when there was no normal exit, and what was written
// to each stream.
struct Played {
  int code = -1;
  std::string out, err;
};

// Runs the real program as a child process, with its files under `base_`. That folder lasts for
// the whole test, so several Play calls can share data in it, and it is cleared before and after.
class PlaytestGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');  // a case of a table: "Name/Case"
    // The process id and the test name keep runs that happen side by side out of each other's
    // folders.
    base_ = fs::temp_directory_path() / ("playtest-game-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(base_);
    fs::create_directories(base_ / "tmp");
    // Found through the running test binary's own path, so the working directory does not matter.
    program_ = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
    ASSERT_TRUE(fs::exists(program_)) << "build the playtest target: " << program_;
  }
  void TearDown() override { fs::remove_all(base_); }

  // Plays `script` with `options`; the program's temporary folder is base_/tmp.
  Played Play(const std::string& script, const std::string& options = "") {
    // These three files are overwritten by every Play, so earlier output survives only in the
    // Played that was returned.
    const fs::path file = base_ / "script.txt", out = base_ / "out.txt", err = base_ / "err.txt";
    std::ofstream(file) << script;
    // Paths are quoted, but `options` goes in bare so that the shell splits "--size 360x640" into
    // two arguments. A caller that passes a path in it must add the quotes, as the kill test does
    // for --data.
    const std::string command = "TMPDIR='" + (base_ / "tmp").string() + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                program_.string() + "' " + options + " '" + file.string() + "' >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int status = std::system(command.c_str());
    Played played;
    // std::system returns a wait status, not an exit code. Anything but a normal exit becomes -1,
    // which matches neither the 0 nor the 1 that the tests expect.
    played.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    played.out = ReadAll(out);
    played.err = ReadAll(err);
    return played;
  }

  fs::path base_, program_;
};

TEST_F(PlaytestGame, PlaysTheLoadingScreenIntoTheGameOnAFreshFolderItRemoves) {
  const Played p = Play(
      "until fillBar\n"
      "expect loadingText salon ready\n"
      "screen\n"
      PAST_THE_AD
      "until settingBtn\n"  // the game scene's HUD
      "absent fillBar\n"
      "absent loadingText\n");
  ASSERT_EQ(p.code, 0) << p.out << p.err;
  // rfind from position 0 is a "starts with" test: the listing has to be the first thing printed.
  EXPECT_EQ(p.out.rfind(kLoadingLine, 0), 0u) << p.out;
  // A line is a kind, a path without spaces, a whole-number centre that may be negative, and a
  // quoted label. A log line that strayed onto standard output would not match.
  const std::regex listing(R"((text|button|toggle|slider|field|scroll|touch) \S+ -?\d+,-?\d+ ".*")");
  std::istringstream lines(p.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(std::regex_match(line, listing)) << "only the screen listing is printed: " << line;
  // Play sets TMPDIR to this folder and no --data was given, so whatever the run created for
  // itself would be found here.
  EXPECT_TRUE(fs::is_empty(base_ / "tmp")) << "the temporary data folder outlived the run";
}

// The same listed coordinates are expected at both sizes, while the picture has to have the
// window's own size in pixels.
TEST_F(PlaytestGame, ScreenAndShotFollowTheWindowSize) {
  for (const char* size : {"360x640", "1080x1920"}) {
    SCOPED_TRACE(size);
    const fs::path picture = base_ / "shots" / size / "loading.png";
    const Played p = Play("until loadingText\nscreen\nshot " + picture.string() + "\n", std::string("--size ") + size);
    ASSERT_EQ(p.code, 0) << p.out << p.err;
    EXPECT_NE(p.out.find(kLoadingLine), std::string::npos) << "places are in reference units:\n" << p.out;
    const engine::Image image = engine::DecodeImage(ReadAll(picture), picture.string());
    // std::stoi stops at the "x", so "360x640" gives 360; the part after the "x" gives 640.
    const int width = std::stoi(size), height = std::stoi(std::string(size).substr(std::string(size).find('x') + 1));
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    std::set<std::uint32_t> colours;
    // Looks at every 97th pixel, four bytes each: about 2,400 samples of a 360x640 picture. Alpha
    // is left out of the packed colour. A blank picture would yield a single colour and fail the
    // check below.
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 97)
      colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
    EXPECT_GT(colours.size(), 20u) << "the picture is not of the loading screen";
  }
}

TEST_F(PlaytestGame, StatsPrintsOneJsonLineOfWhatAFrameCosts) {
  const Played p = Play("until fillBar\nstats 1\n");
  ASSERT_EQ(p.code, 0) << p.out << p.err;
  // Parsing throws on text after the value, so this also proves that nothing else was printed. The
  // ordered type keeps the keys as printed, where plain json would sort them, and the comparison
  // below covers their order too.
  const auto stats = nlohmann::ordered_json::parse(p.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : stats.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"sim_ms", "draw_ms", "worst_ms", "triangles", "draws", "objects", "rss_mb"}));
  EXPECT_GT(stats["draw_ms"].get<double>(), 0) << "no frame was drawn";
  EXPECT_GE(stats["worst_ms"].get<double>(), std::max(stats["draw_ms"].get<double>(), stats["sim_ms"].get<double>()));
  EXPECT_GT(stats["triangles"].get<int>(), 0);
  EXPECT_GT(stats["draws"].get<int>(), 0);
  EXPECT_GT(stats["objects"].get<int>(), 0);
  EXPECT_GT(stats["rss_mb"].get<double>(), 1);
}

// One row of the failure table. The test dereferences `listed` to see whether it is empty, so a
// row without a listed line needs an empty string, not null.
struct Failure {
  const char* name;
  const char* script;
  const char* options;
  const char* line;  // how the failed line is named
  const char* why;
  const char* listed;  // the start of a line listed under the failure, if any
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Failure& f, std::ostream* out) { *out << f.name; }

class PlaytestFailure : public PlaytestGame, public ::testing::WithParamInterface<Failure> {};

// The exit code has to be 1, which tells a reported step failure from a crash. The report must
// name the line, give the reason and list the screen.
TEST_P(PlaytestFailure, NamesTheLineAndShowsTheScreen) {
  const Failure& f = GetParam();
  const Played p = Play(f.script, f.options);
  EXPECT_EQ(p.code, 1) << p.out << p.err;
  EXPECT_NE(p.out.find(f.line), std::string::npos) << p.out;
  EXPECT_NE(p.out.find(std::string("  failed: ") + f.why), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("  on screen:\n"), std::string::npos) << p.out;
  if (*f.listed) {
    // The newline and four spaces tie the match to the start of an entry in the listing, so the
    // same words inside the failure message do not count.
    EXPECT_NE(p.out.find(std::string("\n    ") + f.listed), std::string::npos) << p.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlaytestFailure,
    ::testing::Values(
        Failure{"OtherText", "until fillBar\nexpect loadingText Goodbye\n", "", "line 2: expect loadingText Goodbye",
                "\"loadingText\" shows \"Getting the salon ready...\", not \"Goodbye\"", kLoadingLine},
        Failure{"TapOnText", "until fillBar\n\n# a text is not a button\ntap loadingText\n", "", "line 4: tap loadingText",
                "\"loadingText\" cannot be touched", kLoadingLine},
        Failure{"TapOnNothing", "until fillBar\ntap settingsBtnThatIsNot\n", "", "line 2: tap settingsBtnThatIsNot", "there is no \"settingsBtnThatIsNot\"", kLoadingLine},
        Failure{"UntilTimesOut", "until fillBar\nuntil nothingLikeIt 2\n", "", "line 2: until nothingLikeIt 2", "\"nothingLikeIt\" was not on screen at rest within 2 s", kLoadingLine},
        Failure{"WalkWithoutStick", "until fillBar\nwalk HairSalon\n", "", "line 2: walk HairSalon", "no player in this scene", kLoadingLine},
        Failure{"SceneThatIsNot", "wait 0.5\n", "--scene Nowhere", "line 1: wait 0.5", "the game could not start: no scene named \"Nowhere\"", ""},
        Failure{"TapOnCoveredButton", PAST_THE_AD "until settingBtn\ntap settingBtn\nuntil closeBtn\ntap settingBtn\n", "",
                "line 6: tap settingBtn", "\"settingBtn\" is covered by something else", "button SettingPanel/Card/closeBtn"}),
    [](const auto& test) { return std::string(test.param.name); });

// Finds the centre that `screen` lists for `path`, as "X Y"; empty when it is not listed.
std::string ListedAt(const std::string& listing, const std::string& path) {
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind, name, at;
    words >> kind >> name >> at;
    // "540,482" becomes "540 482", the form in which `tap` takes a place. The name has to match in
    // full, so a nested button needs its whole path.
    if (name == path) return at.replace(at.find(','), 1, " ");
  }
  return "";
}

// Each Play is a new process on a fresh data folder, so each script has to get past the ad again.
TEST_F(PlaytestGame, FingersReachButtonsByNameAndAtTheirListedPlaces) {
  const Played byName = Play(
      PAST_THE_AD
      "until settingBtn\n"
      "expect settingBtn Settings\n"
      "tap settingBtn\n"
      "until closeBtn\n"
      "expect SettingPanel Music\n"
      "tap closeBtn\n"
      "until settingBtn\n"  // not while the panel covers it
      "absent closeBtn\n");
  EXPECT_EQ(byName.code, 0) << byName.out << byName.err;

  // Where `screen` says a button is, `tap X Y` reaches it, at a size other than the layout's.
  const std::string size = "--size 360x640";
  const Played listed = Play(PAST_THE_AD "until settingBtn\nscreen\n", size);
  ASSERT_EQ(listed.code, 0) << listed.out << listed.err;
  const std::string at = ListedAt(listed.out, "settingBtn");
  ASSERT_NE(at, "") << listed.out;
  // The tap shows no effect by itself; the panel's close button turning up within 5 seconds proves
  // that it landed. The size must be the one the place was listed at.
  const Played byPlace = Play(PAST_THE_AD "until settingBtn\ntap " + at + "\nuntil closeBtn 5\n", size);
  EXPECT_EQ(byPlace.code, 0) << byPlace.out << byPlace.err;
}

TEST_F(PlaytestGame, PauseHoldsTheGameStillUntilResume) {
  // The loading screen goes within seconds of game time; paused, it stays however long.
  const Played p = Play("until fillBar\npause\nwait 60\nexpect fillBar\nabsent settingBtn\nresume\n" PAST_THE_AD "until settingBtn\nabsent fillBar\n");
  EXPECT_EQ(p.code, 0) << p.out << p.err;
}

// Three runs share one data folder: a kill without a save, a kill after a pause, and a normal run
// that must start from what the pause saved.
TEST_F(PlaytestGame, KillEndsAtOnceAndTheNextRunFindsOnlyWhatWasSavedBefore) {
  const std::string data = "--data '" + (base_ / "data").string() + "'";
  const fs::path prefs = base_ / "data" / "prefs.json";

  const Played killed = Play("until fillBar\nkill\nscreen\n", data);
  EXPECT_EQ(killed.code, 0) << killed.out << killed.err;
  // `screen` would have printed a listing, so empty output shows that the script stopped at the
  // kill.
  EXPECT_EQ(killed.out, "") << "a step after the kill ran";
  EXPECT_EQ(killed.err.find("Quit Save"), std::string::npos) << "a quit hook ran";

  // A pause saves the profile; a kill after it keeps what was saved.
  const Played paused = Play("until fillBar\npause\nresume\nkill\n", data);
  ASSERT_EQ(paused.code, 0) << paused.out << paused.err;
  ASSERT_TRUE(fs::exists(prefs));
  // A missing key falls back to the empty string, so the assertion below catches both an absent
  // and an empty profile.
  const std::string profile = nlohmann::json::parse(ReadAll(prefs)).value("UserData", "");
  ASSERT_NE(profile, "");

  const Played again = Play("until fillBar\n", data);
  EXPECT_EQ(again.code, 0) << again.out << again.err;
  // The shell logs the profile it starts from.
  EXPECT_NE(again.err.find("GameManager - " + profile), std::string::npos) << "the second run did not start from it:\n"
                                                                           << again.err;
  EXPECT_NE(again.err.find("Quit Save"), std::string::npos) << "a script's end is a normal quit";
}

}  // namespace
