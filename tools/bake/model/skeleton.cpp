/*
 * Reads a skeleton from JSON and answers lookups by name, parent and side. Bones are known by
 * their index in file order, and ParseSkeleton refuses text that would break what the lookups and
 * the rig code count on: unique names, a single root that comes first, and parents ahead of their
 * children.
 */
#include "model/skeleton.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake::model {

std::string OtherSide(const std::string& name) {
  // Only the suffix is swapped, and a bare "_L" without a name before it is returned as it is.
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "_L") == 0) return name.substr(0, name.size() - 2) + "_R";
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "_R") == 0) return name.substr(0, name.size() - 2) + "_L";
  return name;
}

int Skeleton::Find(const std::string& name) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return int(i);
  return -1;
}

const Bone& Skeleton::Get(const std::string& name) const {
  const int i = Find(name);
  if (i < 0) throw std::runtime_error(fmt::format("the skeleton has no bone \"{}\"", name));
  return bones[std::size_t(i)];
}

// File order matters: of several children, the one listed first is where the bone points.
int Skeleton::Child(int bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].parent == bone) return int(i);
  return -1;
}

// Returning the bone itself lets callers tell a middle or unpaired bone by comparing indices.
int Skeleton::Opposite(int bone) const {
  const int other = Find(OtherSide(bones[std::size_t(bone)].name));
  return other >= 0 ? other : bone;
}

Skeleton ParseSkeleton(const std::string& text, const std::string& file) {
  Skeleton skeleton;
  try {
    const auto json = nlohmann::ordered_json::parse(text);
    for (const auto& b : json.at("bones")) {
      Bone bone;
      bone.name = b.at("name").get<std::string>();
      const std::string parent = b.at("parent").get<std::string>();
      if (skeleton.Find(bone.name) >= 0) throw std::runtime_error(fmt::format("the bone \"{}\" comes twice", bone.name));
      if (!parent.empty()) {
        // Searches only the bones read so far, so a parent that is missing and one that comes
        // later fail alike. It also makes a first bone with a parent fail.
        bone.parent = skeleton.Find(parent);
        if (bone.parent < 0) throw std::runtime_error(fmt::format("the bone \"{}\" comes before its parent \"{}\"", bone.name, parent));
      } else if (!skeleton.bones.empty()) {
        throw std::runtime_error(fmt::format("the bone \"{}\" is a second root", bone.name));
      }
      const auto& at = b.at("at");
      if (!at.is_array() || at.size() != 3) throw std::runtime_error(fmt::format("the bone \"{}\" has no joint of three numbers", bone.name));
      bone.at = {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
      skeleton.bones.push_back(bone);
    }
    if (json.contains("attach"))
      for (const auto& [kind, bone] : json.at("attach").items()) {
        const std::string name = bone.get<std::string>();
        // An empty name is allowed and means the kind hangs on no bone.
        if (!name.empty() && skeleton.Find(name) < 0)
          throw std::runtime_error(fmt::format("the kind {} hangs on \"{}\", which is no bone", kind, name));
        skeleton.attach.emplace_back(kind, name);
      }
  } catch (const nlohmann::json::exception& e) {
    // The JSON library's exceptions do not derive from std::runtime_error, so they need a handler
    // of their own.
    throw std::runtime_error(fmt::format("{}: not a skeleton: {}", file, e.what()));
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(fmt::format("{}: {}", file, e.what()));
  }
  // Stands after the handlers, or the file name would be put in front twice.
  if (skeleton.bones.empty()) throw std::runtime_error(fmt::format("{}: a skeleton without bones", file));
  return skeleton;
}

}  // namespace bake::model
