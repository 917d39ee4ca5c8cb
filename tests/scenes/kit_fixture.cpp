/*
 * Gives tests of the UI kit a 1080 by 1920 screen with a root canvas, drawn through a GL context
 * the whole suite shares. Each test gets its own renderer and UI system, and starts only once the
 * baked content is found and every icon has loaded. Tests then resize or tap, which step frames so
 * the change takes hold, and render a picture to probe or save.
 */
#include "scenes/kit_fixture.h"

#include "engine/render/image_io.h"
#include "engine/render/render_loaders.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "scenes/kit/icons.h"

namespace {

// The build folder: the tests live in its bin/, the baked content beside that.
std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace

HeadlessGl KitTest::gl_;

void KitTest::SetUpTestSuite() { gl_.Open("kit test"); }
void KitTest::TearDownTestSuite() { gl_.Close(); }

// A failed ASSERT leaves this method at once and the test body is skipped, so root_ and canvas_
// are set whenever a test runs.
void KitTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_NE(gl_.context, nullptr);
  E().GetInput().screenSize = {1080, 1920};
  renderer_ = std::make_unique<engine::Renderer>(E(), glm::ivec2(1080, 1920));
  ui_ = std::make_unique<engine::UiSystem>(E());
  const std::filesystem::path content = BuildFolder() / "content";
  ASSERT_TRUE(std::filesystem::exists(content / "addresses.json"))
      << "no baked content in " << content.string() << " (build the content target)";
  E().Assets().SetRoot(content);
  engine::RegisterRenderLoaders(E().Assets());
  scenes::kit::LoadIcons(E().Assets());
  Frames(1);
  for (std::string_view name : scenes::kit::kIconNames)
    ASSERT_NE(scenes::kit::IconPicture(name), nullptr) << name << " did not load";
  root_ = &engine::CreateObject("Screen");
  root_->AddComponent<engine::RectTransform>();
  canvas_ = &root_->AddComponent<engine::Canvas>();
}

void KitTest::TearDown() {
  // Both were built on the engine, so they go before the base class tears it down.
  ui_.reset();
  renderer_.reset();
  EngineTest::TearDown();
}

// Input and renderer must be told the same size, or taps and drawing would disagree.
void KitTest::Resize(glm::ivec2 size) {
  E().GetInput().screenSize = size;
  R().SetWindowSize(size);
  Frames(1);
}

engine::Image KitTest::Picture(glm::ivec2 size) { return R().RenderToImage(size); }

std::filesystem::path KitTest::Save(const engine::Image& image, const std::string& name) {
  const std::filesystem::path folder = BuildFolder() / "kit-sheets";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + ".png");
  std::string error;
  EXPECT_TRUE(engine::SavePng(image, file, error)) << error;
  return file;
}

glm::ivec4 KitTest::PixelAt(const engine::Image& image, glm::vec2 window) {
  // Window y counts up from the bottom and image rows down from the top: at height 1920, y 0 is
  // row 1919. Outside the image the result is -1 throughout, which no real pixel can equal.
  const int x = static_cast<int>(window.x), y = image.height - 1 - static_cast<int>(window.y);
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return glm::ivec4(-1);
  const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void KitTest::Tap(glm::vec2 window, std::int64_t finger) {
  E().GetInput().FingerDown(finger, window);
  // Without a frame between them, press and release would reach the UI together.
  Frames(1);
  E().GetInput().FingerUp(finger, window);
  Frames(1);
}
