// The game started on damaged content stops with one line that names the damaged file.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* file;     // under the content root
  const char* bytes;    // what it is overwritten with
  const char* blamed;   // what the error must name
};

class BrokenContentTest : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("strut-broken-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
    fs::copy(GameApp::DefaultContentRoot(), base_ / "content", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(base_); }

  // Runs the game for up to `frames` frames; the error it stopped with, or "" when it did not.
  std::string Run(int frames) {
    GameOptions options;
    options.contentRoot = base_ / "content";
    options.dataFolder = base_ / "data";
    options.window.offscreen = true;
    try {
      GameApp game(options);
      for (int i = 0; i < frames && game.Running(); ++i) game.Frame(1.0 / 61, false);
      return game.Running() ? "" : "quit with code " + std::to_string(game.Engine().ExitCode());
    } catch (const std::exception& e) {
      return e.what();
    }
  }

  fs::path base_;
};

TEST_P(BrokenContentTest, StopsWithTheFileNamed) {
  const Damage& damage = GetParam();
  std::ofstream(base_ / "content" / damage.file, std::ios::binary | std::ios::trunc) << damage.bytes;
  engine::log::Capture capture;
  const std::string error = Run(120);
  EXPECT_NE(error.find(damage.blamed), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenContentTest,
                         ::testing::Values(Damage{"art/ui/logo.png", "not a picture", "art/ui/logo"},
                                           Damage{"tables/AudioClips.json", "{\"clips\": [1,", "tables/AudioClips.json"},
                                           Damage{"sound/ButtonClick.wav", "RIFF", "sound/ButtonClick"},
                                           Damage{"addresses.json", "{", "addresses.json"}));

TEST(MissingContentTest, SaysWhereItLooked) {
  GameOptions options;
  options.contentRoot = fs::temp_directory_path() / "strut-no-content-here";
  options.window.offscreen = true;
  try {
    GameApp game(options);
    FAIL() << "started without content";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("strut-no-content-here"), std::string::npos) << e.what();
  }
}

}  // namespace
