#pragma once
// What happened to a scalable bone in a frame, the version of stored bone data, and the
// "no change" tests that both update paths use.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

enum class TypeOfChange : std::int32_t {
  None = 0,
  IsBeingDragged = 1,                     // moved by SetPosition / SetRotation
  Moving = 2,                             // it or its parent moved, or the parent changed otherwise
  ParentOrGrandParentIsBeingDragged = 3,  // an ancestor is being dragged
  OnlyOffsetChanged = 4,                  // only its own position offset changed
};

struct VersionInfo {
  static constexpr int dataVersion = 20000;
};

namespace bones {

// The single-precision value of 1e-10: squared distances below it are no change.
inline constexpr float kSameDistance2 = 1e-10f;
inline constexpr float kSameRotationDot = 0.999999f;

// Squared component differences taken in single precision, summed in double (job path).
inline bool SameVector(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  const double sum = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                     static_cast<double>(d.z) * d.z;
  return sum < static_cast<double>(kSameDistance2);
}
// The same test summed in single precision (single-threaded path).
inline bool SameVectorSingle(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < kSameDistance2;
}
inline bool SameRotation(const glm::quat& a, const glm::quat& b) {
  return glm::dot(a, b) > kSameRotationDot;
}

// A stored relative rotation of (about) zero length is no rotation at all: it is taken again from
// the pose rather than applied (applying it would collapse the bone's rotation).
inline bool IsUsableRotation(const glm::quat& q) {
  return glm::dot(q, q) > 1e-12f;
}

}  // namespace bones
