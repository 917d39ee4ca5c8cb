#include "engine/navigation/nav_world.h"

#include <algorithm>

#include <DetourCrowd.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_detour.h"

namespace engine::detail {
namespace {
std::weak_ptr<NavWorld> current;
}

std::shared_ptr<NavWorld> NavWorld::ForCurrentEngine() {
  // One engine runs at a time; a world whose engine is gone has been let go by its systems.
  Engine& engine = Engine::Get();
  std::shared_ptr<NavWorld> world = current.lock();
  if (world && world->engine_ == &engine) return world;
  world = std::make_shared<NavWorld>();
  world->engine_ = &engine;
  engine.AddSystem(Phase::Navigation, [world] { world->Update(); });
  current = world;
  return world;
}

NavWorld* NavWorld::Existing() {
  std::shared_ptr<NavWorld> world = current.lock();
  return world && world->engine_ == Engine::TryGet() ? world.get() : nullptr;
}

NavWorld::~NavWorld() { dtFreeCrowd(crowd_); }

void NavWorld::Use(std::shared_ptr<NavMesh> mesh, const NavSurface* by) { Reset(std::move(mesh), by); }

void NavWorld::Drop(const NavSurface* by) {
  if (by == owner_ && mesh_) Reset(nullptr, nullptr);
}

// Every agent leaves the old crowd before it is freed, and joins the new one where it stands.
void NavWorld::Reset(std::shared_ptr<NavMesh> mesh, const NavSurface* by) {
  for (NavAgent* agent : agents_) agent->Unplace();
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  mesh_ = std::move(mesh);
  owner_ = by;
  if (!mesh_) return;
  crowd_ = dtAllocCrowd();
  if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_->Native().mesh)) {
    log::Warn("navigation: the crowd could not be set up");
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    return;
  }
  crowd_->getEditableFilter(0)->setIncludeFlags(nav::kWalkableFlag);
}

void NavWorld::Add(NavAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavWorld::Remove(NavAgent& agent) {
  agent.Unplace();
  std::erase(agents_, &agent);
}

// Agents read their objects' places, the crowd steps over game time, agents write back.
void NavWorld::Update() {
  if (!crowd_) return;
  const float dt = engine_->GetClock().Delta();
  for (NavAgent* agent : agents_) Guarded(*agent, "NavAgent", [&] { agent->BeforeStep(); });
  if (dt > 0) crowd_->update(dt, nullptr);
  for (NavAgent* agent : agents_) Guarded(*agent, "NavAgent", [&] { agent->AfterStep(dt); });
}

}  // namespace engine::detail
