// glTF files in: written here as an artist's export would be, loaded through the asset store,
// built as scene objects and drawn. glTF is right-handed; the scene is left-handed.
#include "engine/render_fixture.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/model.h"
#include "engine/render/render_loaders.h"
#include "engine/scene/scene_object.h"
#include "support/content_root.h"

namespace {

using engine::Image;
using nlohmann::json;

// A right triangle at glTF z = +1, counter-clockwise seen from +z, under a root moved to z = +2,
// skinned to one joint; its buffer in a separate file.
void WriteTriangle(const ContentRoot& content) {
  // All the data goes into one buffer, and the offsets in the buffer views below repeat its layout
  // by hand: positions at 0, joints at 36, weights at 48, indices at 96, the matrix at 104, 168
  // bytes in all. Changing an array means changing the offsets after it.
  std::string bin;
  auto put = [&bin](const void* p, std::size_t n) { bin.append(static_cast<const char*>(p), n); };
  const float positions[] = {-1, -1, 1, 1, -1, 1, 1, 1, 1};
  const std::uint8_t joints[12] = {};
  const float weights[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  const std::uint16_t indices[] = {0, 1, 2, 0};  // the last pads to four bytes
  // Undoes only the joint's own 0.5 along x, not the root's move, so at bind the skinned triangle
  // ends up at glTF z = 1 + 2 = 3, which is -3 in the scene.
  const glm::mat4 inverseBind = glm::inverse(glm::translate(glm::mat4(1), {0.5f, 0, 0}));
  // glm and glTF both store matrices column by column, so the 64 bytes can be copied as they are.
  put(positions, 36), put(joints, 12), put(weights, 48), put(indices, 8), put(&inverseBind[0][0], 64);
  content.Write("models/bin/tri.bin", bin);
  auto view = [](int offset, int length) { return json{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}}; };
  auto accessor = [](int bufferView, int type, int count, const char* shape) {
    return json{{"bufferView", bufferView}, {"componentType", type}, {"count", count}, {"type", shape}};
  };
  // glTF requires the bounds on a position accessor, so they have to match the array above.
  json positionsAccessor = accessor(0, 5126, 3, "VEC3");
  positionsAccessor["min"] = {-1, -1, 1};
  positionsAccessor["max"] = {1, 1, 1};
  // nlohmann::json turns a braced list into an object when every element is a pair starting with a
  // string, and into an array otherwise; the extra braces make arrays of objects. Nodes, accessors
  // and views refer to each other by place in their lists, so their order matters.
  const json file = {
      {"asset", {{"version", "2.0"}}},
      {"extensionsUsed", {"KHR_materials_unlit"}},
      {"scene", 0},
      {"scenes", {{{"nodes", {0}}}}},
      {"nodes", {{{"name", "Root"}, {"translation", {0, 0, 2}}, {"children", {1, 2}}},
                 {{"name", "Triangle"}, {"mesh", 0}, {"skin", 0}},
                 {{"name", "Joint"}, {"translation", {0.5, 0, 0}}, {"rotation", {0, 0.7071068, 0, 0.7071068}}}}},
      {"skins", {{{"joints", {2}}, {"inverseBindMatrices", 4}}}},
      {"meshes", {{{"name", "Tri"},
                   {"primitives", {{{"attributes", {{"POSITION", 0}, {"JOINTS_0", 1}, {"WEIGHTS_0", 2}}}, {"indices", 3}, {"material", 0}}}}}}},
      {"materials", {{{"name", "Red"}, {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}},
                      {"extensions", {{"KHR_materials_unlit", json::object()}}}}}},
      {"accessors", {positionsAccessor, accessor(1, 5121, 3, "VEC4"), accessor(2, 5126, 3, "VEC4"), accessor(3, 5123, 3, "SCALAR"),
                     accessor(4, 5126, 1, "MAT4")}},
      {"bufferViews", {view(0, 36), view(36, 12), view(48, 48), view(96, 6), view(104, 64)}},
      {"buffers", {{{"uri", "bin/tri.bin"}, {"byteLength", bin.size()}}}},
  };
  // The buffer's uri is relative to the glTF file, so bin/tri.bin is found under models/.
  content.Write("models/tri.gltf", file.dump());
  content.WriteCatalogue({{"Models/Triangle", "", "models/tri.gltf", "model", {}}, {"Models/Escape", "", "models/escape.gltf", "model", {}}});
  // A copy that differs in the buffer's uri alone, so nothing else can be the cause of its
  // failing.
  json escape = file;
  escape["buffers"][0]["uri"] = "../../outside.bin";
  content.Write("models/escape.gltf", escape.dump());
  // The file the uri leads to really exists and holds valid data. A loader that followed the path
  // would therefore succeed, and the test would notice.
  ContentRoot::WriteAt(content.Base() / "outside.bin", bin);
}

