/*
 * Seats a crowd of simple figures in two rows down each side of the runway and appends them to one
 * ShapeBatch. Audience works out the places, and Fan builds a chair and its fan at each, drawing
 * colours, pose and hair from the Dice passed along. The fans share that one sequence, so an
 * added, removed or reordered draw changes those seated later.
 */
#include "scenes/show/catwalk_audience.h"

#include <cstdint>

#include "scenes/show/catwalk_layout.h"
#include "scenes/show/show_decor.h"

namespace scenes::show {
namespace {

using namespace catwalk;

// A small fixed sequence: the crowd must look the same every run, whatever the game's seed.
struct Dice {
  std::uint32_t state;
  std::uint32_t Next() {
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The low bits of such a
    // sequence repeat after a few steps, so the lowest 8 are dropped before callers take a small
    // remainder.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  template <class T, std::size_t N>
  const T& Pick(const T (&list)[N]) {
    return list[Next() % N];
  }
  // Both ends can come up: a remainder of 0 gives a, 999 gives b.
  float Range(float a, float b) { return a + (b - a) * static_cast<float>(Next() % 1000) / 999.f; }
};

const std::uint32_t kSkins[] = {0xf6d2bd, 0xe9b896, 0xc98b62, 0x9a6444, 0xf3c6a5, 0x7a4a33};
const std::uint32_t kHair[] = {0x3b2330, 0x6b3f2a, 0xf2c96b, 0xd2553b, 0x1f1a2e, 0xb36bd6, 0xff8fbf};
const std::uint32_t kClothes[] = {0xff5f9e, 0x22c9a0, 0x8a4dff, 0xffd23f, 0x5cc2ff, 0xff9a5c, 0xffffff, 0xc9a2ff};
const std::uint32_t kSeats[] = {0xc23c75, 0x8a4dff};

enum class Hands { Cheer, Clap, Lap };

// One fan seated at the origin facing +z (the chair included).
void Fan(ShapeBatch& b, const glm::mat4& at, Dice& dice, Rgba seat) {
  b.Box(at * At({0, 0.23f, -0.02f}), {0.46f, 0.46f, 0.42f}, seat);
  b.Box(at * At({0, 0.72f, -0.22f}), {0.46f, 0.56f, 0.07f}, seat);
  const Rgba skin = Hex(dice.Pick(kSkins)), hair = Hex(dice.Pick(kHair));
  const Rgba top = Hex(dice.Pick(kClothes)), legs = Mix(Hex(dice.Pick(kClothes)), tone::kPlum, 0.35f);
  // Turns the fan about the vertical by up to 6 degrees either way; the chair uses `at` and stays
  // square to the row.
  const float lean = dice.Range(-6, 6);
  const glm::mat4 body = at * At({0, 0, 0}, {0, lean, 0});
  b.Ellipsoid(body * At({0, 0.76f, -0.04f}), {0.15f, 0.22f, 0.12f}, top, 5, 8);
  // Thighs along the seat, shins down to the floor.
  for (float side : {-1.f, 1.f}) {
    b.Cylinder(body * At({side * 0.08f, 0.52f, -0.04f}, {90, 0, 0}), 0.065f, 0.055f, 0.3f, legs, 6, true);
    b.Cylinder(body * At({side * 0.08f, 0.04f, 0.26f}), 0.05f, 0.06f, 0.5f, legs, 6, true);
    b.Ellipsoid(body * At({side * 0.08f, 0.04f, 0.3f}), {0.055f, 0.04f, 0.09f}, tone::kPlum, 3, 6);
  }
  const Hands hands = static_cast<Hands>(dice.Next() % 3);
  for (float side : {-1.f, 1.f}) {
    const glm::vec3 shoulder(side * 0.15f, 0.9f, -0.04f);
    glm::vec3 tilt;  // the arm hangs down its local -y from the shoulder
    // The braces evaluate the two draws left to right, which keeps the sequence fixed. A roll of
    // 150 to 170 swings the hanging arm up and outward.
    if (hands == Hands::Cheer) tilt = {dice.Range(-15, 5), 0, side * dice.Range(150, 170)};
    else if (hands == Hands::Clap) tilt = {-70, 0, side * -25};
    else tilt = {-35, 0, side * 12};
    const glm::mat4 arm = body * At(shoulder, tilt);
    b.Cylinder(arm * At({0, -0.36f, 0}), 0.035f, 0.045f, 0.36f, top, 5, true);
    b.Ellipsoid(arm * At({0, -0.39f, 0}), glm::vec3(0.045f), skin, 3, 5);
  }
  // A big doll head, a cap of hair with a bun or a bob, two dark eyes.
  const glm::vec3 head(0, 1.16f, 0);
  b.Cylinder(body * At({0, 0.94f, -0.02f}), 0.045f, 0.045f, 0.1f, skin, 5, true);
  b.Ellipsoid(body * At(head), {0.15f, 0.155f, 0.145f}, skin, 5, 8);
  b.Ellipsoid(body * At(head + glm::vec3(0, 0.045f, -0.025f)), {0.165f, 0.15f, 0.16f}, hair, 4, 8);
  if (dice.Next() % 2) b.Ellipsoid(body * At(head + glm::vec3(0, 0.15f, -0.1f)), glm::vec3(0.075f), hair, 3, 6);
  else b.Ellipsoid(body * At(head + glm::vec3(0, -0.07f, -0.07f)), {0.17f, 0.1f, 0.12f}, hair, 3, 6);
  for (float side : {-1.f, 1.f})
    b.Ellipsoid(body * At(head + glm::vec3(side * 0.055f, -0.01f, 0.135f)), {0.022f, 0.032f, 0.015f}, tone::kPlum, 3, 4);
}

}  // namespace

void Audience(ShapeBatch& crowd) {
  Dice dice{20260301u};
  for (float side : {-1.f, 1.f})
    for (int row = 0; row < 2; ++row) {
      const float x = side * kRowX[row], rise = kRowRise[row];
      // The riser's centre at 2.5 spacings is the middle of seats 0 to 5, and its length of 6.2
      // covers them; neither follows kSeatsPerRow.
      if (rise > 0) crowd.Box(At({x, rise / 2, kFirstSeatZ - kSeatSpacing * 2.5f}), {0.7f, rise, kSeatSpacing * 6.2f}, tone::kLilac);
      for (int seat = 0; seat < kSeatsPerRow; ++seat) {
        const float z = kFirstSeatZ - kSeatSpacing * static_cast<float>(seat) + (row ? kSeatSpacing / 2 : 0) - (row ? 0.3f : 0);
        // A fan is built facing +z, so the -x side turns by 90 to look toward +x and the other
        // side by -90, both toward the runway.
        Fan(crowd, At({x, rise, z}, {0, side < 0 ? 90.f : -90.f, 0}), dice, Hex(kSeats[row]));
      }
    }
}

}  // namespace scenes::show
