// Item icons through the bake: each item model drawn alone into a square picture that its shape
// fills, listed as a sprite, redrawn only when its model changes, and failures named by file.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <glm/vec3.hpp>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "rig_bake_fixture.h"
#include "run_process.h"
#include "steps.h"

namespace {

using nlohmann::json;

constexpr int kSide = 256;

// A pair of studs, one at each ear: far apart for their size.
constexpr const char* kStuds = "colour #ffd23f gloss .8\nmirror sphere .2 1.62 .01 .018\n";
// A small ring round the wrist.
constexpr const char* kRing = "colour #ff5f9e gloss .6\ntorus .33 1.04 0  .035 .012\n";
// A hat far bigger than either.
constexpr const char* kBigHat =
    "colour #8a4dff gloss .4\nsphere 0 2.0 0 .3\ntorus 0 1.85 0  .42 .03 blend .02\n";

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  unsigned char Alpha(int x, int y) const { return rgba[(std::size_t(y) * width + x) * 4 + 3]; }
};

Picture Decode(const std::string& png) {
  Picture p;
  int channels = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                int(png.size()), &p.width, &p.height, &channels, 4);
  if (!pixels) return {};
  p.rgba.assign(pixels, pixels + std::size_t(p.width) * p.height * 4);
  stbi_image_free(pixels);
  return p;
}

// Where the picture is drawn on (alpha above a faint edge) and how much of it.
struct Drawn {
  int left = kSide, right = -1, bottom = kSide, top = -1;
  double share = 0;
};

Drawn Measure(const Picture& p) {
  Drawn d;
  int covered = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.Alpha(x, y) > 32) {
        ++covered;
        d.left = std::min(d.left, x), d.right = std::max(d.right, x);
        d.bottom = std::min(d.bottom, y), d.top = std::max(d.top, y);
      }
  d.share = double(covered) / (double(p.width) * p.height);
  return d;
}

class IconBake : public RigBakeTest {
 protected:
  bool Redrew(const std::string& icon) const {
    return progress_.str().find("-> " + icon + ".png") != std::string::npos;
  }
};

TEST_F(IconBake, DrawsEachItemAloneFillingASquareListedAsASprite) {
  Write("models/rigs/Male.model", ReadSource("rigs/Male.model"));
  Write("models/items/Earing/Earing07.model",
        kStuds);  // shared by both rigs: drawn from the Female's
  Write("models/items/Female/Bracelet/Bracelet07.model", kRing);
  Write("models/items/Female/Hat/Hat07.model", kBigHat);
  Write("models/items/Male/Hat/Hat09.model", kRing);  // the Male's alone
  const auto report = Run();
  ASSERT_TRUE(report.Ok()) << errors_.str();
  EXPECT_NE(
      progress_.str().find(
          "-> art/icons/items/Earing/Earing07.png, from models/items/Female/Earing/Earing07.glb"),
      std::string::npos)
      << progress_.str();
  EXPECT_NE(progress_.str().find(
                "-> art/icons/items/Hat/Hat09.png, from models/items/Male/Hat/Hat09.glb"),
            std::string::npos)
      << progress_.str();

  const json catalogue = Catalogue();
  for (const char* item : {"Earing/Earing07", "Bracelet/Bracelet07", "Hat/Hat07", "Hat/Hat09"}) {
    const std::string key = std::string("art/icons/items/") + item;
    const auto entry = std::find_if(catalogue["entries"].begin(), catalogue["entries"].end(),
                                    [&](const json& e) { return e["key"] == key; });
    ASSERT_NE(entry, catalogue["entries"].end()) << key;
    EXPECT_EQ((*entry)["file"], key + ".png");
    EXPECT_EQ((*entry)["type"], "sprite");
    EXPECT_EQ((*entry)["labels"], json::array({"art"}));
    EXPECT_EQ((*entry)["id"], bake::AssetId(key));
  }

  // The studs are 0.04 across and 0.4 apart, the ring 0.09, the hat 0.9: each fills the picture
  // less its margin, centred, with its corners clear; the studs are drawn side by side, not as
  // two dots at the edges.
  for (const char* item : {"Earing/Earing07", "Bracelet/Bracelet07", "Hat/Hat07"}) {
    SCOPED_TRACE(item);
    const Picture icon = Decode(Read(out_ / "art/icons/items" / (std::string(item) + ".png")));
    ASSERT_EQ(icon.width, kSide);
    ASSERT_EQ(icon.height, kSide);
    for (auto [x, y] : {std::pair{0, 0}, {kSide - 1, 0}, {0, kSide - 1}, {kSide - 1, kSide - 1}})
      EXPECT_EQ(icon.Alpha(x, y), 0);
    const Drawn d = Measure(icon);
    const int span = std::max(d.right - d.left, d.top - d.bottom) + 1;
    EXPECT_GT(span, kSide * 0.82) << "fills the square";
    EXPECT_LT(span, kSide * 0.94) << "keeps a margin";
    EXPECT_GT(d.left, 2);
    EXPECT_GT(d.bottom, 2);
    EXPECT_NEAR(d.left + d.right, kSide - 1, 6) << "centred across";
    EXPECT_NEAR(d.bottom + d.top, kSide - 1, 6) << "centred up and down";
    EXPECT_GT(d.share, 0.1) << "more than dots";
  }
}

