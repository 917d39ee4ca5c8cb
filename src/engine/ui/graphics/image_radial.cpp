// Radial and ring fills of an image.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/ui/graphics/image_geometry.h"

namespace engine {
namespace {

constexpr float kTurn = glm::two_pi<float>();

// The angle of an origin (0 bottom, 1 right, 2 top, 3 left), counter-clockwise from +x.
float OriginAngle(int origin) {
  // Fractions of a turn; the double modulo below also wraps negative origins, so -1 reads entry 3.
  static constexpr float kAngles[4] = {-0.25f, 0.f, 0.25f, 0.5f};
  return kAngles[((origin % 4) + 4) % 4] * kTurn;
}

// Where the ray from the centre at `angle` leaves the rect.
glm::vec2 Boundary(const UiRect& rect, float angle) {
  const glm::vec2 half = rect.Size() * 0.5f, d{std::cos(angle), std::sin(angle)};
  // A nearly axis-parallel ray never reaches the sides it runs along, so that distance is made
  // huge and the other one wins the min. A unit direction can't be near zero on both axes.
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
  return rect.Centre() + d * std::min(tx, ty);
}

}  // namespace

// Collects the angles where the outline bends, sorts them, and joins neighbouring boundary points
// to the centre. Between two such angles the boundary is straight, so one triangle covers each
// span exactly. Half a turn clockwise from the bottom of a square gives 0, 45, 135 and 180
// degrees: three triangles, five vertices.
void RadialFill(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, int origin, bool clockwise, float amount,
                glm::vec4 color) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0 || rect.Empty()) return;
  const float start = OriginAngle(origin), dir = clockwise ? -1.f : 1.f, sweep = amount * kTurn;
  // The corners the sweep passes, in sweep order, between its two ends.
  std::vector<float> steps{0.f};
  const glm::vec2 half = rect.Size() * 0.5f;
  for (glm::vec2 corner : {glm::vec2(half.x, half.y), {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}}) {
    // Turns the corner's angle into the distance travelled from the start in the sweep's
    // direction. fmod keeps the sign, so negative results are moved up a turn: top right at 45
    // degrees, clockwise from -90, gives -135 and then 225.
    float rel = std::fmod((std::atan2(corner.y, corner.x) - start) * dir, kTurn);
    if (rel < 0) rel += kTurn;
    // Corners that coincide with either end are left out, as they would only add triangles without
    // area.
    if (rel > 1e-5f && rel < sweep - 1e-5f) steps.push_back(rel);
  }
  steps.push_back(sweep);
  // The corners were pushed in a fixed order, not in the order this origin and direction meet
  // them.
  std::sort(steps.begin(), steps.end());
  auto vertex = [&](glm::vec2 p) { return mesh.Vertex(p, FrameUv(f, rect, p), color); };
  const std::uint32_t centre = vertex(rect.Centre());
  std::uint32_t previous = vertex(Boundary(rect, start));
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const std::uint32_t next = vertex(Boundary(rect, start + dir * steps[i]));
    // A clockwise sweep visits points in reverse, so two indices swap to keep the triangles
    // counter-clockwise.
    if (clockwise) mesh.Triangle(centre, next, previous);
    else mesh.Triangle(centre, previous, next);
    previous = next;
  }
}

void RingFill(UiMesh& mesh, const UiRect& rect, const SpriteFrame& f, float width, int origin, bool clockwise,
              float amount, glm::vec4 color) {
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount <= 0 || rect.Empty()) return;
  const float outer = std::min(rect.Width(), rect.Height()) * 0.5f;
  // A width of at least the outer radius brings the inner edge to the centre, giving a full disc.
  const float inner = std::max(0.f, outer - width);
  const float start = OriginAngle(origin), dir = clockwise ? -1.f : 1.f;
  // A quarter ring takes 16 steps and 34 vertices.
  const int steps = std::max(1, static_cast<int>(std::ceil(kRingSegments * amount)));
  const glm::vec2 c = rect.Centre();
  std::uint32_t lastIn = 0, lastOut = 0;
  // Runs to `steps` inclusive, so a full ring has its own end vertices where it meets its start;
  // no index wraps around.
  for (int i = 0; i <= steps; ++i) {
    const float a = start + dir * amount * kTurn * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const std::uint32_t in = mesh.Vertex(c + d * inner, FrameUv(f, rect, c + d * inner), color);
    const std::uint32_t out = mesh.Vertex(c + d * outer, FrameUv(f, rect, c + d * outer), color);
    if (i > 0) {
      // Counter-clockwise triangles whichever way the ring runs.
      if (clockwise) mesh.Triangle(lastIn, in, out), mesh.Triangle(lastIn, out, lastOut);
      else mesh.Triangle(lastIn, lastOut, out), mesh.Triangle(lastIn, out, in);
    }
    lastIn = in, lastOut = out;
  }
}

}  // namespace engine
