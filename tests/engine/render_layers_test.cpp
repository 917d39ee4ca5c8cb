// Material layers over the submesh a renderer names: a tint that recolours one piece of a mesh
// and leaves the others as they are.
#include "engine/render_fixture.h"

#include "engine/render/mesh_shapes.h"

namespace {

using engine::Image;

// Two pieces side by side, each 2 x 4: submesh 0 on the left (x < 0), submesh 1 on the right.
std::shared_ptr<engine::Mesh> TwoPieces() {
  auto mesh = std::make_shared<engine::Mesh>("TwoPieces");
  for (const float x : {-1.f, 1.f}) {
    const auto piece = engine::MakeQuad({2, 4});
    const auto first = std::uint32_t(mesh->positions.size());
    mesh->submeshes.push_back({std::uint32_t(mesh->indices.size()), std::uint32_t(piece->indices.size())});
    for (const glm::vec3& p : piece->positions) mesh->positions.push_back(p + glm::vec3(x, 0, 0));
    mesh->normals.insert(mesh->normals.end(), piece->normals.begin(), piece->normals.end());
    mesh->uvs.insert(mesh->uvs.end(), piece->uvs.begin(), piece->uvs.end());
    for (std::uint32_t i : piece->indices) mesh->indices.push_back(first + i);
  }
  mesh->Changed();
  return mesh;
}

using RenderLayers = RenderTest;

TEST_F(RenderLayers, TheTintLiesOverTheNamedSubmeshOrElseTheLast) {
  AddCamera({0, 0, -4}, {0, 0, 0}, 30);
  auto& r = AddMesh(TwoPieces(), Colored({1, 0, 0, 1}), {0, 0, 0});
  r.materials.push_back(Colored({0, 1, 0, 1}));
  r.materials.push_back(Colored({0, 0, 1, 1}));  // the tint
  for (auto& m : r.materials) m->unlit = true;
  const glm::ivec4 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  struct Case {
    int layered;
    glm::ivec4 left, right;
  };
  for (const Case& c : {Case{-1, red, blue}, Case{1, red, blue}, Case{0, blue, green}, Case{7, red, blue}}) {
    SCOPED_TRACE(c.layered);
    r.layeredSubmesh = c.layered;
    Image image = Picture();
    EXPECT_EQ(At(image, 16, 32), c.left);
    EXPECT_EQ(At(image, 48, 32), c.right);
    EXPECT_EQ(R().LastStats().drawCalls, 2u) << "one draw a piece, the layer folded in";
  }
}

}  // namespace
