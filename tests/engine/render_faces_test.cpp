// The emotion faces of the baked content: every emotion material loads with its picture, the
// pictures are all different, and each one drawn on a doll's head shows at the front of it and
// lets the skin show around it. The drawings go to a contact sheet, the build folder's
// face-sheets/faces.png: per face, large from the front, turned three-quarters, and at the size
// of a head on a phone; rows of six, Emotion01 at the top left, skin tones taking turns.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/render/image_io.h"
#include "engine/render/render_loaders.h"
#include "engine/render_face_head.h"
#include "engine/render_fixture.h"
#include "engine/scene/scene_object.h"

namespace {

using engine::Image;

constexpr int kFaces = 18;
constexpr glm::ivec2 kLarge{256, 256}, kTurned{128, 128}, kPhone{64, 64};
const glm::vec4 kSkins[] = {{1.0f, 0.86f, 0.77f, 1}, {0.84f, 0.6f, 0.43f, 1}, {0.52f, 0.33f, 0.23f, 1}};

// The build folder: the tests live in its bin/, the baked content beside that.
std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::string Name(int n) { return fmt::format("Emotion{:02}", n); }

void Blit(Image& to, const Image& from, int x, int y) {
  for (int row = 0; row < from.height; ++row)
    std::copy_n(from.rgba.begin() + std::ptrdiff_t(row) * from.width * 4, from.width * 4,
                to.rgba.begin() + (std::ptrdiff_t(y + row) * to.width + x) * 4);
}

class EmotionFaces : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    const std::filesystem::path content = BuildFolder() / "content";
    ASSERT_TRUE(std::filesystem::exists(content / "addresses.json"))
        << "no baked content in " << content.string() << " (build the content target)";
    E().Assets().SetRoot(content);
    engine::RegisterRenderLoaders(E().Assets());
  }

  std::shared_ptr<engine::Material> Emotion(int n) {
    auto handle = E().Assets().LoadAsync<engine::Material>("materials/Emotion/" + Name(n));
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << handle.Error();
    return handle.Result();
  }
};

// The picture shrunk to 32 x 32, colour weighted by coverage, to compare drawings by.
std::vector<float> Thumbnail(const Image& image) {
  std::vector<float> out(32 * 32 * 3, 0);
  const int step = image.width / 32;
  for (int y = 0; y < step * 32; ++y)
    for (int x = 0; x < step * 32; ++x) {
      const std::uint8_t* p = image.rgba.data() + (std::size_t(y) * image.width + x) * 4;
      for (int c = 0; c < 3; ++c) out[((y / step) * 32 + x / step) * 3 + c] += p[c] * (p[3] / 255.0f) / (step * step);
    }
  return out;
}

TEST_F(EmotionFaces, EveryEmotionLoadsASeeThroughPictureOfItsOwn) {
  std::vector<std::vector<float>> thumbnails;
  for (int n = 1; n <= kFaces; ++n) {
    SCOPED_TRACE(Name(n));
    const auto material = Emotion(n);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, Name(n));
    EXPECT_EQ(material->transparency, engine::Transparency::Blend);
    ASSERT_NE(material->baseTexture, nullptr);
    const Image& picture = material->baseTexture->Pixels();
    ASSERT_EQ(picture.width, 512);
    ASSERT_EQ(picture.height, 512);
    // The border is clear all round: the shell's edge never shows, and the repeating sampler
    // brings nothing in from the far side.
    int border = 0, drawn = 0;
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        const int alpha = picture.rgba[(std::size_t(y) * 512 + x) * 4 + 3];
        if (std::min({x, y, 511 - x, 511 - y}) < 6) border = std::max(border, alpha);
        if (alpha > 200) ++drawn;
      }
    EXPECT_EQ(border, 0);
    EXPECT_GT(drawn, 512 * 512 / 60) << "too little is drawn to read at phone size";
    EXPECT_LT(drawn, 512 * 512 / 3) << "the skin should show through most of it";
    thumbnails.push_back(Thumbnail(picture));
  }
  for (std::size_t a = 0; a < thumbnails.size(); ++a)
    for (std::size_t b = a + 1; b < thumbnails.size(); ++b) {
      float difference = 0;
      for (std::size_t i = 0; i < thumbnails[a].size(); ++i) difference += std::abs(thumbnails[a][i] - thumbnails[b][i]);
      // Different faces differ by 2.5 and more; a copy by nothing.
      EXPECT_GT(difference / float(thumbnails[a].size()), 1.0f) << Name(int(a) + 1) << " and " << Name(int(b) + 1) << " look alike";
    }
}

