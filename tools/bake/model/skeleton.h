#pragma once
// The doll skeleton every rig, clip and item shares (models/skeleton.json): bones with their
// parents and rest-pose joint positions (metres, y up, face along +z, _L on +x), and the bone each
// item kind hangs on. Rest turns are all identity, so a bone's local placement is its joint less
// its parent's. Any thread for const use.

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace bake::model {

struct Bone {
  std::string name;
  int parent = -1;  // parents come before their children
  glm::vec3 at{0};  // the joint in the rest pose
};

struct Skeleton {
  std::vector<Bone> bones;
  std::vector<std::pair<std::string, std::string>> attach;  // item kind -> bone ("" for none), in file order

  int Find(const std::string& name) const;  // -1 when absent
  // Throws std::runtime_error naming the bone when there is none of that name.
  const Bone& Get(const std::string& name) const;
  // The child a bone points at (its first), or -1 for an end bone.
  int Child(int bone) const;
  // The bone of the other side ("Hand_L" <-> "Hand_R"), or the bone itself.
  int Opposite(int bone) const;
};

// Throws std::runtime_error naming `file` for text that is not such a skeleton (a parent after
// its child or missing, a repeated name, a joint that is not three numbers).
Skeleton ParseSkeleton(const std::string& json, const std::string& file);

// "Hand_L" -> "Hand_R" and back; other names as they are.
std::string OtherSide(const std::string& name);

}  // namespace bake::model
