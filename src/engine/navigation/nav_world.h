#pragma once
// Inside navigation: the mesh in use under the current engine, the crowd of agents on it, and the
// one engine system (navigation phase) that steps them. Made by the first surface or agent under
// an engine; held by the engine's system list and by its users, so it outlives both. Main thread.

#include <memory>
#include <vector>

class dtCrowd;

namespace engine {

class Engine;
class NavAgent;
class NavMesh;
class NavSurface;

namespace detail {

class NavWorld {
 public:
  static constexpr int kMaxAgents = 128;
  static constexpr float kMaxAgentRadius = 2.0f;

  static std::shared_ptr<NavWorld> ForCurrentEngine();
  // The current engine's, when one has been made.
  static NavWorld* Existing();
  ~NavWorld();

  // Puts `mesh` in use (built by `by`); agents are placed on it again where they stand.
  void Use(std::shared_ptr<NavMesh> mesh, const NavSurface* by);
  // Takes the mesh away when `by` built the one in use.
  void Drop(const NavSurface* by);
  const NavMesh* Mesh() const { return mesh_.get(); }
  dtCrowd* Crowd() const { return crowd_; }

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);

 private:
  void Update();
  void Reset(std::shared_ptr<NavMesh> mesh, const NavSurface* by);

  Engine* engine_ = nullptr;
  std::shared_ptr<NavMesh> mesh_;
  const NavSurface* owner_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  std::vector<NavAgent*> agents_;
};

}  // namespace detail
}  // namespace engine