TEST_F(IconBake, RedrawsAnIconOnlyWhenItsModelChanges) {
  Write("models/items/Female/Hat/Hat07.model", kBigHat);
  Write("models/items/Female/Bracelet/Bracelet07.model", kRing);
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const auto hat = out_ / "art/icons/items/Hat/Hat07.png";
  auto centre = [&] {  // the hat's colour, lit and shaded, in the middle of its icon
    const Picture icon = Decode(Read(hat));
    const unsigned char* p = &icon.rgba[(std::size_t(kSide / 2) * kSide + kSide / 2) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
  };
  EXPECT_GT(centre().r, centre().g) << "violet";
  const auto drawnAt = std::filesystem::last_write_time(hat);

  EXPECT_EQ(Run().baked, 0);
  EXPECT_EQ(std::filesystem::last_write_time(hat), drawnAt) << "an unchanged recipe keeps its icon";

  Write("models/items/Female/Hat/Hat07.model",
        std::string(kBigHat) + "# the same hat, said again\n");
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  EXPECT_NE(progress_.str().find("Hat07.glb"), std::string::npos) << "the model is made again";
  EXPECT_FALSE(Redrew("art/icons/items/Hat/Hat07")) << "but gives the same model, so the same icon";

  std::string green = kBigHat;
  green.replace(green.find("#8a4dff"), 7, "#22c9a0");
  Write("models/items/Female/Hat/Hat07.model", green);
  const auto report = Run();
  ASSERT_TRUE(report.Ok()) << errors_.str();
  EXPECT_EQ(report.baked, 3) << progress_.str();  // the hat, its display copy and its icon
  EXPECT_TRUE(Redrew("art/icons/items/Hat/Hat07"));
  EXPECT_FALSE(Redrew("art/icons/items/Bracelet/Bracelet07"));
  EXPECT_GT(centre().g, centre().r) << "mint, as the recipe now says";
}

TEST_F(IconBake, NamesTheItemWhoseIconCannotBeDrawnAndTriesAgain) {
  Write("models/items/Female/Hat/Hat07.model", kRing);
  const auto failed = Run("/bin/false");  // starts, draws nothing
  ASSERT_FALSE(failed.Ok());
  EXPECT_NE(errors_.str().find("Hat07.model: no icon from models/items/Female/Hat/Hat07.glb"),
            std::string::npos)
      << errors_.str();
  EXPECT_FALSE(std::filesystem::exists(out_ / "art/icons/items/Hat/Hat07.png"));
  EXPECT_FALSE(Run((out_ / "no-such-program").string()).Ok());
  EXPECT_NE(errors_.str().find("cannot start"), std::string::npos) << errors_.str();

  const auto again = Run();
  ASSERT_TRUE(again.Ok()) << errors_.str();
  EXPECT_EQ(again.baked, 1) << "only the icon, left out of the last bake's record";
  EXPECT_TRUE(std::filesystem::exists(out_ / "art/icons/items/Hat/Hat07.png"));
}

// The program itself: a file it cannot load is named on its own line, and the rest are drawn.
TEST_F(IconBake, TheProgramNamesAModelItCannotLoadAndDrawsTheRest) {
  Write("models/items/Female/Hat/Hat07.model", kRing);
  ASSERT_TRUE(Run().Ok()) << errors_.str();
  const auto good = out_ / "models/items/Female/Hat/Hat07.glb";
  const auto broken = base_ / "Broken.glb";
  std::ofstream(broken, std::ios::binary) << "glTF but not really";
  const auto first = base_ / "first.png", second = base_ / "second.png";
  const bake::ProcessResult run =
      bake::RunProcess({bake::DefaultIconProgram(), out_.string(), broken.string(), first.string(),
                        good.string(), second.string()});
  ASSERT_TRUE(run.started) << run.output;
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_NE(run.output.find(broken.string() + ": "), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_EQ(Decode(Read(second)).width, kSide);
}

}  // namespace
