#pragma once
// The leaf shapes of a distance field, in metres, negative inside. Ellipsoid and bell are close
// approximations (within their Lipschitz() factor of the true distance); the others are exact.
// Any thread: a Shape is a value.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "model/aabb.h"

namespace bake::model {

enum class ShapeKind { Ellipsoid, RoundCone, Torus, Box, Bell, Plane };

struct Shape {
  ShapeKind kind = ShapeKind::Ellipsoid;
  glm::vec3 a{0};          // centre; a round cone's first end; a plane's normal
  glm::vec3 b{0};          // a round cone's second end
  glm::vec3 size{0};       // ellipsoid radii; a box's half extents
  float ra = 0, rb = 0;    // round cone radii at a and b; torus major and minor radius; box rounding
  glm::mat3 toLocal{1};    // world to local turn (ellipsoid, torus, box)
  // Bell: a flared skirt shape around the vertical axis through (a.x, a.z), from y = top down to
  // y = hem, elliptic radii topRadius -> hemRadius with t^flare, sine pleats deepening to the hem.
  // thickness > 0 makes it an open tube of that wall (no top or bottom).
  float top = 0, hem = 0, flare = 1, pleats = 0, pleatDepth = 0, thickness = 0, soft = 0;
  glm::vec2 topRadius{0}, hemRadius{0};
  float offset = 0;        // a plane: dot(p, a) - offset
};

float Distance(const Shape& s, glm::vec3 p);
// Where the shape is negative, as a box (infinite for a plane).
Aabb BoundsOf(const Shape& s);
// How much faster than 1 m/m the distance may change: 1 for exact distances.
float Lipschitz(const Shape& s);
// The same shape mirrored in x.
Shape MirroredX(const Shape& s);

Shape Sphere(glm::vec3 c, float r);
Shape Ellipsoid(glm::vec3 c, glm::vec3 radii, glm::vec3 turnDegrees = glm::vec3(0));
Shape RoundCone(glm::vec3 a, float ra, glm::vec3 b, float rb);
Shape Torus(glm::vec3 c, float major, float minor, glm::vec3 turnDegrees = glm::vec3(0));
Shape RoundBox(glm::vec3 c, glm::vec3 halfExtents, float rounding, glm::vec3 turnDegrees = glm::vec3(0));
Shape Plane(glm::vec3 normal, float offset);  // positive on the normal's side

// World to local turn of Euler angles in degrees, applied x, then y, then z.
glm::mat3 TurnToLocal(glm::vec3 degrees);

}  // namespace bake::model
