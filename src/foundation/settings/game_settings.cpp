/*
 * Overlays the data folder's file on the shipped values after the base hook runs.
 */
#include "foundation/settings/game_settings.h"

namespace Kestal::Core {

void GameSettings::OnLoaded() {
  SingletonDataAsset<GameSettings>::OnLoaded();
  engine::log::Info("GameSettings: loading the overlay from the data folder");
  LoadFromPersistentData();
}

}  // namespace Kestal::Core