class RenderGltf : public RenderTest {
 protected:
  // The files and the catalogue are written before the store is pointed at them, and the loaders
  // are registered before any test calls Load.
  void SetUp() override {
    RenderTest::SetUp();
    WriteTriangle(content_);
    E().Assets().SetRoot(content_.Path());
    engine::RegisterRenderLoaders(E().Assets());
  }
  // Waits for the load to end, so status, result and error are final when the handle is returned.
  engine::AssetHandle<engine::Model> Load(const char* key) {
    auto handle = E().Assets().LoadAsync<engine::Model>(key);
    handle.WaitForCompletion();
    return handle;
  }
  ContentRoot content_;
};

TEST_F(RenderGltf, LoadsMirroredAndDrawsFacingTheSameWay) {
  auto handle = Load("Models/Triangle");
  ASSERT_TRUE(handle.Result()) << handle.Error();
  const engine::Model& model = *handle.Result();
  ASSERT_EQ(model.meshes.size(), 1u);
  const auto& positions = model.meshes[0].mesh->positions;
  EXPECT_EQ(positions[0], glm::vec3(-1, -1, -1)) << "a vertex at +z lands at -z";

  engine::SceneObject& root = engine::InstantiateModel(model);
  // Paths start below the returned object, which is the parent of the file's own node named Root.
  engine::SceneObject* triangle = root.Find("Root/Triangle");
  engine::SceneObject* joint = root.Find("Root/Joint");
  ASSERT_TRUE(triangle && joint);
  EXPECT_EQ(root.Find("Root")->GetTransform().Position(), glm::vec3(0, 0, -2));
  // A quarter turn about y, mirrored: glTF's turn takes +z to +x; here -z goes to +x.
  const glm::vec3 turned = joint->GetTransform().TransformDirection({0, 0, -1});
  EXPECT_NEAR(turned.x, 1, 1e-5f);
  EXPECT_NEAR(turned.z, 0, 1e-5f);

  // Seen from the front (glTF's +z, this scene's -z), with back faces culled: not mirrored.
  AddCamera({0, 0, -8}, {0, 0, 0}, 30);
  // The file's quarter turn is not part of the inverse bind matrix, so left in place it would
  // swing the triangle out of the plane facing the camera.
  joint->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));  // the bind pose
  Image image = Picture();
  // The triangle is 5 in front of the camera, where a 30 degree view reaches about 1.34 to each
  // side. Pixel (44, 44) is then near x 0.52, y -0.52, inside the half where y is below x.
  EXPECT_EQ(At(image, 44, 44), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(At(image, 51, 20), glm::ivec4(255, 0, 0, 255)) << "the right angle is at the lower right, so the upper right is in";
  EXPECT_EQ(At(image, 20, 20), glm::ivec4(0, 0, 0, 255)) << "and the upper left is out";

  // The skin follows its joint.
  joint->GetTransform().SetLocalPosition({3.5f, 0, 0});
  // The joint went from x 0.5 to 3.5, which takes the triangle along to x 2 to 4, past the edge of
  // the view at 1.34, so the background shows.
  image = Picture();
  EXPECT_EQ(At(image, 44, 44), glm::ivec4(0, 0, 0, 255));
}

TEST_F(RenderGltf, ExternalFilesCannotLeaveTheContentRoot) {
  expectedErrors = 0;
  auto handle = Load("Models/Escape");
  EXPECT_EQ(handle.Status(), engine::AssetStatus::Failed);
  // The error has to name the glTF file that asked for the buffer.
  EXPECT_NE(handle.Error().find("escape.gltf"), std::string::npos) << handle.Error();
}

TEST_F(RenderGltf, DamagedFilesFailNamingTheFile) {
  // The position attribute points at accessor 7 in a file that has no accessors at all. The JSON
  // itself parses, so the failure has to come from resolving the reference.
  content_.Write("models/bad.gltf", R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": [{"attributes": {"POSITION": 7}}]}]})");
  // The catalogue was written in SetUp without this entry, so it is added to the running store.
  E().Assets().Register({"Models/Bad", "", "models/bad.gltf", "model", {}});
  auto handle = Load("Models/Bad");
  EXPECT_EQ(handle.Status(), engine::AssetStatus::Failed);
  EXPECT_NE(handle.Error().find("bad.gltf"), std::string::npos) << handle.Error();
}

}  // namespace
