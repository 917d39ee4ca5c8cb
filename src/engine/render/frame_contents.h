#pragma once
// Everything a frame draws, found in one walk over the world: the active and enabled cameras (in
// ascending depth, ties in creation order), renderers, outlines, blob shadows, particle systems,
// lines and the light. Renderer-internal.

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

}  // namespace engine
