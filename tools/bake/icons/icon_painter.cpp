#include "icon_painter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "icon_frame.h"

namespace icons {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One renderer's vertices where the renderer will draw them, with the matrix that put each there
// (skinned ones are placed by their bones).
struct PlacedMesh {
  engine::MeshRenderer* renderer;
  std::vector<glm::vec3> world;
  std::vector<glm::mat4> matrices;  // one per vertex
};

std::vector<PlacedMesh> Place(engine::SceneObject& item) {
  std::vector<engine::MeshRenderer*> renderers;
  item.GetComponentsInChildren(renderers);
  std::vector<PlacedMesh> placed;
  std::vector<glm::mat4> skin;
  for (engine::MeshRenderer* r : renderers) {
    if (!r->mesh) continue;
    const engine::Mesh& mesh = *r->mesh;
    const std::size_t count = mesh.positions.size();
    const bool skinned =
        r->Skinned() && mesh.boneIndices.size() == count && mesh.boneWeights.size() == count;
    if (skinned) static_cast<const engine::SkinnedMeshRenderer*>(r)->SkinMatrices(skin);
    PlacedMesh& p = placed.emplace_back(
        PlacedMesh{r, {}, std::vector<glm::mat4>(count, r->GetTransform().LocalToWorld())});
    for (std::size_t v = 0; v < count; ++v) {
      if (skinned) {
        glm::mat4 blend(0);
        for (int k = 0; k < 4; ++k)
          if (const std::size_t bone = mesh.boneIndices[v][k];
              mesh.boneWeights[v][k] > 0 && bone < skin.size())
            blend += mesh.boneWeights[v][k] * skin[bone];
        if (blend != glm::mat4(0))
          p.matrices[v] = blend;  // a vertex of no bone stays where its node is
      }
      p.world.emplace_back(p.matrices[v] * glm::vec4(mesh.positions[v], 1));
    }
  }
  return placed;
}

// The corners of every drawn triangle: a vertex no triangle uses frames nothing.
std::vector<glm::vec3> Corners(const std::vector<PlacedMesh>& placed) {
  std::vector<glm::vec3> corners;
  for (const PlacedMesh& p : placed) {
    const auto& indices = p.renderer->mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
      if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < p.world.size())
        for (std::size_t k = 0; k < 3; ++k) corners.push_back(p.world[indices[i + k]]);
  }
  return corners;
}

// Moves the halves of a far-apart pair (PairShift) towards each other, in the meshes themselves:
// the model is the painter's own and is dropped after this one picture.
void BringTogether(std::vector<PlacedMesh>& placed, float shift) {
  for (PlacedMesh& p : placed) {
    engine::Mesh& mesh = *p.renderer->mesh;
    for (std::size_t v = 0; v < p.world.size(); ++v) {
      const glm::vec3 move(p.world[v].x > 0 ? -shift : shift, 0, 0);
      mesh.positions[v] += glm::inverse(glm::mat3(p.matrices[v])) * move;
      p.world[v] += move;
    }
    mesh.Changed();
  }
}

// Clothes are shells, open where the body would be, and drawn one-sided: through a neckline or a
// shoe's opening the picture would show the background. So every triangle gets a twin facing the
// other way, as the inside of the shell, and darkened as an inside is, by its occlusion: the
// game's shading turns it to lilac shade. A closed shape hides its twins.
void AddInside(engine::Mesh& mesh) {
  constexpr float kInsideOpen = 0.3f;  // the occlusion of an inside, of the outside's
  const std::size_t count = mesh.positions.size();
  auto twin = [&](auto& values) {
    if (values.size() != count) return;
    const auto outside = values;
    values.insert(values.end(), outside.begin(), outside.end());
  };
  twin(mesh.positions), twin(mesh.uvs), twin(mesh.colors), twin(mesh.boneIndices),
      twin(mesh.boneWeights);
  if (mesh.normals.size() == count) {
    twin(mesh.normals);
    for (std::size_t v = count; v < mesh.normals.size(); ++v) mesh.normals[v] = -mesh.normals[v];
  }
  if (mesh.occlusion.size() != count) mesh.occlusion.assign(count, 1);
  twin(mesh.occlusion);
  for (std::size_t v = count; v < mesh.occlusion.size(); ++v) mesh.occlusion[v] *= kInsideOpen;
  // Each submesh keeps its own triangles and then their twins, so that it keeps its material.
  std::vector<std::uint32_t> indices;
  std::vector<engine::Submesh> submeshes;
  for (std::size_t s = 0; s < mesh.SubmeshCount(); ++s) {
    const engine::Submesh part = mesh.GetSubmesh(s);
    const auto first = mesh.indices.begin() + part.firstIndex, last = first + part.indexCount;
    submeshes.push_back({std::uint32_t(indices.size()), part.indexCount * 2});
    indices.insert(indices.end(), first, last);
    for (auto t = first; t + 2 < last; t += 3)
      for (std::uint32_t corner : {t[0], t[2], t[1]})
        indices.push_back(corner + std::uint32_t(count));
  }
  mesh.indices = std::move(indices);
  mesh.submeshes = std::move(submeshes);
  mesh.Changed();
}

}  // namespace

