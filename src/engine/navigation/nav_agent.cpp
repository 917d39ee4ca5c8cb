#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/navigation/nav_detour.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kMovedByHand = 1e-3f;   // farther than the crowd's own rounding
constexpr float kTurnBelowSpeed = 0.1f;  // slower than this, an agent keeps facing as it was
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kMaxCorners = 256;

// The nearest walkable polygon within reach of `point`, and the point on it; 0 for none.
dtPolyRef Snap(const NavMesh& mesh, float height, const glm::vec3& point, glm::vec3& on) {
  const NavMesh::Detour& d = mesh.Native();
  const glm::vec3 half(NavMesh::kReach, height, NavMesh::kReach);
  dtPolyRef ref = 0;
  float at[3];
  if (dtStatusFailed(d.query->findNearestPoly(nav::Ptr(point), nav::Ptr(half), &d.filter, &ref, at)) || !ref) return 0;
  on = d.Out(at);
  return ref;
}

float TurnTowards(float from, float to, float maxStep) {
  float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  if (std::abs(delta) > maxStep) delta = std::copysign(maxStep, delta);
  return from + delta;
}

}  // namespace

NavAgent::~NavAgent() {
  if (world_) world_->Remove(*this);
}

void NavAgent::OnEnabled() {
  if (!world_) world_ = detail::NavWorld::ForCurrentEngine();
  hasDestination_ = requested_ = reached_ = false;
  remaining_ = 0;
  world_->Add(*this);
  Place(GetTransform().Position() - glm::vec3(0, baseOffset, 0));
}

void NavAgent::OnDisabled() {
  if (world_) world_->Remove(*this);
}

bool NavAgent::Place(const glm::vec3& position) {
  Unplace();
  const NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
  dtCrowd* crowd = world_ ? world_->Crowd() : nullptr;
  glm::vec3 on;
  if (!mesh || !crowd || !Snap(*mesh, height, position, on)) return false;
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = height;
  const glm::vec3 raised = on + glm::vec3(0, mesh->Native().lift, 0);
  slot_ = crowd->addAgent(nav::Ptr(raised), &params);
  if (slot_ < 0) {
    log::Warn("{}: the crowd is full ({} agents); this one stands still", DebugPath(), detail::NavWorld::kMaxAgents);
    return false;
  }
  applied_[0] = -1;  // hand over the real parameters
  ApplyParams();
  written_ = on;
  reportedOff_ = false;
  GetTransform().SetPosition(on + glm::vec3(0, baseOffset, 0));
  if (hasDestination_) Request();
  return true;
}

void NavAgent::Unplace() {
  if (slot_ >= 0 && world_ && world_->Crowd()) world_->Crowd()->removeAgent(slot_);
  slot_ = -1;
}

// Hands the destination to the crowd (once it is on a mesh), pulled onto the mesh.
void NavAgent::Request() {
  requested_ = false;
  if (slot_ < 0) return;
  glm::vec3 on;
  const dtPolyRef ref = Snap(*world_->Mesh(), height, target_, on);
  if (!ref) {
    hasDestination_ = false;
    remaining_ = 0;
    return;
  }
  target_ = on;
  const glm::vec3 raised = on + glm::vec3(0, world_->Mesh()->Native().lift, 0);
  world_->Crowd()->requestMoveTarget(slot_, ref, nav::Ptr(raised));
  requested_ = true;
  remaining_ = kInfinity;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
  if (!IsActiveAndEnabled()) return false;
  if (const NavMesh* mesh = world_ ? world_->Mesh() : nullptr) {
    glm::vec3 on;
    if (!Snap(*mesh, height, target, on)) return false;
  }
  hasDestination_ = true;
  reached_ = false;
  target_ = target;
  remaining_ = kInfinity;
  Request();
  return true;
}

void NavAgent::ResetPath() {
  hasDestination_ = requested_ = reached_ = false;
  remaining_ = 0;
  if (slot_ >= 0) world_->Crowd()->resetMoveTarget(slot_);
}

bool NavAgent::Warp(const glm::vec3& position) {
  const NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
  glm::vec3 on;
  if (!IsActiveAndEnabled() || !mesh || !Snap(*mesh, height, position, on)) return false;
  hasDestination_ = requested_ = reached_ = false;
  remaining_ = 0;
  return Place(on);
}

