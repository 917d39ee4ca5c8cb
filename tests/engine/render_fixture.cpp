#include "engine/render_fixture.h"

#include <SDL2/SDL.h>

#include "engine/scene/scene_object.h"

SDL_Window* RenderTest::window_ = nullptr;
void* RenderTest::context_ = nullptr;

void RenderTest::SetUpTestSuite() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window_ = SDL_CreateWindow("render test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ASSERT_NE(window_, nullptr) << SDL_GetError();
  context_ = SDL_GL_CreateContext(window_);
  ASSERT_NE(context_, nullptr) << SDL_GetError();
}

void RenderTest::TearDownTestSuite() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_NE(context_, nullptr);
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