IconPainter::IconPainter(const std::filesystem::path& content, IconLook look)
    : content_(content), look_(look) {
  engine::EngineOptions options;
  options.dataFolder =
      std::filesystem::temp_directory_path() / "strut-item-icons";  // never written
  engine_ = std::make_unique<engine::Engine>(options);
  engine_->drawing = false;  // pictures are taken between frames, never by a frame
  renderer_ = std::make_unique<engine::Renderer>(*engine_, glm::ivec2(look_.size));
  renderer_->samples = look_.samples;
  cameraObject_ = &engine::CreateObject("IconCamera");
  camera_ = &cameraObject_->AddComponent<engine::Camera>();
  camera_->clearColor = {0, 0, 0, 0};
  camera_->fieldOfView = look_.fieldOfView;
}

IconPainter::~IconPainter() {
  renderer_.reset();
  engine_.reset();
}

engine::Image IconPainter::Paint(const std::filesystem::path& glb) {
  const std::string bytes = ReadBytes(glb);
  std::shared_ptr<engine::Model> model;
  try {
    model = engine::LoadGltf(bytes, glb.string(), content_);
  } catch (const std::runtime_error& e) {
    // The loader names the file itself; the caller names it once.
    std::string why = e.what();
    if (why.rfind(glb.string() + ": ", 0) == 0) why = why.substr(glb.string().size() + 2);
    throw std::runtime_error(why);
  }
  for (auto& mesh : model->meshes)
    if (mesh.mesh) AddInside(*mesh.mesh);
  engine::SceneObject& item = engine::InstantiateModel(*model);
  engine::Image image;
  try {
    image = Draw(item);
  } catch (...) {
    engine::Destroy(item);
    engine_->Step(0);
    throw;
  }
  engine::Destroy(item);
  engine_->Step(0);  // the destruction takes effect at the end of a frame
  return image;
}

engine::Image IconPainter::Draw(engine::SceneObject& item) {
  std::vector<PlacedMesh> placed = Place(item);
  std::vector<glm::vec3> points = Corners(placed);
  if (points.empty()) throw std::runtime_error("holds no triangles to draw");
  if (const float shift = PairShift(points); shift > 0) {
    BringTogether(placed, shift);
    points = Corners(placed);
  }
  // The item faces -z; the camera stands in front of it, round to its left and a little above.
  const float turn = glm::radians(look_.turn), down = glm::radians(look_.elevation);
  const glm::vec3 direction(-std::sin(turn) * std::cos(down), -std::sin(down),
                            std::cos(turn) * std::cos(down));
  const IconView view = FrameSquare(points, direction, look_.fieldOfView, look_.margin);
  cameraObject_->GetTransform().SetPosition(view.eye);
  cameraObject_->GetTransform().LookAt(view.target);
  camera_->nearPlane = view.nearPlane;
  camera_->farPlane = view.farPlane;
  engine::Image image = renderer_->RenderToImage(glm::ivec2(look_.size));
  if (image.rgba.empty())
    throw std::runtime_error("no picture could be drawn (no offscreen target)");
  bool drawn = false;
  for (std::size_t i = 3; i < image.rgba.size() && !drawn; i += 4) drawn = image.rgba[i] != 0;
  if (!drawn) throw std::runtime_error("nothing was drawn");
  Unpremultiply(image);
  return image;
}

void Unpremultiply(engine::Image& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const unsigned alpha = image.rgba[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = 0; c < 3; ++c)
      image.rgba[i + c] =
          alpha == 0 ? 0
                     : std::uint8_t(std::min(255u, (image.rgba[i + c] * 255u + alpha / 2) / alpha));
  }
}

}  // namespace icons
