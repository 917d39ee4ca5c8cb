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

#include "engine/core/log.h"
#include "engine/events/owned_callbacks.h"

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
  ListenerId Add(const Object* owner, Fn fn) { return {list_.Add(owner, std::move(fn))}; }
  void Remove(ListenerId id) {
    list_.DropIf([&](auto& e) { return e.id == id.value; });
  }
  void RemoveAll(const Object* owner) {
    list_.DropIf([&](auto& e) { return e.hasOwner && e.owner == owner->GetHandle(); });
  }
  void Clear() {
    list_.DropIf([](auto&) { return true; });
  }
  std::size_t Count() const { return list_.Count(); }

  void Raise(Args... args) {
    list_.BeginRaise();
    const std::size_t n = list_.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      auto& entry = list_.entries[i];
      if (!list_.Live(entry)) {
        list_.Drop(entry);
        continue;
      }
      Fn fn = entry.fn;  // the entry may be removed, or the list grow, while it runs
      try {
        fn(args...);
      } catch (const std::exception& e) {
        log::UncaughtError(list_.OwnerPath(list_.entries[i], "listener") + " listener", e.what());
      }
    }
    list_.EndRaise();
  }

 private:
  detail::OwnedCallbacks<Fn> list_;
};

}  // namespace engine
