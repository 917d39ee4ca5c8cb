/*
 * Links two sliders to the stored sound levels: the profile sets them once on the first frame,
 * then each change goes to the profile and the audio manager.
 */
#include "character/game_setting.h"

#include "character/audio_manager.h"
#include "character/user_data_service.h"

engine::Routine GameSetting::OnFirstFrame() {
  engine::Slider& musicSlider = music.Get();
  engine::Slider& soundSlider = sound.Get();
  musicSlider.SetValue(static_cast<float>(UserDataService::GetMusic()));
  soundSlider.SetValue(static_cast<float>(UserDataService::GetSound()));
  musicSlider.onValueChanged.Add(this, [](float v) {
    // The cast drops the fraction, so 3.7 is stored as 3.
    const int level = static_cast<int>(v);
    UserDataService::SetMusic(level);
    // Without an audio manager the level is still stored.
    if (auto* audio = AudioManager::Instance()) audio->MusicVolume(level);
  });
  soundSlider.onValueChanged.Add(this, [](float v) {
    const int level = static_cast<int>(v);
    UserDataService::SetSound(level);
    if (auto* audio = AudioManager::Instance()) audio->SFXVolume(level);
  });
  co_return;
}
