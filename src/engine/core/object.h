#pragma once
// Object: anything a Ref can point to (scene objects, components, data assets).
//
// Every live Object owns one slot of a process-wide table; a Ref<T> holds the slot index and
// the generation it saw. Freeing an Object bumps its slot's generation, so every Ref to it
// turns absent at once and never touches freed memory. The table is touched on the main
// thread only.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct Handle {
  std::uint32_t index = 0;  // 0 is "nothing"
  std::uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return handle_; }
  // Unique for the whole run; never reused.
  std::uint64_t InstanceId() const { return instanceId_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // True once destruction was asked for; the object stays usable until the frame ends.
  bool IsDestroying() const { return destroying_; }

  // Where an error in this object is reported from ("Salon/Booth3/Booth" for a component).
  virtual std::string DebugPath() const { return name_; }

 protected:
  friend class World;
  void MarkDestroying() { destroying_ = true; }

 private:
  Handle handle_;
  std::uint64_t instanceId_;
  std::string name_;
  bool destroying_ = false;
};

// Thrown when an absent Ref is used.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
Object* Resolve(Handle handle);
std::uint32_t LiveObjectCount();
}  // namespace detail

// A weak, checked pointer. Absent when empty or once its target has been freed.
template <class T>
class Ref {
  template <class U>
  friend class Ref;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->GetHandle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : handle_(other.handle_) {}

  // The target, or nullptr when absent.
  T* TryGet() const { return static_cast<T*>(detail::Resolve(handle_)); }
  // The target; throws MissingReference when absent.
  T& Get() const {
    T* t = TryGet();
    if (!t) throw MissingReference("use of a missing object reference");
    return *t;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  explicit operator bool() const { return TryGet() != nullptr; }
  bool operator==(const Ref& other) const { return handle_ == other.handle_; }
  bool operator==(const T* other) const { return TryGet() == other; }
  void Reset() { handle_ = {}; }
  Handle GetHandle() const { return handle_; }

  // A Ref of another type to the same target, absent when it is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(TryGet()));
  }

 private:
  Handle handle_;
};

}  // namespace engine
