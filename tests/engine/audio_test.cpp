// Audio sources through a recording backend, the silent backend's timing, and WAV clips.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_backend.h"
#include "engine/audio/wav_clip.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Remembers every call; a voice plays until stopped or until the test ends it.
class RecordingBackend final : public AudioBackend {
 public:
  // Voices are never erased, so an index stays a valid id for the whole test and a stopped voice
  // can still be inspected.
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false, playing = true;
    float volume = 0;
  };
  std::vector<Voice> voices;
  std::vector<std::string> calls;

  // The new voice's index is its id: the first call returns 0, the second 1. The clip must not be
  // null, because its name is read for the log.
  int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
    voices.push_back({clip, loop, true, volume});
    calls.push_back("play " + clip->name);
    return static_cast<int>(voices.size()) - 1;
  }
  // at() makes a bad id throw: -1 cast to size_t is far beyond the end, so a stray stop fails the
  // test instead of passing unnoticed.
  void Stop(int voice) override {
    voices.at(static_cast<std::size_t>(voice)).playing = false;
    calls.push_back("stop");
  }
  void SetVolume(int voice, float volume) override { voices.at(static_cast<std::size_t>(voice)).volume = volume; }
  bool IsPlaying(int voice) const override { return voices.at(static_cast<std::size_t>(voice)).playing; }
  // Only the log changes here; the playing flags stay as they are, so a paused voice still counts
  // as playing.
  void PauseAll(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

// Builds a clip of zeroed samples, two for each step of the rate. The cast cuts off any fraction
// before doubling, so the count is always even: at a rate of 44100, 0.5 seconds gives 22050 * 2 =
// 44100 samples.
std::shared_ptr<AudioClip> Clip(std::string name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples.resize(static_cast<std::size_t>(seconds * clip->rate) * 2);
  return clip;
}

class AudioTest : public EngineTest {
 protected:
  // The raw pointer has to be taken before the move, which leaves the local unique_ptr empty.
  void SetUp() override {
    EngineTest::SetUp();
    auto backend = std::make_unique<RecordingBackend>();
    fake_ = backend.get();
    Audio::Install(std::move(backend));
  }
  void TearDown() override {
    Audio::Install(nullptr);
    EngineTest::TearDown();
  }
  AudioSource& Source(const char* name = "Sound") {
    auto& source = CreateObject(name).AddComponent<AudioSource>();
    Frames(1);  // created and enabled
    return source;
  }

  // Not owned: ownership goes to Audio in SetUp, so this must not be used once another backend is
  // installed.
  RecordingBackend* fake_ = nullptr;
};

TEST_F(AudioTest, PlaysItsClipWithLoopAndVolume) {
  AudioSource& s = Source();
  s.SetClip(Clip("tune", 2));
  s.SetLoop(true);
  s.SetVolume(3);  // clamped
  s.Play();
  // An ASSERT, since the lines below index voices[0] and would read past the end if nothing had
  // played.
  ASSERT_EQ(fake_->voices.size(), 1u);
  EXPECT_EQ(fake_->voices[0].clip->name, "tune");
  EXPECT_TRUE(fake_->voices[0].loop);
  EXPECT_FLOAT_EQ(fake_->voices[0].volume, 1);
  EXPECT_TRUE(s.IsPlaying());
  s.SetVolume(0);
  EXPECT_FLOAT_EQ(fake_->voices[0].volume, 0);
  EXPECT_TRUE(s.IsPlaying());  // silent is not stopped

  s.Play();  // from the start again: the first voice is stopped
  EXPECT_FALSE(fake_->voices[0].playing);
  EXPECT_TRUE(fake_->voices[1].playing);
  fake_->voices[1].playing = false;  // played out
  EXPECT_FALSE(s.IsPlaying());
}

// Every case gets a new parent and source, because the actions leave theirs disabled, inactive or
// destroyed.
TEST_F(AudioTest, StopsWhenDisabledDeactivatedDestroyedOrGivenAnotherClip) {
  struct Case {
    const char* what;
    std::function<void(AudioSource&)> act;
  };
  // The destroyed case also runs a frame, so the destruction has been carried out before the voice
  // is checked.
  const std::vector<Case> cases = {
      {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"deactivated", [](AudioSource& s) { s.Owner().SetActive(false); }},
      {"parent deactivated", [](AudioSource& s) { s.Owner().Parent()->SetActive(false); }},
      {"destroyed", [this](AudioSource& s) { Destroy(s.Owner()); Frames(1); }},
      {"new clip", [](AudioSource& s) { s.SetClip(Clip("other", 1)); }},
  };
  for (const Case& c : cases) {
    auto& parent = CreateObject("Parent");
    auto& source = CreateObject("Sound", &parent).AddComponent<AudioSource>();
    Frames(1);
    source.SetClip(Clip("tune", 5));
    source.Play();
    // Voices from earlier cases remain in the recorder, so the one just started is the last, not
    // number 0.
    const std::size_t voice = fake_->voices.size() - 1;
    // After this call the source may no longer exist; the check therefore goes through the
    // recorder and the saved index only.
    c.act(source);
    EXPECT_FALSE(fake_->voices[voice].playing) << c.what;
  }
}

TEST_F(AudioTest, DoesNotPlayWhileDisabledOrWithoutAClip) {
  AudioSource& s = Source();
  s.Play();  // no clip
  s.SetClip(Clip("tune", 1));
  s.SetEnabled(false);
  s.Play();
  EXPECT_TRUE(fake_->voices.empty());
  EXPECT_FALSE(s.IsPlaying());
  s.SetEnabled(true);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioTest, TheApplicationPausePausesTheBackendOnce) {
  AudioSource& a = Source("A");
  AudioSource& b = Source("B");
  a.SetClip(Clip("a", 5));
  b.SetClip(Clip("b", 5));
  a.Play();
  b.Play();
  E().SetPaused(true);
  E().SetPaused(false);
  // The whole log is compared, so a pause sent once per source would show up as a second "pause"
  // and fail.
  EXPECT_EQ(fake_->calls, (std::vector<std::string>{"play a", "play b", "pause", "resume"}));
  EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());
}

