// The sound pools: channels, dropping when busy, clip choice and volumes.
#include "character/audio_manager.h"
#include "character/user_data_service.h"
#include "engine/audio/audio.h"
#include "support/engine_fixture.h"

namespace {

// Makes a silent clip whose length follows from its sample count: at a rate of 1000 with one
// channel, 0.2 seconds gives 200 samples. The music clips last 40 seconds, so none can run out
// while channels are being counted.
std::shared_ptr<const engine::AudioClip> Clip(const char* name, double seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->rate = 1000;
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
  return clip;
}

class Sounds : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    engine::Audio::Install(nullptr);
    audio = &engine::CreateObject("AudioManager").AddComponent<AudioManager>();
    audio->audioDict.Add(AudioClipType::BGMusic, {Clip("lobby", 40)});
    audio->audioDict.Add(AudioClipType::CatwalkShow, {Clip("runway", 40)});
    audio->audioDict.Add(AudioClipType::ItemCondition, {Clip("meh", 1), Clip("nice", 1), Clip("perfect", 1)});
    audio->audioDict.Add(AudioClipType::ButtonClick, {Clip("click", 0.2)});
    // The pools are filled during the first frame, so each test needs this one before it touches a
    // channel.
    Frames(1);
  }
  // Counts the busy channels of a pool, or only those playing the named clip. The clip is read
  // only after IsPlaying holds, so an idle channel without a clip is not dereferenced.
  int Playing(const std::vector<engine::Ref<engine::AudioSource>>& pool, const char* clip = nullptr) {
    int n = 0;
    for (auto& ref : pool)
      n += ref->IsPlaying() && (!clip || ref->Clip()->name == clip);
    return n;
  }
  AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(Sounds, ChannelsAreMadeAtTheFirstFrameUnderTheManager) {
  EXPECT_EQ(audio->MusicAudio.size(), 5u);
  EXPECT_EQ(audio->EffectAudio.size(), 20u);
  EXPECT_EQ(audio->MusicAudio[0]->Owner().Name(), "Music");
  EXPECT_EQ(audio->EffectAudio[0]->Owner().Parent(), &audio->Owner());
}

TEST_F(Sounds, ASixthMusicRequestIsDroppedAndStopMusicStopsOnlyItsKind) {
  // Requests 0 to 3 start the lobby clip and request 4 the runway clip, which takes up all five
  // music channels.
  for (int i = 0; i < 5; ++i) audio->PlayMusic(i < 4 ? AudioClipType::BGMusic : AudioClipType::CatwalkShow);
  audio->PlayMusic(AudioClipType::BGMusic);
  EXPECT_EQ(Playing(audio->MusicAudio), 5);
  // Still 4 and not 5: the sixth request neither found a free channel nor took over the one
  // playing the runway.
  EXPECT_EQ(Playing(audio->MusicAudio, "lobby"), 4);
  audio->StopMusic(AudioClipType::CatwalkShow);
  EXPECT_EQ(Playing(audio->MusicAudio, "lobby"), 4);
  EXPECT_EQ(Playing(audio->MusicAudio), 4);
}

TEST_F(Sounds, AGradePicksItsClipAndAnIndexBeyondPlaysNothing) {
  audio->PlaySFX(AudioClipType::ItemCondition, 2, false);
  EXPECT_EQ(Playing(audio->EffectAudio, "perfect"), 1);
  // The kind has three clips, so index 2 is the last valid one and 3 is just past the end.
  audio->PlaySFX(AudioClipType::ItemCondition, 3, false);
  audio->PlaySFX(AudioClipType::EquipFail, false, false);  // a kind without clips
  EXPECT_EQ(Playing(audio->EffectAudio), 1);
  // The effect lasts 1 second, and the extra tenth leaves room for the frame in which its end is
  // noticed.
  Seconds(1.1);
  EXPECT_EQ(Playing(audio->EffectAudio), 0) << "an effect frees its channel when it has played";
}

TEST_F(Sounds, VolumesAreTheProfileLevels) {
  audio->MusicVolume(0);
  for (auto& ref : audio->MusicAudio) EXPECT_EQ(ref->Volume(), 0.f);
  audio->SFXVolume(1);
  for (auto& ref : audio->EffectAudio) EXPECT_EQ(ref->Volume(), 1.f);
}
