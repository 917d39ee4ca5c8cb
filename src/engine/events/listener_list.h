#pragma once
// Listeners<Args...>: an ordered list of callbacks raised in the order they were added.
//
// A listener may have an owner; it is skipped and dropped once its owner is freed, so it may
// capture the owner's `this`. Listeners may be added, removed or raise the list again during a
// raise: one added during a raise is first called by the next raise, one removed is not called
// again. An exception from a listener is logged and the raise goes on with the next one.
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

struct ListenerId {
  std::uint64_t value = 0;
  bool operator==(const ListenerId&) const = default;
};

template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  ListenerId Add(Fn fn) { return Add(nullptr, std::move(fn)); }
  ListenerId Add(const Object* owner, Fn fn) {
    entries_.push_back({owner ? owner->GetHandle() : Handle{}, owner != nullptr, std::move(fn), ++nextId_});
    return {nextId_};
  }
  void Remove(ListenerId id) {
    for (auto& e : entries_)
      if (e.id == id.value) Drop(e);
    Compact();
  }
  void RemoveAll(const Object* owner) {
    for (auto& e : entries_)
      if (e.hasOwner && e.owner == owner->GetHandle()) Drop(e);
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) Drop(e);
    Compact();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += Live(e);
    return n;
  }

  void Raise(Args... args) {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!Live(entries_[i])) {
        Drop(entries_[i]);
        continue;
      }
      Fn fn = entries_[i].fn;  // the entry may be removed, or the list grow, while it runs
      try {
        fn(args...);
      } catch (const std::exception& e) {
        log::UncaughtError(OwnerPath(entries_[i]), e.what());
      }
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    Handle owner;
    bool hasOwner;
    Fn fn;
    std::uint64_t id;
  };
  static bool Live(const Entry& e) {
    return e.fn && (!e.hasOwner || detail::Resolve(e.owner) != nullptr);
  }
  void Drop(Entry& e) {
    if (!e.fn) return;
    e.fn = nullptr;
    dirty_ = true;
  }
  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    dirty_ = false;
  }
  static std::string OwnerPath(const Entry& e) {
    const Object* o = e.hasOwner ? detail::Resolve(e.owner) : nullptr;
    return (o ? o->DebugPath() : std::string("listener")) + " listener";
  }

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