TEST_F(AudioTest, ABackendSwappedInForgetsTheOldVoices) {
  AudioSource& s = Source();
  s.SetClip(Clip("tune", 5));
  s.Play();
  Audio::Install(nullptr);  // the silent one
  EXPECT_FALSE(s.IsPlaying());
  s.Stop();  // must not reach the new backend with the old id
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
}

// Without a device the game must behave the same: a clip "plays" for its length of real time.
class SilentAudioTest : public EngineTest {};

TEST_F(SilentAudioTest, PlaysForTheClipsLengthOfRealTime) {
  Audio::Install(nullptr);
  auto& s = CreateObject("Sound").AddComponent<AudioSource>();
  Frames(1);
  s.SetClip(Clip("pop", 0.5));
  s.Play();
  E().GetClock().SetTimeScale(0);  // game time stands still; real time does not
  // 0.45 s is just short of the 0.5 s clip; the next 0.1 s brings the total to 0.55 s, past its
  // end.
  Seconds(0.45);
  EXPECT_TRUE(s.IsPlaying());
  Seconds(0.1);
  EXPECT_FALSE(s.IsPlaying());

  s.SetLoop(true);
  s.Play();
  // Six times the clip's length, so only looping can keep it playing.
  Seconds(3);
  EXPECT_TRUE(s.IsPlaying());
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
}

TEST(SilentBackendTest, StandsStillWhilePausedAndRunsOutOfVoices) {
  double now = 100;
  // The clock is a lambda reading the local by reference: adding to now moves the backend's time
  // without waiting.
  SilentBackend backend([&] { return now; });
  const auto clip = Clip("pop", 1);
  const int voice = backend.Play(clip, false, 1);
  now += 0.5;
  backend.PauseAll(true);
  now += 30;
  EXPECT_TRUE(backend.IsPlaying(voice));
  backend.PauseAll(false);
  // Played time is 0.5 + 0.4 = 0.9 s of the 1 s clip, as the 30 s of pause do not count; the 0.2 s
  // after that make 1.1 s and end it.
  now += 0.4;
  EXPECT_TRUE(backend.IsPlaying(voice));
  now += 0.2;
  EXPECT_FALSE(backend.IsPlaying(voice));

  std::vector<int> voices;
  // The first voice has already ended, so every slot can be taken. Looping keeps them all busy,
  // and the next Play gets -1.
  for (int i = 0; i < SilentBackend::kVoices; ++i) voices.push_back(backend.Play(clip, true, 1));
  EXPECT_EQ(backend.Play(clip, false, 1), -1);
  backend.Stop(voices[3]);
  const int reused = backend.Play(clip, false, 1);
  EXPECT_NE(reused, -1);
  EXPECT_NE(reused, voices[3]);  // a new id for the same slot: the old one stays stopped
  EXPECT_FALSE(backend.IsPlaying(voices[3]));
  EXPECT_TRUE(backend.IsPlaying(reused));
}

