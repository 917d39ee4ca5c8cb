#pragma once
// NavAgent: moves its object over the current navigation mesh towards a destination, along a
// path round what stands in the way, keeping clear of other agents. It accelerates up to `speed`,
// turns to face where it walks at up to `angularSpeed` degrees a second (about the vertical axis
// only), slows down close to the goal, and holds still once the path left is `stoppingDistance`
// or less (Reached). The object stands `baseOffset` above the agent's place on the mesh.
//
// Paths are searched over the next navigation phases (PathPending meanwhile). A destination off
// the mesh is pulled to the nearest point within NavMesh::kReach, and one that cannot be reached
// leads to the reachable place nearest to it. Moving the object by hand puts the agent at the new
// place, keeping its destination (the same as Warp, which drops it). Disabling the agent leaves
// the object where it is and forgets the path; enabling puts it on the mesh where the object is.
// Without a mesh (or off it by more than kReach) the agent does not move, and picks up its
// destination once there is one. Main thread; stepped in the engine's navigation phase.

#include <limits>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {

namespace detail {
class NavWorld;
}

class NavAgent : public Component {
 public:
  float speed = 3.5f;           // units a second
  float acceleration = 8.0f;    // units a second, a second
  float angularSpeed = 360.0f;  // degrees a second; 0 leaves the object's rotation alone
  float stoppingDistance = 0.0f;
  float radius = 0.5f;          // kept from other agents
  float height = 2.0f;
  float baseOffset = 0.0f;
  bool avoidOthers = true;      // steer round other agents, not only push apart on contact

  ~NavAgent() override;

  // Heads for `target`; false (changing nothing) when the mesh has no point within reach of it or
  // the agent is disabled. Without a mesh yet the destination is kept for when there is one.
  bool SetDestination(const glm::vec3& target);
  // Forgets the destination and holds still.
  void ResetPath();
  // Places the agent (and its object) at the point of the mesh nearest to `position`, dropping
  // its path; false, changing nothing, when there is no mesh point within reach.
  bool Warp(const glm::vec3& position);
  // Stop holds the agent still (slowing at `acceleration`) keeping its path; Resume walks on.
  void Stop();
  void Resume();

  bool Stopped() const { return stopped_; }
  bool HasDestination() const { return hasDestination_; }
  // The destination as pulled onto the mesh (as asked while pending without a mesh).
  glm::vec3 Destination() const { return target_; }
  bool PathPending() const;
  // Length of the path left, along its corners: infinity while pending and after a search that
  // found no path (logged); 0 without a destination.
  float RemainingDistance() const { return remaining_; }
  // A destination, its path found, and no more than `stoppingDistance` of it left.
  bool Reached() const { return reached_; }
  // On the mesh, in the crowd.
  bool OnMesh() const { return slot_ >= 0; }
  glm::vec3 Velocity() const;

  void OnEnabled() override;
  void OnDisabled() override;

  static constexpr float kArrive = 0.05f;  // as good as there, when stoppingDistance is 0

 private:
  friend class detail::NavWorld;
  bool Place(const glm::vec3& position);
  void Unplace();
  void Request();
  void BeforeStep();
  void AfterStep(float seconds);
  void ApplyParams();
  float PathLeft() const;

  std::shared_ptr<detail::NavWorld> world_;
  int slot_ = -1;  // in the crowd
  bool hasDestination_ = false, requested_ = false, stopped_ = false, reached_ = false, held_ = false;
  bool reportedOff_ = false;
  glm::vec3 target_{0}, written_{0};
  float remaining_ = 0;
  float applied_[6] = {};  // the parameters last handed to the crowd
};

}  // namespace engine
