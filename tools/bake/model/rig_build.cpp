/*
 * Builds the body that a rig file and its items share. BuildBody reads the recipe, moves the
 * skeleton's joints, builds the distance field from the moved skeleton, then meshes, simplifies,
 * shades and weights it in that order. Alike reuses a finished body under another recipe, and
 * CachedBody shares one build between callers through a map of futures.
 */
#include "model/rig_build.h"

#include <future>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "hash.h"
#include "model/edge_split.h"
#include "model/field_builder.h"
#include "model/pieces.h"
#include "model/skin_weights.h"
#include "model/surface_nets.h"

namespace bake::model {

BuiltBody BuildBody(const std::string& recipeText, const std::string& path, const std::string& file, const Skeleton& skeleton) {
  BuiltBody b;
  b.file = file;
  b.recipe = ReadRecipe(recipeText, path, file);
  if (b.recipe.kind != RecipeKind::Rig) throw std::runtime_error(fmt::format("{}: not a rig recipe", file));
  b.skeleton = skeleton;
  for (const auto& [name, at] : b.recipe.joints) {
    const int bone = b.skeleton.Find(name);
    if (bone < 0) throw std::runtime_error(fmt::format("{}: `joint` names no bone \"{}\"", file, name));
    b.skeleton.bones[std::size_t(bone)].at = at;
    const int twin = b.skeleton.Opposite(bone);
    // The twin gets the mirrored joint: Hand_L at (0.6, 1.2, 0) puts Hand_R at (-0.6, 1.2, 0). If
    // a recipe lists both sides, the later entry sets both.
    if (twin != bone) b.skeleton.bones[std::size_t(twin)].at = at * glm::vec3(-1, 1, 1);
  }
  FieldContext context{b.field, b.skeleton, file, -1};
  b.root = BuildField(b.recipe.body, context);
  if (b.root < 0) throw std::runtime_error(fmt::format("{}:{}: the body has no shapes", file, b.recipe.bodyLine));
  TriMesh mesh = SurfaceNets(b.field, b.root, Aabb::Everything(), kGridStep);
  const RoughWeights rough(b.skeleton, b.field, b.root, b.recipe.weights);
  // A budget of 0 or less means 5000. The rough weights only steer the simplifying; the final ones
  // are computed on the finished surface.
  SimplifyEvenly(mesh, std::size_t(b.recipe.budget > 0 ? b.recipe.budget : 5000),
                 BendTest([&](glm::vec3 p) { return rough.At(p); }, kBend, kShortestSplit, kLongestEdge), OntoField(b.field, b.root));
  b.surface = Shade(mesh, b.field, b.root, b.field, b.root);
  BodyWeights(b.surface, b.skeleton, b.field, b.root, b.recipe.weights);
  return b;
}

BuiltBody Alike(const BuiltBody& base, const std::string& recipeText, const std::string& path, const std::string& file) {
  // The copy keeps field and root together, since root has meaning only within that field.
  BuiltBody b = base;
  b.file = file;
  b.recipe = ReadRecipe(recipeText, path, file);
  if (b.recipe.like != base.recipe.name)
    throw std::runtime_error(fmt::format("{}: made like {}, not like {}", file, b.recipe.like, base.recipe.name));
  return b;
}

std::shared_ptr<const BuiltBody> CachedBody(const std::string& recipeText, const std::string& path, const std::string& file,
                                            const std::string& skeletonText, const std::string& skeletonFile) {
  using Future = std::shared_future<std::shared_ptr<const BuiltBody>>;
  static std::mutex guard;
  static std::map<std::string, Future> made;
  // The file names are not in the key, so a shared body keeps the names its first caller gave.
  const std::string key = path + "\n" + HexHash(Hash(recipeText, Hash(skeletonText)));
  std::promise<std::shared_ptr<const BuiltBody>> promise;
  Future future;
  bool mine = false;
  {
    std::lock_guard lock(guard);
    auto it = made.find(key);
    if (it == made.end()) {
      future = promise.get_future().share();
      // The future goes in under the lock but the build runs outside it, so callers with the same
      // key wait for this build while other keys go on.
      made.emplace(key, future);
      mine = true;
    } else {
      future = it->second;
    }
  }
  if (mine) {
    try {
      const Skeleton skeleton = ParseSkeleton(skeletonText, skeletonFile);
      promise.set_value(std::make_shared<const BuiltBody>(BuildBody(recipeText, path, file, skeleton)));
    } catch (...) {
      // Callers already waiting get this exception from get(); erasing the entry afterwards
      // affects later callers only.
      promise.set_exception(std::current_exception());
      std::lock_guard lock(guard);
      made.erase(key);  // the next asker tries again
    }
  }
  return future.get();
}

}  // namespace bake::model
