#pragma once
// BuildFlatRig: lays a rig out flat, as the scalable-bone system wants it. Under `character` it
// makes a child "root" and, under root, one object per bone (in the given order, which must name
// a parent before its children), placed at the bone's pose in root's space, each with a
// ScalableBone whose logical parent is the named bone (root itself when the name is empty). Then
// it adds the ScalableBonesManager to `character`. All creation hooks run in that order when it
// returns, so each bone takes its relation to its parent from the pose given here.
//
// Throws std::invalid_argument for a parent named after its child or not at all, or a name used
// twice. Main thread only.

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.h"

class ScalableBonesManager;

struct FlatBone {
  std::string name;
  std::string parent;  // empty: a top bone (its parent is root)
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};

struct FlatRig {
  engine::SceneObject* root = nullptr;
  std::vector<engine::SceneObject*> bones;  // in the given order
  ScalableBonesManager* manager = nullptr;
};

FlatRig BuildFlatRig(engine::SceneObject& character, const std::vector<FlatBone>& bones,
                     bool multiThreaded = true);
