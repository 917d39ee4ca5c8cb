#pragma once
// ProjectSingleton<T>: a plain object made on first use that lives for the whole process.
// Assigning replaces it; assigning null puts a freshly constructed T in its place, so the
// instance is never null. Main thread only.

#include <memory>

template <class T>
class ProjectSingleton {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_shared<T>();
    return *instance_;
  }
  static void SetInstance(std::shared_ptr<T> value) {
    instance_ = value ? std::move(value) : std::make_shared<T>();
  }

 private:
  static inline std::shared_ptr<T> instance_;
};
