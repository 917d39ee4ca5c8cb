/*
 * Gives each test an engine on a data folder named after the process and the test, steps it by
 * fixed frames, and compares the uncaught error count at the end with the one taken at the start.
 */
#include "support/engine_fixture.h"

#include <unistd.h>

namespace {
engine::EngineOptions OptionsFor(const std::filesystem::path& data) {
  engine::EngineOptions options;
  options.dataFolder = data;
  return options;
}
}  // namespace

void EngineTest::SetUp() {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dataDir_ = std::filesystem::temp_directory_path() /
             (std::string("strut-test-") + std::to_string(::getpid()) + "-" + info->name());
  std::filesystem::remove_all(dataDir_);
  engine_ = std::make_unique<engine::Engine>(OptionsFor(dataDir_));
  errorsAtStart_ = engine::log::UncaughtErrorCount();
}

void EngineTest::Restart() {
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(OptionsFor(dataDir_));
}

void EngineTest::TearDown() {
  // Goes before the folder, which it may still write to, and before the count below, so that
  // errors during shutdown are included.
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
  EXPECT_EQ(engine::log::UncaughtErrorCount() - errorsAtStart_,
            static_cast<std::uint64_t>(expectedErrors))
      << "uncaught errors in hooks, callbacks or routines";
}

void EngineTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step(kFrame);
}

void EngineTest::Seconds(double seconds) {
  // The small allowance absorbs rounding: 61 steps of 1/61 s may sum to just under 1, and
  // Seconds(1) must not then take a 62nd.
  const double end = engine_->GetClock().RealTime() + seconds - 1e-9;
  while (engine_->GetClock().RealTime() < end) engine_->Step(kFrame);
}
