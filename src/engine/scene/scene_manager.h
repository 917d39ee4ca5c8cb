#pragma once
// Scenes by name. A scene is a recipe: C++ that builds and wires its objects, and optional
// preparation (loading what it needs) that runs over several frames before it is built.
//
// Loads happen at the start of a frame, never inside a hook, so an object may ask for a load
// that frees itself. A Single load frees every scene but the one that survives loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

struct SceneRecipe {
  std::string name;
  // Called once per frame until it returns 1; its value is the preparation's progress.
  std::function<float()> prepare;
  std::function<void(SceneId)> build;
};

enum class LoadMode { Single, Additive };

// A load in progress. Progress climbs to 0.9 while preparing and holds there until activation
// is allowed; then the scene is built in one frame and Progress() is 1.
class SceneLoad {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  SceneId Scene() const { return scene_; }
  bool allowActivation = true;
  std::function<void(SceneLoad&)> onCompleted;

 private:
  friend class SceneManager;
  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  float progress_ = 0;
  bool prepared_ = false, done_ = false;
  std::string error_;
  SceneId scene_ = 0;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void Register(SceneRecipe recipe);
  bool IsRegistered(const std::string& name) const;

  // Starts a load; it advances in Update. An unknown name fails at once (Failed() and a log).
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  // Prepares and builds now. For tools and tests, outside any frame. Throws on failure.
  SceneId LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

  struct Loaded {
    SceneId id;
    std::string name;
  };
  const std::vector<Loaded>& LoadedScenes() const { return loaded_; }
  std::string NameOf(SceneId id) const;
  void Unload(SceneId id);

  // Engine phase: advances loads.
  void Update();
  void Clear();

 private:
  const SceneRecipe* Find(const std::string& name) const;
  SceneId Activate(const SceneRecipe& recipe, LoadMode mode);

  World& world_;
  std::vector<SceneRecipe> recipes_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<Loaded> loaded_;
  SceneId nextId_ = 1;
};

}  // namespace engine
