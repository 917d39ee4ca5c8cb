/*
 * Keeps one process-wide table of icon pictures and draws them through the UI atlas. LoadIcons
 * fills it as textures complete, and SetIconPicture adds or replaces an entry under a fresh
 * version. Populate looks its icon up on each call, so a late picture appears the next time the
 * mesh is built. It turns the rect into a size in pixels and asks the atlas for a picture of that
 * size, handing it Resample to make one. The table has no lock, so callbacks, setters and drawing
 * must share a thread.
 */
#include "scenes/kit/icons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/ui/graphics/image_geometry.h"
#include "engine/ui/text/glyph_atlas.h"

namespace scenes::kit {
namespace {

struct Entry {
  engine::Image picture;
  int version = 0;  // part of the atlas key, so a replaced picture is packed afresh
};

// Built on first use, so it is ready whoever calls first. The transparent std::less<> lets find
// take a string_view without making a std::string.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

// The largest side an icon is packed at; larger icons stretch that picture.
constexpr int kMaxPixels = 512;

// For one axis: which source pixels each target pixel takes, with what weight (summing to 1).
struct Tap {
  int from;
  float weight;
};
// Both sizes must be positive, which Resample checks first. When shrinking, a target pixel takes
// each source pixel by the share of its span that pixel covers: from 3 to 2 the scale is 1.5, so
// target 0 spans 0 to 1.5 and takes pixel 0 at 0.667 and pixel 1 at 0.333.
std::vector<std::vector<Tap>> Taps(int source, int target) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(target));
  const float scale = static_cast<float>(source) / static_cast<float>(target);
  for (int i = 0; i < target; ++i) {
    auto& out = taps[static_cast<std::size_t>(i)];
    if (scale <= 1) {
      // Lines up pixel centres. From 2 to 4, target 1 lands at 0.25 and takes pixel 0 at 0.75 and
      // pixel 1 at 0.25. Target 0 lands at -0.25, where both taps clamp to pixel 0 and still sum
      // to 1.
      const float c = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
      const int j = static_cast<int>(std::floor(c));
      const float t = c - static_cast<float>(j);
      out.push_back({std::clamp(j, 0, source - 1), 1 - t});
      out.push_back({std::clamp(j + 1, 0, source - 1), t});
      continue;
    }
    const float a = static_cast<float>(i) * scale, b = a + scale;
    for (int j = static_cast<int>(std::floor(a)); static_cast<float>(j) < b && j < source; ++j) {
      const float w = std::min(b, static_cast<float>(j + 1)) - std::max(a, static_cast<float>(j));
      if (w > 0) out.push_back({j, w / scale});
    }
  }
  return taps;
}

}  // namespace

std::string IconKey(std::string_view name) {
  return name == "logo" ? "art/ui/logo" : fmt::format("art/icons/{}", name);
}

void LoadIcons(engine::AssetStore& store) {
  for (std::string_view name : kIconNames) {
    auto handle = store.LoadAsync<engine::Texture>(IconKey(name));
    handle.OnCompleted([name = std::string(name)](const engine::AssetHandle<engine::Texture>& done) {
      // Without a result the table is left alone, so the name keeps whatever picture it had, or
      // none.
      if (auto texture = done.Result()) SetIconPicture(name, texture->Pixels());
    });
  }
}

// The pointer leads into the table. Adding other icons leaves it valid, since map nodes do not
// move, but setting this name again overwrites the picture it points to.
const engine::Image* IconPicture(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second.picture;
}

void SetIconPicture(std::string_view name, engine::Image picture) {
  // One rising counter serves all names, so a replacement gets a version its name has not had
  // before.
  static int versions = 0;
  Table()[std::string(name)] = {std::move(picture), ++versions};
}

// Works in two passes, across and then down, so a pixel costs the sum of its taps on the two axes
// and not their product. An empty source gives a clear picture of the requested size.
engine::Image Resample(const engine::Image& picture, int width, int height) {
  engine::Image out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return out;
  const auto across = Taps(picture.width, width), down = Taps(picture.height, height);
  // Rows first, into premultiplied floats.
  std::vector<float> rows(static_cast<std::size_t>(width) * picture.height * 4, 0);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < width; ++x) {
      float* p = &rows[(static_cast<std::size_t>(y) * width + x) * 4];
      for (const Tap& t : across[static_cast<std::size_t>(x)]) {
        const std::uint8_t* s =
            picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + t.from) * 4;
        // Colour is weighted by alpha here and divided by the summed alpha at the end. An opaque
        // red pixel averaged with a clear one sums to red 127.5 and alpha 0.5, which comes out as
        // full red at alpha 128, not as a darkened red.
        const float a = s[3] / 255.f * t.weight;
        p[0] += s[0] * a, p[1] += s[1] * a, p[2] += s[2] * a, p[3] += a;
      }
    }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (const Tap& t : down[static_cast<std::size_t>(y)]) {
        const float* p = &rows[(static_cast<std::size_t>(t.from) * width + x) * 4];
        for (int k = 0; k < 4; ++k) sum[k] += p[k] * t.weight;
      }
      std::uint8_t* d = out.Pixel(x, y);
      // The output starts zeroed, so a fully clear pixel is already right, and skipping it avoids
      // dividing by zero.
      if (sum[3] <= 0) continue;
      for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[k] / sum[3]), 0l, 255l));
      d[3] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[3] * 255), 0l, 255l));
    }
  return out;
}

void IconGraphic::Populate(engine::UiMesh& mesh, const engine::UiRect& rect, engine::UiContext& context) {
  auto it = Table().find(icon);
  if (it == Table().end() || !context.atlas || rect.Empty()) return;
  const engine::Image& picture = it->second.picture;
  if (picture.width <= 0 || picture.height <= 0) return;
  const engine::UiRect r =
      preserveAspect ? engine::FitAspect(rect, static_cast<float>(picture.width) / picture.height) : rect;
  const auto pixels = [&](float units) {
    // At 1.5 pixels per unit, 80 units ask for 120 pixels. The lower bound keeps a tiny icon from
    // asking for an empty picture.
    return std::clamp(static_cast<int>(std::lround(units * context.pixelsPerUnit)), 1, kMaxPixels);
  };
  const int w = pixels(r.Width()), h = pixels(r.Height());
  const std::string key = fmt::format("icon:{}#{}@{}x{}", icon, it->second.version, w, h);
  // The callback refers to locals of this call, so it must not be kept beyond it.
  const engine::AtlasGlyph& place = context.atlas->GetPicture(key, [&] { return Resample(picture, w, h); });
  if (place.width == 0) return;
  mesh.SetTexture(context.atlas->GetTexture().get());
  mesh.Quad(r.min, r.max, context.atlas->Uv(place), DrawColor());
}

}  // namespace scenes::kit
