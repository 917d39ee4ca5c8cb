/*
 * Keeps recipes by name and turns them into live scenes. LoadAsync queues a load, and Update moves
 * queued loads through preparation, the wait for allowActivation, and Activate; LoadNow prepares
 * and activates in a single call. Update looks recipes up by name each time, as a later Register
 * may replace one or move the vector's storage.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

void SceneManager::Register(SceneRecipe recipe) {
  auto it = std::find_if(recipes_.begin(), recipes_.end(),
                         [&](const SceneRecipe& r) { return r.name == recipe.name; });
  if (it != recipes_.end()) {
    *it = std::move(recipe);
  } else {
    recipes_.push_back(std::move(recipe));
  }
}

bool SceneManager::IsRegistered(const std::string& name) const { return Find(name) != nullptr; }

const SceneRecipe* SceneManager::Find(const std::string& name) const {
  for (auto& r : recipes_)
    if (r.name == name) return &r;
  return nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->mode_ = mode;
  // An unknown name is finished before it is returned and never enters loads_, so onCompleted does
  // not run for it.
  if (!Find(name)) {
    load->error_ = "no scene named \"" + name + "\"";
    load->done_ = true;
    log::Error("SceneManager: {}", load->error_);
    return load;
  }
  loads_.push_back(load);
  return load;
}

// A Single load first gives up the scenes in loaded_. The new one is listed before build runs, so
// NameOf already knows its id there, and the scope stays open until build has returned.
SceneId SceneManager::Activate(const SceneRecipe& recipe, LoadMode mode) {
  if (mode == LoadMode::Single) {
    for (auto& l : loaded_) world_.DestroyScene(l.id);
    loaded_.clear();
  }
  const SceneId id = nextId_++;
  loaded_.push_back({id, recipe.name});
  world_.SetActiveScene(id);
  World::BuildScope scope(world_, id);
  if (recipe.build) recipe.build(id);
  return id;
}

SceneId SceneManager::LoadNow(const std::string& name, LoadMode mode) {
  const SceneRecipe* recipe = Find(name);
  if (!recipe) throw std::runtime_error("no scene named \"" + name + "\"");
  if (recipe->prepare)
    while (recipe->prepare() < 1.f) {
    }
  return Activate(*recipe, mode);
}

void SceneManager::Update() {
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    auto load = loads_[i];
    const SceneRecipe* recipe = Find(load->name_);
    try {
      if (!load->prepared_) {
        const float p = recipe->prepare ? recipe->prepare() : 1.f;
        load->prepared_ = p >= 1.f;
        // Preparation fills the first 0.9: a value of 0.5 shows as 0.45, and 1 as 0.9 until the
        // scene is built.
        load->progress_ = std::min(p, 1.f) * 0.9f;
      }
      if (load->prepared_ && load->allowActivation) {
        load->scene_ = Activate(*recipe, load->mode_);
        load->progress_ = 1.f;
        load->done_ = true;
      }
    } catch (const std::exception& e) {
      load->error_ = e.what();
      load->done_ = true;
      log::Error("SceneManager: scene \"{}\" failed to load: {}", load->name_, e.what());
    }
    if (load->done_) {
      // The step back cancels the loop's ++i, even at 0, where the unsigned index wraps and
      // returns. `load` keeps the object alive for its callback, and a load queued there is
      // reached in this same pass.
      loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i--));
      if (load->onCompleted) load->onCompleted(*load);
    }
  }
}

std::string SceneManager::NameOf(SceneId id) const {
  if (id == World::kPersistentScene) return "KeepAcrossScenes";
  for (auto& l : loaded_)
    if (l.id == id) return l.name;
  return {};
}

void SceneManager::Unload(SceneId id) {
  world_.DestroyScene(id);
  loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(), [&](auto& l) { return l.id == id; }),
                loaded_.end());
}

// Keeps the recipes, and destroys nothing in the world.
void SceneManager::Clear() {
  loads_.clear();
  loaded_.clear();
}

}  // namespace engine
