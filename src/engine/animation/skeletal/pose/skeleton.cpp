/*
 * Builds a validated, parents-first joint list from descriptions in any order. MakeSkeleton checks
 * names and parents first, so that its sorting passes can only fail on a loop; the resulting order
 * is what lets RestModelPose compose the rests in a single forward walk.
 */
#include "engine/animation/skeletal/pose/skeleton.h"

#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/animation/skeletal/pose/pose_ops.h"

namespace engine {

int Skeleton::Find(std::string_view name) const {
  // Linear scan comparing strings, so the cost grows with the joint count; an unknown name gives
  // -1.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

Skeleton MakeSkeleton(std::vector<JointDesc> joints) {
  // Parent indices are stored as int16, so a larger count could not be indexed without overflow.
  if (joints.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
    throw std::invalid_argument(fmt::format("a skeleton of {} joints is too large", joints.size()));
  // The keys are views into the names in `joints`, which must therefore stay unmodified until
  // sorting ends; names are copied out below, not moved.
  std::unordered_map<std::string_view, std::size_t> byName;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    if (joints[i].name.empty()) throw std::invalid_argument(fmt::format("joint {} has no name", i));
    if (!byName.emplace(joints[i].name, i).second)
      throw std::invalid_argument(fmt::format("joint \"{}\" is named twice", joints[i].name));
  }
  for (const JointDesc& j : joints)
    if (!j.parent.empty() && !byName.count(j.parent))
      throw std::invalid_argument(fmt::format("joint \"{}\": its parent \"{}\" is not a joint", j.name, j.parent));

  // Passes over the list place every joint whose parent is placed; a pass that places nothing
  // while joints remain has found a loop.
  Skeleton s;
  // Maps an input index to its index in the skeleton, -1 while unplaced. For the input hand (under
  // arm), arm (top), the first pass skips hand and places arm at 0; the second places hand at 1
  // with parent 0.
  std::vector<int> placedAt(joints.size(), -1);
  std::size_t placed = 0;
  while (placed < joints.size()) {
    const std::size_t before = placed;
    for (std::size_t i = 0; i < joints.size(); ++i) {
      if (placedAt[i] >= 0) continue;
      int parent = -1;
      if (!joints[i].parent.empty()) {
        // The parent check above ensures that the key exists, so operator[] inserts nothing here.
        parent = placedAt[byName[joints[i].parent]];
        if (parent < 0) continue;
      }
      placedAt[i] = static_cast<int>(placed++);
      s.names_.push_back(joints[i].name);
      s.parents_.push_back(static_cast<std::int16_t>(parent));
      s.rest_.push_back(joints[i].rest);
    }
    if (placed == before) {
      for (std::size_t i = 0; i < joints.size(); ++i)
        if (placedAt[i] < 0)
          throw std::invalid_argument(fmt::format("joint \"{}\" sits on or below a loop of parents", joints[i].name));
    }
  }
  return s;
}

void RestModelPose(const Skeleton& skeleton, std::span<JointPose> out) {
  LocalToModel(skeleton.Parents(), skeleton.Rest(), out);
}

}  // namespace engine
