/*
 * Evaluates the leaf shapes of a distance field, and gives the box and the rate of change that go
 * with each. Distance, BoundsOf and Lipschitz switch on the kind and must agree with one another:
 * a change to a distance formula may need a wider box or a larger factor. The makers below fill
 * only the fields their kind reads, and clamp or normalize some of them because the formulas
 * divide by them or rely on unit length.
 */
#include "model/shape.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace bake::model {
namespace {

float Dot2(glm::vec3 v) { return glm::dot(v, v); }

// k0 is 1 on the surface, and k1 turns the excess into metres. For a sphere of radius 0.5 and a
// point 1 m from its centre, k0 is 2 and k1 is 4, giving 2 * 1 / 4 = 0.5.
float EllipsoidDistance(const Shape& s, glm::vec3 p) {
  const glm::vec3 q = s.toLocal * (p - s.a);
  const float k1 = glm::length(q / (s.size * s.size));
  // At the centre k1 goes to zero, so the depth there is taken as the smallest radius.
  if (k1 < 1e-12f) return -std::min(s.size.x, std::min(s.size.y, s.size.z));
  const float k0 = glm::length(q / s.size);
  return k0 * (k0 - 1) / k1;
}

// Works in lengths scaled by l2 to put off the roots and divisions; il2 scales back. The two sign
// tests choose the cap at b, then the cap at a, and what is left is the slanted side.
float RoundConeDistance(const Shape& s, glm::vec3 p) {
  const glm::vec3 ba = s.b - s.a;
  const float l2 = glm::dot(ba, ba);
  const float rr = s.ra - s.rb;
  const float a2 = l2 - rr * rr;
  // Also catches two equal ends, before the division by l2. Ends 0.01 apart with radii 0.05 and
  // 0.02 give 0.0001 - 0.0009, so the nearer sphere is enough.
  if (a2 <= 1e-10f)  // one end's sphere holds the other
    return std::min(glm::length(p - s.a) - s.ra, glm::length(p - s.b) - s.rb);
  const float il2 = 1.0f / l2;
  const glm::vec3 pa = p - s.a;
  const float y = glm::dot(pa, ba);
  const float z = y - l2;
  const float x2 = Dot2(pa * l2 - ba * y);
  const float y2 = y * y * l2;
  const float z2 = z * z * l2;
  const float k = (rr > 0 ? 1.0f : rr < 0 ? -1.0f : 0.0f) * rr * rr * x2;
  if ((z > 0 ? 1.0f : z < 0 ? -1.0f : 0.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - s.rb;
  if ((y > 0 ? 1.0f : y < 0 ? -1.0f : 0.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - s.ra;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - s.ra;
}

// The ring lies in the local xz plane. With radii 0.1 and 0.02, a point 0.15 from the centre in
// that plane is 0.05 - 0.02 = 0.03 away.
float TorusDistance(const Shape& s, glm::vec3 p) {
  const glm::vec3 q = s.toLocal * (p - s.a);
  return glm::length(glm::vec2(glm::length(glm::vec2(q.x, q.z)) - s.ra, q.y)) - s.rb;
}

// Measures to a box shrunk by the rounding, then takes the rounding off, so size stays the outer
// half extent. The min term gives the depth for points inside the shrunk box.
float BoxDistance(const Shape& s, glm::vec3 p) {
  const glm::vec3 q = glm::abs(s.toLocal * (p - s.a)) - (s.size - s.ra);
  return glm::length(glm::max(q, glm::vec3(0))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - s.ra;
}

// Differs from the plain maximum only where a and b are less than k apart, and most where they are
// equal: k / 4, so 0.01 for a k of 0.04. The result is never lower, so the blend only trims the
// solid.
float SoftMax(float a, float b, float k) {
  if (k <= 0) return std::max(a, b);
  const float h = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::max(a, b) + h * h * k * 0.25f;
}

// The bell's radius towards angle theta at height fraction t (0 top, 1 hem).
float BellRadius(const Shape& s, float t, float cosTheta, float sinTheta, float theta) {
  // A flare of 2 keeps the upper part narrow: halfway down, only a quarter of the widening is
  // done.
  const float f = std::pow(t, s.flare);
  const float rx = s.topRadius.x + (s.hemRadius.x - s.topRadius.x) * f;
  const float rz = s.topRadius.y + (s.hemRadius.y - s.topRadius.y) * f;
  const float r = 1.0f / std::sqrt(cosTheta * cosTheta / (rx * rx) + sinTheta * sinTheta / (rz * rz));
  // The wave closes where theta jumps from pi to -pi only if pleats is a whole number.
  return r + s.pleatDepth * t * std::sin(s.pleats * theta);
}

float BellDistance(const Shape& s, glm::vec3 p) {
  const glm::vec2 q(p.x - s.a.x, p.z - s.a.z);
  const float height = std::max(s.top - s.hem, 1e-4f);
  const float t = std::clamp((s.top - p.y) / height, 0.0f, 1.0f);
  const float rho = glm::length(q);
  const float theta = std::atan2(q.y, q.x);
  // On the axis there is no direction, so +x stands in and avoids a division by zero.
  const float c = rho > 1e-9f ? q.x / rho : 1, sn = rho > 1e-9f ? q.y / rho : 0;
  const float r = BellRadius(s, t, c, sn, theta);
  const float dt = 0.02f;
  // The change of radius per metre of height, over a step each way. At the top and the hem the
  // step is cut short, so the divisor is the span really used.
  const float slope = (BellRadius(s, std::min(t + dt, 1.0f), c, sn, theta) - BellRadius(s, std::max(t - dt, 0.0f), c, sn, theta)) /
                      ((std::min(t + dt, 1.0f) - std::max(t - dt, 0.0f)) * height);
  // Turns the horizontal gap into one square to the slanted wall: at slope 1, a gap of 0.1 becomes
  // about 0.071.
  float side = (rho - r) / std::sqrt(1 + slope * slope);
  // The wall is centred on the bell's radius, half the thickness to each side.
  if (s.thickness > 0) side = std::abs(side) - s.thickness * 0.5f;
  const float caps = std::max(p.y - s.top, s.hem - p.y);
  return SoftMax(side, caps, s.soft);
}

// World extent of a local box of half extents `half` under the turn.
glm::vec3 TurnedExtent(const glm::mat3& toLocal, glm::vec3 half, bool ellipsoid) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) {
    glm::vec3 axis(0);
    axis[i] = 1;
    const glm::vec3 local = toLocal * axis;
    // A box reaches out by the sum of its sides' shares, an ellipsoid by their root sum of
    // squares. Turned 45 degrees about z, a unit cube's half extent in x grows to about 1.41 while
    // a unit sphere's stays 1.
    out[i] = ellipsoid ? glm::length(local * half) : glm::dot(glm::abs(local), half);
  }
  return out;
}

}  // namespace

float Distance(const Shape& s, glm::vec3 p) {
  switch (s.kind) {
    case ShapeKind::Ellipsoid: return EllipsoidDistance(s, p);
    case ShapeKind::RoundCone: return RoundConeDistance(s, p);
    case ShapeKind::Torus: return TorusDistance(s, p);
    case ShapeKind::Box: return BoxDistance(s, p);
    case ShapeKind::Bell: return BellDistance(s, p);
    case ShapeKind::Plane: return glm::dot(p, s.a) - s.offset;
  }
  return 1;
}

Aabb BoundsOf(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Ellipsoid: return Aabb::Around(s.a, TurnedExtent(s.toLocal, s.size, true));
    case ShapeKind::RoundCone: {
      Aabb box = Aabb::Around(s.a, glm::vec3(s.ra));
      box.Add(Aabb::Around(s.b, glm::vec3(s.rb)));
      return box;
    }
    // Uses the box around the ring, so a turned torus gets bounds that are loose but still hold
    // it.
    case ShapeKind::Torus: return Aabb::Around(s.a, TurnedExtent(s.toLocal, glm::vec3(s.ra + s.rb, s.rb, s.ra + s.rb), false));
    case ShapeKind::Box: return Aabb::Around(s.a, TurnedExtent(s.toLocal, s.size, false));
    case ShapeKind::Bell: {
      // The pleats swing out by their full depth at the hem, so the depth is added to the widest
      // radius.
      const float r = std::max({s.topRadius.x, s.topRadius.y, s.hemRadius.x, s.hemRadius.y}) + std::abs(s.pleatDepth) + s.thickness;
      return {glm::vec3(s.a.x - r, s.hem, s.a.z - r), glm::vec3(s.a.x + r, s.top, s.a.z + r)};
    }
    case ShapeKind::Plane: return Aabb::Everything();
  }
  return {};
}

float Lipschitz(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Ellipsoid: {
      const float big = std::max(s.size.x, std::max(s.size.y, s.size.z));
      const float small = std::min(s.size.x, std::min(s.size.y, s.size.z));
      // Radii of 0.2 and 0.1 give 2; very flat ellipsoids are capped at 4.
      return std::clamp(big / std::max(small, 1e-4f), 1.0f, 4.0f);
    }
    case ShapeKind::Bell: {
      const float r = std::max(1e-3f, std::min(std::min(s.topRadius.x, s.topRadius.y), std::min(s.hemRadius.x, s.hemRadius.y)));
      // The pleats' steepness round the smallest radius: depth 0.01 with 20 pleats at radius 0.2
      // is 1, so the result is 1.2 * 1.41, about 1.7.
      return 1.2f * std::sqrt(1 + std::pow(std::abs(s.pleatDepth) * s.pleats / r, 2.0f));
    }
    default: return 1;
  }
}

Shape MirroredX(const Shape& s) {
  Shape m = s;
  const glm::mat3 flip(-1, 0, 0, 0, 1, 0, 0, 0, 1);
  if (s.kind == ShapeKind::Plane) {
    m.a.x = -s.a.x;
    return m;
  }
  m.a.x = -s.a.x;
  m.b.x = -s.b.x;
  // The flip comes first, so a point is mirrored back and then measured in the original's local
  // frame. The matrix is then a reflection and no longer a pure turn.
  m.toLocal = s.toLocal * flip;
  return m;
}

// glm::rotate multiplies on the right, so the last turn added, x, acts first. The transpose of a
// turn is its inverse, which leads from world to local.
glm::mat3 TurnToLocal(glm::vec3 degrees) {
  glm::mat4 r(1);
  r = glm::rotate(r, glm::radians(degrees.z), glm::vec3(0, 0, 1));
  r = glm::rotate(r, glm::radians(degrees.y), glm::vec3(0, 1, 0));
  r = glm::rotate(r, glm::radians(degrees.x), glm::vec3(1, 0, 0));
  return glm::transpose(glm::mat3(r));
}

Shape Sphere(glm::vec3 c, float r) { return Ellipsoid(c, glm::vec3(r)); }

Shape Ellipsoid(glm::vec3 c, glm::vec3 radii, glm::vec3 turnDegrees) {
  Shape s;
  s.kind = ShapeKind::Ellipsoid;
  s.a = c;
  // Keeps the divisions in EllipsoidDistance away from zero.
  s.size = glm::max(radii, glm::vec3(1e-4f));
  s.toLocal = TurnToLocal(turnDegrees);
  return s;
}

Shape RoundCone(glm::vec3 a, float ra, glm::vec3 b, float rb) {
  Shape s;
  s.kind = ShapeKind::RoundCone;
  s.a = a, s.b = b, s.ra = ra, s.rb = rb;
  return s;
}

Shape Torus(glm::vec3 c, float major, float minor, glm::vec3 turnDegrees) {
  Shape s;
  s.kind = ShapeKind::Torus;
  s.a = c, s.ra = major, s.rb = minor;
  s.toLocal = TurnToLocal(turnDegrees);
  return s;
}

Shape RoundBox(glm::vec3 c, glm::vec3 halfExtents, float rounding, glm::vec3 turnDegrees) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.a = c, s.size = halfExtents;
  // More rounding than the thinnest half extent would make the shrunk box negative: half extents
  // (0.1, 0.02, 0.1) hold a rounding of 0.05 to 0.02.
  s.ra = std::clamp(rounding, 0.0f, std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z)));
  s.toLocal = TurnToLocal(turnDegrees);
  return s;
}

Shape Plane(glm::vec3 normal, float offset) {
  Shape s;
  s.kind = ShapeKind::Plane;
  // With a unit normal the dot product is in metres, and so is the offset, whatever length the
  // caller's normal had.
  s.a = glm::normalize(normal);
  s.offset = offset;
  return s;
}

}  // namespace bake::model
