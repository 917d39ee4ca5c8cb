#pragma once
// Contact sheets of clips: the camera's views of a figure at the origin, cells pasted into strips
// and strips into sheets, saved in the build folder. Header-only, for the drawn sheets of the
// mannequin (gl_tests) and of the baked doll rigs (scenes_tests).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace sheet {

using engine::Image;

constexpr glm::ivec2 kCell{200, 300};
constexpr int kTimes = 8;                         // times a clip is shown at
constexpr glm::vec3 kAim{0, 1.05f, 0};            // the middle of a standing doll
constexpr float kHalfHeight = 1.15f;               // metres above and below kAim a cell shows

// A camera 9 m from the figure, `turn` degrees round from its face toward its left side.
struct View {
  const char* name;
  float turn, height;
};
inline const View kFront{"front", 0, 1.05f}, kThreeQuarter{"three-quarter", 45, 1.9f}, kSide{"side", 90, 1.05f};

inline float FieldOfView() { return 2 * glm::degrees(std::atan(kHalfHeight / 9)); }

// `forward`: where the figure faces (level); its left is +x.
inline void Aim(engine::Camera& camera, const View& view, glm::vec3 forward) {
  const float a = glm::radians(view.turn);
  const glm::vec3 from = 9.f * (std::cos(a) * forward + std::sin(a) * glm::vec3(1, 0, 0));
  camera.Owner().GetTransform().SetPosition({from.x, view.height, from.z});
  camera.Owner().GetTransform().LookAt(kAim);
}

// The clip times shown: a loop's pass in equal steps, a one-shot from its start to its end.
inline float TimeOf(float length, bool loop, int i) {
  return length * static_cast<float>(i) / static_cast<float>(loop ? kTimes : kTimes - 1);
}

inline Image Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
}

inline void Blit(Image& to, const Image& from, int x, int y) {
  for (int row = 0; row < from.height; ++row)
    std::copy_n(from.rgba.begin() + std::ptrdiff_t(row) * from.width * 4, from.width * 4,
                to.rgba.begin() + (std::ptrdiff_t(y + row) * to.width + x) * 4);
}

// Images `across` to a row, rows one under the other, a gap between them.
inline Image Grid(const std::vector<Image>& images, std::size_t across) {
  constexpr int kGap = 8;
  int width = 0, height = 0, rowHeight = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    rowHeight = std::max(rowHeight, images[i].height);
    if (i % across == across - 1 || i + 1 == images.size()) height += rowHeight + kGap, rowHeight = 0;
  }
  for (std::size_t i = 0; i < std::min(across, images.size()); ++i) width += images[i].width + kGap;
  Image grid = Blank(std::max(width, 1), std::max(height, 1));
  int x = 0, y = 0;
  rowHeight = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    Blit(grid, images[i], x, y);
    x += images[i].width + kGap, rowHeight = std::max(rowHeight, images[i].height);
    if (i % across == across - 1) x = 0, y += rowHeight + kGap, rowHeight = 0;
  }
  return grid;
}

// Which sheet a clip goes on: Idle, Walk, Pose, Win (with the sitting), Modify or Male.
inline std::string KindOf(const std::string& clip) {
  const auto starts = [&](const char* s) { return clip.rfind(s, 0) == 0; };
  if (starts("Male_")) return "Male";
  if (starts("Doll_Walk") || starts("Doll_SmallStep")) return "Walk";
  if (starts("Doll_Pose") || starts("Doll_pose")) return "Pose";
  if (starts("Doll_Sit") || starts("Doll_Win")) return "Win";
  if (starts("Doll_Modify")) return "Modify";
  return "Idle";
}

// The build folder's anim-sheets/<sub>, made when missing.
inline std::filesystem::path Folder(const std::string& sub) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "anim-sheets" / sub;
  std::filesystem::create_directories(folder);
  return folder;
}

inline void Save(const Image& image, const std::filesystem::path& file) {
  std::string error;
  EXPECT_TRUE(engine::SavePng(image, file, error)) << error;
}

}  // namespace sheet
