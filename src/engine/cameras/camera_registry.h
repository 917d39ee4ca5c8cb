#pragma once
// Inside the cameras: the enabled virtual cameras and brains of the current engine, and the one
// engine system (camera phase, after the bones and cloth have settled) that steps every virtual
// camera and then every brain. Made by the first camera or brain enabled under an engine; held by
// the engine's system list and by each camera and brain, so it outlives both. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class CameraBrain;
class Engine;
class VirtualCamera;

namespace detail {

class CameraRegistry {
 public:
  static std::shared_ptr<CameraRegistry> ForCurrentEngine();

  // Adding one already held, or removing one not held, does nothing.
  void Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  void Add(CameraBrain& brain);
  void Remove(CameraBrain& brain);
  std::uint64_t NextStamp() { return ++stamp_; }

  // The live camera: highest priority, then highest stamp; nullptr when none is enabled.
  VirtualCamera* Live() const;

 private:
  void Update();

  Engine* engine_ = nullptr;
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  std::uint64_t stamp_ = 0;
};

}  // namespace detail
}  // namespace engine