// Builds a WAV file in memory. Samples are always written as 16 bits whatever the header says, so
// other values of bits only suit tests that expect a refusal.
std::string WavBytes(int channels, int rate, int bits, const std::vector<std::int16_t>& samples, int format = 1) {
  std::string out;
  // Writes the lowest byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22
  // 56 00 00.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: "WAVE", then the fmt, LIST and data chunks
  // with their headers. Four samples give 48 + 8 = 56 in a 64-byte file.
  put(4 + 8 + 16 + 8 + 4 + 8 + data, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(static_cast<std::uint32_t>(format), 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  put(static_cast<std::uint32_t>(channels * bits / 8), 2);
  put(static_cast<std::uint32_t>(bits), 2);
  out += "LIST";  // a chunk to skip
  put(4, 4);
  out += "INFO";
  out += "data";
  put(data, 4);
  for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
  return out;
}

TEST(WavClipTest, DecodesPcmAndRefusesTheRest) {
  const auto clip = DecodeWav(WavBytes(1, 22050, 16, {0, 1000, -1000, 32767}), "beep");
  EXPECT_EQ(clip->name, "beep");
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->rate, 22050);
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767}));
  EXPECT_DOUBLE_EQ(clip->Seconds(), 4.0 / 22050);

  // Each reason is only a part of the expected message. In the last case the headers take 56
  // bytes, so cutting at 58 leaves two of the four data bytes announced.
  struct Case {
    std::string bytes, reason;
  } cases[] = {
      {"RIFX....WAVE", "not a RIFF WAVE file"},
      {WavBytes(2, 44100, 24, {0, 0, 0}), "24-bit samples"},
      {WavBytes(2, 44100, 16, {0, 0}, 3), "encoding 3 is not PCM"},
      {WavBytes(6, 44100, 16, {0, 0}), "6 channels"},
      {WavBytes(2, 44100, 16, {0, 0}).substr(0, 58), "\"data\" chunk runs past the end"},
  };
  for (const Case& c : cases) {
    try {
      DecodeWav(c.bytes, "x");
      // Reached only when DecodeWav accepts the bytes; without it a missing exception would pass
      // silently.
      ADD_FAILURE() << c.reason;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

class WavAssetTest : public EngineTest {};

TEST_F(WavAssetTest, TheStoreLoadsClipsByKey) {
  ContentRoot content;
  content.Write("sound/Beep.wav", WavBytes(2, 44100, 16, {1, 2, 3, 4}));
  content.Write("sound/Bad.wav", "RIFF");
  content.WriteCatalogue({{"sound/Beep", "b33b", "sound/Beep.wav", "sound", {"sound"}},
                          {"sound/Bad", "", "sound/Bad.wav", "sound", {"sound"}}});
  E().Assets().SetRoot(content.Path());
  RegisterAudioLoaders(E().Assets());
  // One clip is asked for by the second field of its catalogue entry, the other by its first, as
  // its second is empty.
  auto beep = E().Assets().LoadAsync<AudioClip>("b33b");
  auto bad = E().Assets().LoadAsync<AudioClip>("sound/Bad");
  Frames(1);
  ASSERT_EQ(beep.Status(), AssetStatus::Succeeded) << beep.Error();
  // Counts single samples over both channels, so four samples are two stereo pairs.
  EXPECT_EQ(beep.Result()->samples.size(), 4u);
  EXPECT_EQ(bad.Status(), AssetStatus::Failed);
  EXPECT_NE(bad.Error().find("sound/Bad"), std::string::npos) << bad.Error();
}

}  // namespace
