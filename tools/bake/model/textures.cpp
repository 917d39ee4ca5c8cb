/*
 * Makes pictures as PNG bytes in memory. Cover says how much of a pattern lies over a point of a
 * tile, PatternTile samples it into pixels, and EncodePng packs them. Period is the side of a tile
 * in metres, and Cover and PatternUv both divide by it, so the drawn tile and the texture
 * coordinates keep the same scale. DrawSvg instead hands its text to an outside program through
 * temporary files, and NeutralFaceSvg holds a drawing as such text.
 */
#include "model/textures.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <unistd.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "run_process.h"

namespace bake::model {
namespace {

constexpr int kTile = 64;  // pixels a tile side

// How much of the pattern colour covers tile point (u, v) in 0..1.
float Cover(const Pattern& p, float u, float v) {
  const float period = Period(p);
  switch (p.kind) {
    case PatternKind::Dots: {
      // From metres to tile units: a dot 0.02 across in a tile of 0.04 has a radius of 0.25.
      const float r = p.size * 0.5f / period;
      auto dot = [&](float cu, float cv) { return std::hypot(u - cu, v - cv) < r ? 1.0f : 0.0f; };
      // One dot in the middle and a quarter of one at each corner. The quarters join up when the
      // tile repeats, which gives staggered rows with two dots a tile.
      float c = dot(0.5f, 0.5f);
      for (float cu : {0.0f, 1.0f})
        for (float cv : {0.0f, 1.0f}) c = std::max(c, dot(cu, cv));
      return c;
    }
    // A stripe 0.01 wide at a spacing of 0.04 covers the first quarter of the tile. Vertical
    // stripes change along u, the others along v.
    case PatternKind::Stripes: return (p.vertical ? u : v) < p.size / period ? 1.0f : 0.0f;
    case PatternKind::Checks: return ((u < 0.5f) != (v < 0.5f)) ? 1.0f : 0.0f;
    // Two half-strength bands are added: 1 where they cross, 0.5 under one of them, 0 in the
    // remaining quarter.
    case PatternKind::Gingham: return (u < 0.5f ? 0.5f : 0.0f) + (v < 0.5f ? 0.5f : 0.0f);
    case PatternKind::None: break;
  }
  return 0;
}

// Called by the PNG writer with a run of bytes; `context` is the string passed along with it, and
// appending keeps the runs in order.
void Append(void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size)); }

}  // namespace

// Checks and gingham need two squares a side before they repeat, so squares of 0.03 make a tile of
// 0.06. The other kinds repeat at their spacing.
float Period(const Pattern& p) { return p.kind == PatternKind::Checks || p.kind == PatternKind::Gingham ? 2 * p.size : p.spacing; }

// Drops the axis that the chart faces. On the two upright charts y is negated, because v grows
// downwards from the top row of the picture. The result is not wrapped: 0.1 m over a period of
// 0.04 gives 2.5, so the texture has to repeat.
glm::vec2 PatternUv(const Pattern& p, glm::vec3 x, int chart) {
  const float period = Period(p);
  if (chart == 0) return glm::vec2(x.z, -x.y) / period;
  if (chart == 1) return glm::vec2(x.x, x.z) / period;
  return glm::vec2(x.x, -x.y) / period;
}

std::string PatternTile(const Pattern& p, glm::vec4 base) {
  std::vector<unsigned char> rgba(std::size_t(kTile) * kTile * 4);
  constexpr int kSamples = 4;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      float cover = 0;
      // Sixteen samples a pixel, at 0.125, 0.375, 0.625 and 0.875 along each side. Dots and
      // stripes are all or nothing at a sample, so the mean softens their edges: 4 hits of 16 mix
      // in a quarter of the pattern's colour.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          cover += Cover(p, (x + (sx + 0.5f) / kSamples) / kTile, (y + (sy + 0.5f) / kSamples) / kTile);
      cover /= kSamples * kSamples;
      const glm::vec4 c = glm::mix(base, p.colour, cover);
      // Clamped first, since a colour outside 0..1 would wrap around in a byte. Rounding takes 0.5
      // to 128. Alpha is mixed and stored like the other channels.
      for (int k = 0; k < 4; ++k) rgba[(std::size_t(y) * kTile + x) * 4 + std::size_t(k)] = (unsigned char)std::lround(glm::clamp(c[k], 0.0f, 1.0f) * 255);
    }
  return EncodePng(rgba.data(), kTile, kTile);
}

std::string EncodePng(const unsigned char* rgba, int width, int height) {
  std::string out;
  // The last argument is the length of a row in bytes, so rows must follow one another without
  // padding.
  if (!stbi_write_png_to_func(Append, &out, width, height, 4, rgba, width * 4)) throw std::runtime_error("a picture could not be encoded");
  return out;
}

