#pragma once
// A fresh engine per test, stepped at 61 frames a second of simulated time. A test fails when
// an exception escaped a hook, callback or routine that it did not expect.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 61;

  void SetUp() override;
  void TearDown() override;

  // Steps n frames.
  void Frames(int n = 1);
  // Steps whole frames until at least `seconds` of real time have passed.
  void Seconds(double seconds);

  engine::Engine& E() { return *engine_; }
  engine::World& W() { return engine_->GetWorld(); }
  // This test's own data folder, removed afterwards.
  const std::filesystem::path& DataDir() const { return dataDir_; }
  // Ends this engine (flushing its storage) and starts a new one on the same data folder, as a
  // second launch of the game would.
  void Restart();

  // Errors that the test means to cause; TearDown checks that no others happened.
  int expectedErrors = 0;

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
  std::uint64_t errorsAtStart_ = 0;
};
