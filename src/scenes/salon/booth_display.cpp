#include "scenes/salon/booth_display.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/mesh_simplify.h"
#include "engine/render/model.h"

namespace scenes {
namespace {
constexpr float kCoarseFrom = 5;     // metres from the camera
constexpr float kCoarseShare = 0.3f; // of the triangles
constexpr float kCoarseError = 0.03f;
}  // namespace

std::string DisplayKey(std::string_view kind, const std::string& itemId) {
  return "models/display/" + std::string(kind) + "/" + std::string(kind) + itemId;
}

std::string WornKey(std::string_view kind, const std::string& itemId) {
  return "models/items/Female/" + std::string(kind) + "/" + std::string(kind) + itemId;
}

void BoothDisplayModel::OnCreated() {
  if (engine::Engine::Get().Assets().Locate(key)) Load(key, fallback.empty());
  else if (!fallback.empty()) Load(fallback, true);
  else engine::log::Warn("{}: no display model {}", Owner().DebugPath(), key);
}

void BoothDisplayModel::Load(const std::string& what, bool last) {
  auto handle = engine::Engine::Get().Assets().LoadAsync<engine::Model>(what);
  handle.OnCompleted(*this, [this, what, last](const engine::AssetHandle<engine::Model>& done) {
    if (done.Status() == engine::AssetStatus::Succeeded) {
      // A display copy is seen mostly from across the room: a coarse level for there, made once
      // per copy. The worn model is the characters' own, and left as it is.
      if (what == key) engine::AddSimplifiedLods(*done.Result(), kCoarseFrom, kCoarseShare, kCoarseError);
      engine::InstantiateModel(*done.Result(), &Owner());
      loaded_ = true;
    } else if (!last) {
      Load(fallback, true);
    } else {
      engine::log::Warn("{}: no model for the display ({}): {}", Owner().DebugPath(), what, done.Error());
    }
  });
}

}  // namespace scenes