std::string DrawSvg(const std::string& svg, int width, int height, const std::string& program, const std::string& what) {
  static std::atomic<unsigned> counter{0};
  // The process number keeps parallel runs apart, and the atomic counter keeps apart threads and
  // repeated calls within one run.
  const auto base = std::filesystem::temp_directory_path() / fmt::format("strut-bake-{}-{}", ::getpid(), counter++);
  const auto in = std::filesystem::path(base.string() + ".svg"), out = std::filesystem::path(base.string() + ".png");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // program starts.
  std::ofstream(in, std::ios::binary) << svg;
  const ProcessResult run = RunProcess({program, "--width", std::to_string(width), "--height", std::to_string(height), "--format", "png",
                                        "--output", out.string(), in.string()});
  // With an error code `remove` does not throw, so a file that was never written cannot hide the
  // real error reported below.
  std::error_code ignored;
  std::filesystem::remove(in, ignored);
  std::ostringstream png;
  // The picture is read and both files removed before the checks, so a failed run leaves nothing
  // behind. With no output file, `png` stays empty.
  png << std::ifstream(out, std::ios::binary).rdbuf();
  std::filesystem::remove(out, ignored);
  if (!run.started) throw std::runtime_error(fmt::format("{}: cannot start {}: {}", what, program, run.output));
  // A PNG begins with a signature of 8 bytes, so anything shorter cannot be one, even if the
  // program reports success. The message takes at most 300 characters of its output.
  if (run.exitCode != 0 || png.str().size() < 8) throw std::runtime_error(fmt::format("{}: {} could not draw it: {}", what, program, run.output.substr(0, 300)));
  return png.str();
}

const std::string& NeutralFaceSvg() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; C++ makes this first call thread-safe. The eye is defined once and used twice, the
  // second time mirrored by scale(-1 1), at x = 358 and 154, both 102 from the middle at 256.
  static const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="512" height="512" viewBox="0 0 512 512">
<defs>
<radialGradient id="blush"><stop offset="0" stop-color="#ff7396" stop-opacity=".5"/><stop offset="1" stop-color="#ff7396" stop-opacity="0"/></radialGradient>
<linearGradient id="iris" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2e1a46"/><stop offset=".5" stop-color="#5b46c9"/><stop offset="1" stop-color="#86d6ff"/></linearGradient>
<clipPath id="white"><path d="M-46 10 Q-44 -38 2 -40 Q44 -40 50 4 Q46 46 2 48 Q-42 48 -46 10Z"/></clipPath>
<g id="eye">
<path d="M-46 10 Q-44 -38 2 -40 Q44 -40 50 4 Q46 46 2 48 Q-42 48 -46 10Z" fill="#fff"/>
<g clip-path="url(#white)"><ellipse cx="4" cy="8" rx="31" ry="37" fill="url(#iris)"/><ellipse cx="4" cy="6" rx="15" ry="19" fill="#1f1029"/>
<path d="M-50 -40 H56 V-14 Q2 -34 -50 -6Z" fill="#c9a6d8" opacity=".35"/></g>
<path d="M-50 8 Q-48 -48 2 -48 Q46 -48 56 -12 L72 -24 L62 2 Q50 -34 2 -36 Q-40 -36 -50 8Z" fill="#2b1830"/>
<path d="M-34 46 Q2 56 38 44" stroke="#8a5a6e" stroke-width="3" fill="none" stroke-linecap="round" opacity=".5"/>
<circle cx="18" cy="-10" r="10" fill="#fff"/><circle cx="-12" cy="22" r="5" fill="#fff" opacity=".85"/>
</g>
</defs>
<ellipse cx="134" cy="336" rx="48" ry="28" fill="url(#blush)"/><ellipse cx="378" cy="336" rx="48" ry="28" fill="url(#blush)"/>
<use xlink:href="#eye" transform="translate(358 252)"/>
<use xlink:href="#eye" transform="translate(154 252) scale(-1 1)"/>
<path d="M306 178 Q352 160 398 176" stroke="#6e4050" stroke-width="8" fill="none" stroke-linecap="round"/>
<path d="M206 178 Q160 160 114 176" stroke="#6e4050" stroke-width="8" fill="none" stroke-linecap="round"/>
<path d="M248 330 Q256 336 264 330" stroke="#a0525e" stroke-width="5" fill="none" stroke-linecap="round" opacity=".45"/>
<path d="M224 376 Q256 384 288 376 Q278 402 256 402 Q234 402 224 376Z" fill="#e8507a"/>
<path d="M236 392 Q256 400 276 392 Q266 402 256 402 Q246 402 236 392Z" fill="#ff8fae"/>
<path d="M220 375 Q256 388 292 375" stroke="#8d2545" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
)svg";
  return svg;
}

}  // namespace bake::model
