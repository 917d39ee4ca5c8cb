/*
 * Builds each furnishing from a handful of low-sided ShapeBatch shapes. Parts are placed by `at *
 * At(...)`, so they move, turn and scale with the item; Bulbs instead takes its two ends straight
 * in the batch's own frame. Nothing is drawn here: the caller turns the filled batches into
 * meshes, and the glow colours are dark because they suit a batch drawn additively.
 */
#include "scenes/show/show_decor.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace scenes::show {

void Flowers(ShapeBatch& solid, const glm::mat4& at, Rgba bloom, float height) {
  const float pot = height * 0.35f;
  solid.Cylinder(at, 0.16f, 0.21f, pot, tone::kPaper, 10, true);
  solid.Torus(at * At({0, pot, 0}), 0.2f, 0.03f, tone::kGold, 10, 4);
  // Blooms on a dome: one on top, a ring of five round it over a bush of leaves.
  const glm::vec3 top(0, height - 0.1f, 0);
  solid.Ellipsoid(at * At(top - glm::vec3(0, 0.16f, 0)), {0.24f, 0.13f, 0.24f}, tone::kLeaf, 4, 8);
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2832f * static_cast<float>(i) / 5.f + 0.3f;
    const glm::vec3 out(std::cos(a) * 0.16f, -0.12f, std::sin(a) * 0.16f);
    // Blooms 1 and 3 are 15% lighter, the others plain.
    solid.Ellipsoid(at * At(top + out), glm::vec3(0.085f), Mix(bloom, tone::kWhite, 0.15f * static_cast<float>(i % 2)), 4, 6);
  }
  solid.Ellipsoid(at * At(top + glm::vec3(0, 0.03f, 0)), glm::vec3(0.095f), bloom, 4, 6);
  // The stem is 0.65 of `height` less 0.2 long, so it needs a height above about 0.31; at 0.9 it
  // runs from 0.315 to 0.7, inside the bush.
  solid.Cylinder(at * At({0, pot, 0}), 0.03f, 0.02f, height - pot - 0.2f, tone::kLeaf, 4, true);
}

void Spotlight(ShapeBatch& solid, ShapeBatch& glow, const glm::mat4& at, float reach, float spread) {
  solid.Box(at * At({0, 0.12f, 0}), {0.5f, 0.05f, 0.08f}, tone::kPlum);  // the yoke
  solid.Cylinder(at * At({0, -0.2f, 0}), 0.16f, 0.13f, 0.34f, tone::kPlum, 12);
  solid.Cylinder(at * At({0, -0.21f, 0}), 0.17f, 0.17f, 0.03f, tone::kGold, 12, true);
  glow.Ellipsoid(at * At({0, -0.2f, 0}), {0.14f, 0.02f, 0.14f}, tone::kBulb, 3, 10);
  // The shaft: brightest at the lamp, fading out toward the floor.
  glow.Cylinder(at * At({0, -0.2f, 0}, {180, 0, 0}), 0.13f, spread, reach, Mix(tone::kDark, tone::kBeam, 0.55f), tone::kDark,
                14, true);
}

void Bulbs(ShapeBatch& solid, ShapeBatch& glow, glm::vec3 a, glm::vec3 b, int count, float radius) {
  for (int i = 0; i < count; ++i) {
    // Both ends get a bulb: five stand at 0, 0.25, 0.5, 0.75 and 1. A single one goes midway,
    // which also avoids dividing by zero.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    const glm::vec3 p = glm::mix(a, b, t);
    solid.Ellipsoid(At(p), glm::vec3(radius), tone::kBulb, 3, 6);
    glow.Ellipsoid(At(p), glm::vec3(radius * 1.9f), Hex(0x3a2a10), 2, 6);
  }
}

void Balloon(ShapeBatch& solid, const glm::mat4& at, Rgba colour, float height) {
  solid.Cylinder(at, 0.006f, 0.006f, height, tone::kWhite, 3, true);
  // The centre is one vertical radius above `height`, so the balloon's lowest point meets the
  // string's end.
  solid.Ellipsoid(at * At({0, height + 0.3f, 0}), {0.24f, 0.3f, 0.24f}, colour, 8, 12);
  solid.Cylinder(at * At({0, height - 0.02f, 0}), 0.03f, 0.0f, 0.04f, colour, 6);
}

void PendantLamp(ShapeBatch& solid, ShapeBatch& glow, const glm::mat4& at, float drop, Rgba shade) {
  // Starts at the lower end and rises to the origin; `drop` must be above zero, being the
  // cylinder's height.
  solid.Cylinder(at * At({0, -drop, 0}), 0.01f, 0.01f, drop, tone::kPlum, 3, true);
  solid.Cylinder(at * At({0, -drop - 0.28f, 0}), 0.34f, 0.06f, 0.3f, shade, 14);
  // The shade is capped at 0.28 below the cord's end, so the bulb shows as the 0.09 that pokes
  // through.
  solid.Ellipsoid(at * At({0, -drop - 0.27f, 0}), glm::vec3(0.1f), tone::kBulb, 4, 8);
  glow.Ellipsoid(at * At({0, -drop - 0.3f, 0}), glm::vec3(0.3f), Hex(0x2a2010), 4, 8);
}

}  // namespace scenes::show
