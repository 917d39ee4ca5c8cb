#pragma once
// Everything a frame draws, found in one walk over the world: the active and enabled cameras (in
// ascending depth, ties in creation order), renderers, outlines, blob shadows, particle systems,
// lines and the light. Renderer-internal.

#include <cstdint>
#include <vector>

namespace engine {

class BlobShadow;
class Camera;
class DirectionalLight;
class LineRenderer;
class MeshRenderer;
class Outline;
class ParticleSystem;
class World;

struct FrameContents {
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<Outline*> outlines;
  std::vector<BlobShadow*> blobs;
  std::vector<ParticleSystem*> particles;
  std::vector<LineRenderer*> lines;
  DirectionalLight* light = nullptr;  // the first one

  static FrameContents Gather(const World& world);
};

// The last gathering, walked again only when the world's version has moved; the cameras are
// sorted again each frame, as their depths may change.
class FrameGatherer {
 public:
  const FrameContents& Get(const World& world);

 private:
  FrameContents contents_;
  std::vector<Camera*> cameras_;  // in creation order
  std::uint64_t version_ = 0;
};

}  // namespace engine