void NavAgent::Stop() { stopped_ = true; }
void NavAgent::Resume() { stopped_ = false; }

bool NavAgent::PathPending() const {
  if (!hasDestination_) return false;
  if (slot_ < 0) return true;
  const dtCrowdAgent* a = world_->Crowd()->getAgent(slot_);
  return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING || a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 NavAgent::Velocity() const {
  if (slot_ < 0) return glm::vec3(0);
  return nav::Vec(world_->Crowd()->getAgent(slot_)->vel);
}

// Holding (stopped or arrived) is a top speed of 0 with no steering, so the agent slows at its
// acceleration and keeps its path.
void NavAgent::ApplyParams() {
  held_ = stopped_ || reached_ || !hasDestination_;
  const float now[6] = {speed, acceleration, radius, height, held_ ? 1.f : 0.f, avoidOthers ? 1.f : 0.f};
  if (std::equal(now, now + 6, applied_)) return;
  std::copy(now, now + 6, applied_);
  dtCrowdAgentParams p = world_->Crowd()->getAgent(slot_)->params;
  p.radius = radius;
  p.height = height;
  p.maxAcceleration = acceleration;
  p.maxSpeed = held_ ? 0.f : speed;
  p.collisionQueryRange = radius * 12;
  p.pathOptimizationRange = radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (avoidOthers && !held_) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = 3;  // the finest of the crowd's preset samplings
  world_->Crowd()->updateAgentParameters(slot_, &p);
}

void NavAgent::BeforeStep() {
  if (slot_ < 0) {
    // No mesh under it until now, or a new mesh: try again where the object stands.
    if (Place(GetTransform().Position() - glm::vec3(0, baseOffset, 0)) || reportedOff_) return;
    reportedOff_ = true;
    log::Warn("{}: not on the navigation mesh; it stands still", DebugPath());
    return;
  }
  const glm::vec3 at = GetTransform().Position() - glm::vec3(0, baseOffset, 0);
  if (glm::distance(at, written_) > kMovedByHand) {
    Place(at);
    if (slot_ < 0) return;
  }
  ApplyParams();
}

// The path left from the agent to the end of its corridor, along its corners.
float NavAgent::PathLeft() const {
  dtCrowd& crowd = *world_->Crowd();
  const dtCrowdAgent* a = crowd.getAgent(slot_);
  if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return PathPending() ? kInfinity : remaining_;
  const dtPathCorridor& c = a->corridor;
  float corners[kMaxCorners * 3];
  int count = 0;
  if (dtStatusFailed(crowd.getNavMeshQuery()->findStraightPath(a->npos, c.getTarget(), c.getPath(), c.getPathCount(),
                                                               corners, nullptr, nullptr, &count, kMaxCorners)) ||
      count == 0)
    return glm::distance(nav::Vec(a->npos), nav::Vec(c.getTarget()));
  float length = glm::distance(nav::Vec(a->npos), nav::Vec(corners));
  for (int i = 1; i < count; ++i) length += glm::distance(nav::Vec(&corners[3 * (i - 1)]), nav::Vec(&corners[3 * i]));
  return length;
}

void NavAgent::AfterStep(float seconds) {
  if (slot_ < 0) return;
  const dtCrowdAgent* a = world_->Crowd()->getAgent(slot_);
  written_ = world_->Mesh()->Native().Out(a->npos);
  Transform& t = GetTransform();
  t.SetPosition(written_ + glm::vec3(0, baseOffset, 0));
  const glm::vec3 v = nav::Vec(a->vel);
  if (angularSpeed > 0 && std::hypot(v.x, v.z) > kTurnBelowSpeed) {
    const glm::vec3 forward = t.Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    t.SetEulerAngles({0, TurnTowards(yaw, glm::degrees(std::atan2(v.x, v.z)), angularSpeed * seconds), 0});
  }
  if (!hasDestination_) return;
  if (a->targetState == DT_CROWDAGENT_TARGET_FAILED) {
    log::Warn("{}: no path to its destination", DebugPath());
    ResetPath();
    remaining_ = kInfinity;
    return;
  }
  remaining_ = PathLeft();
  if (!reached_ && !PathPending() && remaining_ <= std::max(stoppingDistance, kArrive)) reached_ = true;
}

}  // namespace engine
