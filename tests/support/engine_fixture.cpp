#include "support/engine_fixture.h"

void EngineTest::SetUp() {
  engine::log::SetConsoleLevel(engine::log::Level::Error);
  engine_ = std::make_unique<engine::Engine>();
  errorsAtStart_ = engine::log::UncaughtErrorCount();
}

void EngineTest::TearDown() {
  engine_.reset();
  EXPECT_EQ(engine::log::UncaughtErrorCount() - errorsAtStart_,
            static_cast<std::uint64_t>(expectedErrors))
      << "uncaught errors in hooks, callbacks or routines";
}

void EngineTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step(kFrame);
}

void EngineTest::Seconds(double seconds) {
  const double end = engine_->GetClock().RealTime() + seconds - 1e-9;
  while (engine_->GetClock().RealTime() < end) engine_->Step(kFrame);
}
