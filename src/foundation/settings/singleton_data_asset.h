#pragma once
// SingletonDataAsset<T>: a settings record loaded, on first use, from the content table named
// after T ("GameSettings" -> tables/GameSettings.json). A missing table yields null and is
// looked up again on the next use. The record may also be saved to and overlaid from a JSON file
// in the data folder, named by FileName(). Main thread only.

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/engine.h"
#include "foundation/settings/json_utils.h"

namespace Kestal::Core {

template <class T>
class SingletonDataAsset : public engine::Object {
 public:
  static T* Instance() {
    if (T* t = record_.TryGet()) return t;
    auto* e = engine::Engine::TryGet();
    if (!e) return nullptr;
    return e->Assets().template LoadData<T>(engine::TypeName<T>());
  }

  // The name of the record's file in the data folder.
  virtual std::string FileName() const {
    throw std::logic_error(std::string(engine::TypeName<T>()) + ".FileName is not implemented");
  }
  void LoadFromPersistentData() { Kestal::Utilities::JsonUtils::LoadFromPersistentData(static_cast<T&>(*this), FileName()); }
  void SaveToPersistentData() { Kestal::Utilities::JsonUtils::SaveToPersistentData(static_cast<const T&>(*this), FileName()); }

  // The creation hook, when the table has been read. Overrides call it first.
  virtual void OnLoaded() {
    engine::log::Info("{}", engine::TypeName<T>());
    T* self = static_cast<T*>(this);
    if (T* other = record_.TryGet(); other && other != self) return;  // the first one stays
    record_ = self;
  }

 private:
  static inline engine::Ref<T> record_;
};

}  // namespace Kestal::Core
