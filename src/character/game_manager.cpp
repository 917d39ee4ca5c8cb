/*
 * Carries a session from the stored profile to the loaded game scene and back to storage. Edits
 * made through UserData or UserDataService are saved together by the late-frame check of the
 * changed flag, while pause and quit save whatever the flag says.
 */
#include "character/game_manager.h"

#include "character/audio_manager.h"
#include "character/load_scene_system.h"
#include "character/user_data_service.h"
#include "ads/my_simple_ad_controller.h"
#include "engine/core/log.h"

void GameManager::OnCreated() {
  Singleton<GameManager>::OnCreated();
  if (Instance() != this) return;  // a rejected copy: its object is going
  auto& prefs = engine::Engine::Get().Prefs();
  engine::log::Info("GameManager - {}", prefs.GetString(UserDataService::kKey, ""));
  UserDataService::LoadUserData();
  if (testMode) {
    UserDataService::AddGold(kTestModeGold);
    UserDataService::AddStar(kTestModeStars);
  }
}

engine::Routine GameManager::OnFirstFrame() {
  engine::Engine::Get().targetFrameRate = kTargetFrameRate;
  LoadSceneSystem& loading = loadSceneSystem.Get();
  // The loading object has to outlive the scene change it is about to run, so it is kept before
  // loading starts.
  Owner().GetWorld().KeepAcrossScenes(loading.Owner());
  loading.StartLoadScene(sceneName, [] {
    if (auto* audio = AudioManager::Instance()) audio->PlayMusic(AudioClipType::BGMusic);
    MySimpleAdController::MyShowBanner();
  });
  co_return;
}

void GameManager::OnLateFrame() {
  if (UserData::Instance().changed) UserDataService::SaveUserData();
}

void GameManager::Save(const char* why) {
  engine::log::Info("{}", why);
  UserDataService::SaveUserData();
}

void GameManager::OnPause(bool paused) {
  if (paused) Save("Pause Save");
}

void GameManager::OnQuit() { Save("Quit Save"); }

std::string GameManager::PlayerTitle() const {
  std::string title = "New Model";
  const CharacterSO* data = characterInforData.TryGet();
  if (!data) return title;
  const int stars = UserDataService::GetStar();
  // Thresholds ascend, so the last one reached wins and the first one above the total ends the
  // search: with thresholds 0, 10 and 50, a total of 20 gives the title at 10. A null entry also
  // ends it. Without data, or below the first threshold, "New Model" stays.
  for (const auto& entry : data->rankTitle.dicts) {
    if (!entry || entry->Key > stars) break;
    title = entry->Value.title;
  }
  return title;
}

void GameManager::Reward(int gold, int star) { UserData::Instance().Reward(gold, star); }

void GameManager::ResetTheme() { UserDataService::ResetPlayedTheme(); }
