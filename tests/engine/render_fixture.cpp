/*
 * Opens one GL context for a whole test suite and gives each test its own engine and renderer on
 * it. The engine is set up before the renderer that is built from it, and torn down after it. The
 * Add functions put objects into the scene and return their components for further changes, and
 * Picture then draws whatever the scene holds.
 */
#include "engine/render_fixture.h"

#include "engine/scene/scene_object.h"

HeadlessGl RenderTest::gl_;

void RenderTest::SetUpTestSuite() { gl_.Open("render test"); }
void RenderTest::TearDownTestSuite() { gl_.Close(); }

void RenderTest::SetUp() {
  EngineTest::SetUp();
  // Without a context this ends SetUp and GoogleTest skips the test body, so R() is not used while
  // empty.
  ASSERT_NE(gl_.context, nullptr);
  renderer_ = std::make_unique<engine::Renderer>(E(), glm::ivec2(64, 64));
  renderer_->samples = 1;
}

void RenderTest::TearDown() {
  renderer_.reset();
  EngineTest::TearDown();
}

engine::Camera& RenderTest::AddCamera(glm::vec3 from, glm::vec3 at, float fieldOfView) {
  auto& object = engine::CreateObject("Camera");
  object.GetTransform().SetPosition(from);
  object.GetTransform().LookAt(at);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = fieldOfView;
  camera.clearColor = {0, 0, 0, 1};
  return camera;
}

engine::MeshRenderer& RenderTest::AddMesh(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                          glm::vec3 at, const char* name) {
  auto& object = engine::CreateObject(name);
  object.GetTransform().SetPosition(at);
  auto& r = object.AddComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  // A null material leaves the list empty, so a caller can fill the slots itself.
  if (material) r.materials.push_back(std::move(material));
  return r;
}

std::shared_ptr<engine::Material> RenderTest::Colored(glm::vec4 color) {
  auto m = std::make_shared<engine::Material>();
  m->baseColor = color;
  m->gloss = 0;
  m->rim = 0;
  return m;
}

engine::Image RenderTest::Picture(glm::ivec2 size) { return renderer_->RenderToImage(size); }

glm::ivec4 RenderTest::At(engine::Image& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}
