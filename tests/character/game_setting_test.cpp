// The sound settings panel writes whole levels, and only after showing the stored ones.
#include "character/audio_manager.h"
#include "character/game_setting.h"
#include "character/user_data_service.h"
#include "support/engine_fixture.h"

class SoundPanel : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    // Music is stored as 0 while sound keeps its default of 1, so the two sliders have to show
    // different values and a mix-up would be seen.
    UserData::Instance().music = 0;
    audio = &engine::CreateObject("AudioManager").AddComponent<AudioManager>();
    music = &engine::CreateObject("music").AddComponent<engine::Slider>();
    sound = &engine::CreateObject("sound").AddComponent<engine::Slider>();
    auto& panel = engine::CreateObject("GameSetting").AddComponent<GameSetting>();
    panel.music = music;
    panel.sound = sound;
    // Cleared just before the panel's first frame, so if it is set afterwards, opening the panel
    // wrote to the profile.
    UserData::Instance().changed = false;
    Frames(1);
  }
  AudioManager* audio = nullptr;
  engine::Slider* music = nullptr;
  engine::Slider* sound = nullptr;
};

TEST_F(SoundPanel, OpeningShowsTheStoredLevelsWithoutWritingThem) {
  EXPECT_FLOAT_EQ(music->Value(), 0.f);
  EXPECT_FLOAT_EQ(sound->Value(), 1.f);
  EXPECT_FALSE(UserData::Instance().changed);
}

TEST_F(SoundPanel, ALevelIsTheValueTruncated) {
  // The fraction is cut off, not rounded: 0.99 gives 0, and only a full 1 gives 1.
  music->SetValue(0.99f);
  EXPECT_EQ(UserDataService::GetMusic(), 0);
  music->SetValue(1.f);
  EXPECT_EQ(UserDataService::GetMusic(), 1);
  sound->SetValue(0.5f);
  EXPECT_EQ(UserDataService::GetSound(), 0);
  // The level goes beyond the profile: each effect channel is silent as well.
  for (auto& ref : audio->EffectAudio) EXPECT_EQ(ref->Volume(), 0.f);
}
