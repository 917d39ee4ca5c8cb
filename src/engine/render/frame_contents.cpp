/*
 * Sorts a world's active components into typed lists for drawing. Gather walks afresh each time,
 * while FrameGatherer keeps its lists until the world's version moves and only sorts the cameras
 * again. The lists hold plain pointers, so they are good only while those components live.
 */
#include "engine/render/frame_contents.h"

#include <algorithm>

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Everything, the cameras in creation order.
FrameContents Walk(const World& world) {
  FrameContents f;
  std::vector<Component*> all;
  world.FindAll(all);
  for (Component* c : all) {
    // Checked only during the walk, so cached lists notice a change only through the version.
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) f.renderers.push_back(r);
    else if (auto* p = dynamic_cast<ParticleSystem*>(c)) f.particles.push_back(p);
    else if (auto* b = dynamic_cast<BlobShadow*>(c)) f.blobs.push_back(b);
    else if (auto* l = dynamic_cast<LineRenderer*>(c)) f.lines.push_back(l);
    else if (auto* o = dynamic_cast<Outline*>(c)) f.outlines.push_back(o);
    else if (auto* cam = dynamic_cast<Camera*>(c)) f.cameras.push_back(cam);
    else if (auto* light = dynamic_cast<DirectionalLight*>(c); light && !f.light) f.light = light;
  }
  return f;
}

void SortByDepth(std::vector<Camera*>& cameras) {
  std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
}

}  // namespace

FrameContents FrameContents::Gather(const World& world) {
  FrameContents f = Walk(world);
  SortByDepth(f.cameras);
  return f;
}

const FrameContents& FrameGatherer::Get(const World& world) {
  if (world.Version() != version_) {
    contents_ = Walk(world);
    cameras_ = contents_.cameras;
    version_ = world.Version();
  }
  // Sorting restarts from creation order. Otherwise cameras whose depths become equal would keep
  // last frame's order instead of the order they were made in.
  contents_.cameras = cameras_;
  SortByDepth(contents_.cameras);
  return contents_;
}

}  // namespace engine