TEST_F(EmotionFaces, EachFaceSitsOnTheFrontOfTheHeadInAContactSheet) {
  R().samples = 4;
  auto& camera = AddCamera({0, 1.75f, -0.8f}, {0, 1.75f, 0});
  camera.clearColor = {0.99f, 0.89f, 0.94f, 1};
  auto skin = Colored(kSkins[0]);
  skin->gloss = 0.3f;
  skin->rim = 0.25f;
  auto& head = AddMesh(face_head::MakeHead(), skin, {0, 0, 0}, "Head");
  auto& face = AddMesh(face_head::MakeFaceShell(), nullptr, {0, 0, 0}, "Face");
  face.materials.emplace_back();

  constexpr int kColumns = 6, kGap = 8, kCellWidth = kLarge.x + kTurned.x, kCellHeight = kLarge.y;
  Image sheet{kGap + kColumns * (kCellWidth + kGap), kGap + (kFaces / kColumns) * (kCellHeight + kGap), {}};
  for (int n = 1; n <= kFaces; ++n) {
    SCOPED_TRACE(Name(n));
    skin->baseColor = kSkins[(n - 1) % 3];
    face.SetEnabled(false);
    const Image bare = Picture(kLarge);
    if (sheet.rgba.empty())  // the backdrop as drawn
      for (int i = 0; i < sheet.width * sheet.height; ++i) sheet.rgba.insert(sheet.rgba.end(), bare.rgba.begin(), bare.rgba.begin() + 4);
    face.SetEnabled(true);
    face.materials[0] = Emotion(n);
    const Image large = Picture(kLarge);
    const Image phone = Picture(kPhone);
    for (auto* object : {&head.Owner(), &face.Owner()}) object->GetTransform().SetEulerAngles({0, 35, 0});
    const Image turned = Picture(kTurned);
    for (auto* object : {&head.Owner(), &face.Owner()}) object->GetTransform().SetEulerAngles({0, 0, 0});

    // Where the face changed the bare head: the front of it, centred, and not all of it.
    int changed = 0, headPixels = 0, left = kLarge.x, right = 0, top = kLarge.y, bottom = 0;
    for (int y = 0; y < kLarge.y; ++y)
      for (int x = 0; x < kLarge.x; ++x) {
        const std::size_t i = (std::size_t(y) * kLarge.x + x) * 4;
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(large.rgba[i + c]) - int(bare.rgba[i + c])));
        const bool onHead = std::abs(int(bare.rgba[i]) - int(camera.clearColor.r * 255)) > 3 ||
                            std::abs(int(bare.rgba[i + 1]) - int(camera.clearColor.g * 255)) > 3;
        headPixels += onHead;
        if (most <= 24) continue;
        ++changed;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_GT(changed, headPixels / 20);
    EXPECT_LT(changed, headPixels / 2);
    EXPECT_NEAR((left + right) / 2, kLarge.x / 2, kLarge.x / 10) << "the face is off centre";
    EXPECT_GT(bottom - top, kLarge.y / 4) << "eyes to mouth";

    const int x = kGap + ((n - 1) % kColumns) * (kCellWidth + kGap), y = kGap + ((n - 1) / kColumns) * (kCellHeight + kGap);
    Blit(sheet, large, x, y);
    Blit(sheet, turned, x + kLarge.x, y);
    Blit(sheet, phone, x + kLarge.x + (kTurned.x - kPhone.x) / 2, y + kTurned.y + (kLarge.y - kTurned.y - kPhone.y) / 2);
  }
  const std::filesystem::path folder = BuildFolder() / "face-sheets";
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_TRUE(engine::SavePng(sheet, folder / "faces.png", error)) << error;
}

}  // namespace
