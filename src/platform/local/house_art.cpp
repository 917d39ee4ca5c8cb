/*
 * Paints three textures pixel by pixel on the CPU. Each painter starts from a zeroed RGBA buffer,
 * works out a colour and a coverage at every pixel centre, stores both through one rounding helper
 * and moves the finished image into a named texture. Shapes come from distance formulas, and
 * coverage goes into alpha, which softens the outer edges. Nothing is cached here, so each call
 * paints and allocates anew.
 */
#include "platform/local/house_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace platform::local {
namespace {

// Bits above the low 24 are ignored: 0xff6fb5 splits into 255, 111 and 181, giving about (1.0,
// 0.44, 0.71).
glm::vec3 Rgb(unsigned colour) {
  return glm::vec3((colour >> 16) & 0xff, (colour >> 8) & 0xff, colour & 0xff) / 255.0f;
}

void Put(engine::Image& image, int x, int y, glm::vec3 rgb, float alpha) {
  std::uint8_t* p = image.Pixel(x, y);
  // Adding 0.5 makes the truncating cast round to nearest. The clamp has to come first, because
  // casting a float that does not fit the byte is undefined.
  const glm::vec3 c = glm::clamp(rgb, 0.0f, 1.0f) * 255.0f + 0.5f;
  p[0] = static_cast<std::uint8_t>(c.r);
  p[1] = static_cast<std::uint8_t>(c.g);
  p[2] = static_cast<std::uint8_t>(c.b);
  p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

engine::Image Blank(int width, int height) {
  engine::Image image{width, height, {}};
  image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  return image;
}

// Coverage of a rounded square of half-size `half` and corner radius `r` at `p` (centre origin).
float RoundedSquare(glm::vec2 p, float half, float r) {
  // q is measured from the centre of the corner's arc. With half 63 and r 19.2, the point (63, 0)
  // gives q.x = 19.2 and a distance of 0, exactly on the edge, so coverage is 0.5.
  const glm::vec2 q = glm::abs(p) - glm::vec2(half - r);
  const float distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<engine::Texture> HouseIcon(const HouseCreative& creative) {
  engine::Image image = Blank(kIconPixels, kIconPixels);
  const glm::vec3 base = Rgb(creative.colour);
  const float half = kIconPixels / 2.0f;
  for (int y = 0; y < kIconPixels; ++y)
    for (int x = 0; x < kIconPixels; ++x) {
      // Sampling at pixel centres keeps the picture symmetric: x runs from -63.5 to 63.5. Negative
      // y is the upper half.
      const glm::vec2 p(x + 0.5f - half, y + 0.5f - half);
      // A lighter diagonal band across the creative's colour, and a white dot for a sparkle.
      const float band = std::abs(p.x + p.y) < half * 0.35f ? 0.25f : 0.0f;
      // The dot's centre (22.4, -22.4) has x + y = 0, so it sits on the middle line of the band.
      const float dot = std::clamp(half * 0.18f - glm::length(p - glm::vec2(half * 0.35f, -half * 0.35f)), 0.0f, 1.0f);
      const glm::vec3 rgb = glm::mix(glm::mix(base, glm::vec3(1), band), glm::vec3(1), dot);
      // One pixel less than the half-size leaves room for the soft edge inside the image.
      Put(image, x, y, rgb, RoundedSquare(p, half - 1, half * 0.3f));
    }
  return std::make_shared<engine::Texture>(std::move(image), "house_icon_" + creative.id);
}

std::shared_ptr<engine::Texture> HouseAdChoicesMark() {
  engine::Image image = Blank(kAdChoicesPixels, kAdChoicesPixels);
  const float half = kAdChoicesPixels / 2.0f;
  for (int y = 0; y < kAdChoicesPixels; ++y)
    for (int x = 0; x < kAdChoicesPixels; ++x) {
      const glm::vec2 p(x + 0.5f - half, y + 0.5f - half);
      const float disc = std::clamp(half - 1 - glm::length(p), 0.0f, 1.0f);
      // An "i": a dot above a stem, left clear in a grey disc.
      const bool stem = std::abs(p.x) < 2 && p.y > -3 && p.y < half * 0.6f;
      // The dot is centred at y = -7.2 and ends near -4.7, while the stem starts below -3, so a
      // grey gap separates them.
      const bool dot = glm::length(p - glm::vec2(0, -half * 0.45f)) < 2.5f;
      Put(image, x, y, stem || dot ? glm::vec3(1) : glm::vec3(0.55f), disc);
    }
  return std::make_shared<engine::Texture>(std::move(image), "house_ad_choices");
}

std::shared_ptr<engine::Texture> HouseImage(const HouseCreative& creative) {
  engine::Image image = Blank(kImageWidth, kImageHeight);
  const glm::vec3 base = Rgb(creative.colour);
  for (int y = 0; y < kImageHeight; ++y)
    for (int x = 0; x < kImageWidth; ++x) {
      // A runway: the colour fading to a darker shade, with soft stripes of light across it.
      const float t = static_cast<float>(y) / kImageHeight;
      const float stripe = 0.5f + 0.5f * std::sin((x + y * 0.6f) * 0.05f);
      // The stripes weaken towards the bottom as t nears 1. At the top the sum can exceed 1, which
      // Put clamps.
      const glm::vec3 rgb = glm::mix(base, base * 0.45f, t) + glm::vec3(0.12f * stripe * (1 - t));
      Put(image, x, y, rgb, 1);
    }
  return std::make_shared<engine::Texture>(std::move(image), "house_image_" + creative.id);
}

}  // namespace platform::local
