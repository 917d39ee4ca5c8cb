// UI draw lists: batches into draw calls, scissor clips, straight alpha, sort order, and world
// canvases inside the scene's depth.
#include "engine/render_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace {

using engine::Image;
using engine::UiDrawList;

// Appends a rectangle (canvas units, y up) as its own batch.
void AddRect(UiDrawList& list, glm::vec2 lo, glm::vec2 hi, glm::u8vec4 color, const engine::Texture* texture = nullptr,
             glm::vec4 clip = {}) {
  const auto base = static_cast<std::uint32_t>(list.vertices.size());
  list.vertices.push_back({{lo.x, lo.y}, {0, 1}, color});
  list.vertices.push_back({{hi.x, lo.y}, {1, 1}, color});
  list.vertices.push_back({{hi.x, hi.y}, {1, 0}, color});
  list.vertices.push_back({{lo.x, hi.y}, {0, 0}, color});
  const auto first = static_cast<std::uint32_t>(list.indices.size());
  list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  list.batches.push_back({texture, clip, first, 6});
}

class RenderUi : public RenderTest {
 protected:
  UiDrawList Screen(int sortOrder = 0) {
    UiDrawList list;
    list.transform = glm::ortho(0.0f, 64.0f, 0.0f, 64.0f);
    list.sortOrder = sortOrder;
    return list;
  }
  engine::Texture green_{Image{1, 1, {0, 255, 0, 255}}, "Green"};
};

TEST_F(RenderUi, TwoBatchesAreTwoCallsAndClipsHold) {
  UiDrawList list = Screen();
  AddRect(list, {0, 0}, {64, 64}, {255, 0, 0, 255}, nullptr, {0, 0, 32, 64});  // clipped to the left half
  AddRect(list, {40, 40}, {60, 60}, {255, 255, 255, 128}, &green_);
  engine::Renderer::SubmitUi(list);
  Image image = Picture();
  EXPECT_EQ(R().LastStats().drawCalls, 2u);
  EXPECT_EQ(At(image, 10, 32), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(At(image, 40, 32), glm::ivec4(0, 0, 0, 255)) << "the clip held the red to the left half";
  const glm::ivec4 g = At(image, 50, 14);
  EXPECT_NEAR(g.g, 128, 1) << "straight alpha: half of the green over black";
  EXPECT_EQ(g.r, 0);

  // Neighbouring batches of one texture and clip share a call.
  list.batches[1].texture = nullptr;
  list.batches[1].clip = list.batches[0].clip;
  engine::Renderer::SubmitUi(list);  // after a picture, a new set
  Picture();
  EXPECT_EQ(R().LastStats().drawCalls, 1u);
}

TEST_F(RenderUi, ScreenCanvasesDrawInSortOrderAfterTheScene) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  auto& quad = AddMesh(engine::MakeQuad({4, 4}), Colored({0, 0, 1, 1}), {0, 0, 0});
  quad.materials.front()->unlit = true;
  UiDrawList top = Screen(5), bottom = Screen(1);
  AddRect(top, {0, 0}, {32, 64}, {255, 255, 0, 255});
  AddRect(bottom, {0, 0}, {64, 64}, {255, 0, 0, 255});
  engine::Renderer::SubmitUi(top);  // handed over first, drawn last
  engine::Renderer::SubmitUi(bottom);
  top.Clear();  // handed over as a copy
  Image image = Picture();
  EXPECT_EQ(At(image, 10, 32), glm::ivec4(255, 255, 0, 255));
  EXPECT_EQ(At(image, 50, 32), glm::ivec4(255, 0, 0, 255));
  image = Picture();
  EXPECT_EQ(At(image, 10, 32), glm::ivec4(255, 255, 0, 255)) << "between frames a picture still shows the last lists";
  Frames(1);  // a frame that hands over nothing draws no UI
  image = Picture();
  EXPECT_EQ(At(image, 50, 32), glm::ivec4(0, 0, 255, 255));
}

TEST_F(RenderUi, WorldCanvasesTakeTheSceneDepth) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  auto& wall = AddMesh(engine::MakeQuad({1, 4}), Colored({0, 0, 1, 1}), {0, 0, 0});
  wall.materials.front()->unlit = true;
  UiDrawList sign;
  sign.worldSpace = true;
  AddRect(sign, {0, 0}, {64, 64}, {255, 0, 0, 255});
  // 64 canvas units to 2 world units, centred, behind the wall and then in front of it.
  auto place = [&](float z) { sign.transform = glm::translate(glm::mat4(1), {-1, -1, z}) * glm::scale(glm::mat4(1), glm::vec3(2.0f / 64)); };
  place(1);
  engine::Renderer::SubmitUi(sign);
  Image behind = Picture();
  place(-1);
  engine::Renderer::SubmitUi(sign);
  Image before = Picture();
  EXPECT_EQ(At(behind, 32, 32), glm::ivec4(0, 0, 255, 255)) << "the wall hides the sign behind it";
  EXPECT_EQ(At(behind, 20, 32), glm::ivec4(255, 0, 0, 255)) << "beside the wall the sign shows";
  EXPECT_EQ(At(before, 32, 32), glm::ivec4(255, 0, 0, 255));
}

}  // namespace
