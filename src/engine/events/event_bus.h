#pragma once
// The typed event bus: Bus::Raise(record) calls every listener of the record's type at once, on
// the caller's thread, newest listener first.
//
// A component usually listens with its own OnBusEvent(const E&):
//   Bus::Listen<GamePlayEvent>(this);       // until this is freed (so also while disabled)
//   Bus::Unlisten<GamePlayEvent>(this);     // e.g. in OnDisabled, for the while-enabled kind
// Delivery survives listeners that come, go or raise during it: one added during a delivery is
// not called by it, one removed is not called again. An exception from a listener is logged
// with the owner's path and delivery goes on. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/events/owned_callbacks.h"

namespace engine {

namespace detail {
// Every channel registers itself here, so that an engine shutting down can empty them all.
void RegisterBusChannel(void (*clear)());
void ClearBusChannels();
}  // namespace detail

class Bus {
 public:
  template <class E>
  static void Listen(const Object* owner, std::function<void(const E&)> fn) {
    Get<E>().Add(owner, std::move(fn));
  }
  template <class E, class C>
  static void Listen(C* owner) {
    Listen<E>(owner, [owner](const E& e) { owner->OnBusEvent(e); });
  }
  template <class E>
  static void Unlisten(const Object* owner) {
    Get<E>().DropIf([&](auto& e) { return e.hasOwner && e.owner == owner->GetHandle(); });
  }
  template <class E>
  static std::size_t ListenerCount() {
    return Get<E>().Count();
  }

  template <class E>
  static void Raise(const E& record) {
    auto& ch = Get<E>();
    ch.BeginRaise();
    for (std::size_t i = ch.entries.size(); i-- > 0;) {
      auto& entry = ch.entries[i];
      if (!ch.Live(entry)) {
        ch.Drop(entry);
        continue;
      }
      auto fn = entry.fn;  // the entry may be removed, or the list grow, while it runs
      try {
        fn(record);
      } catch (const std::exception& e) {
        log::UncaughtError(ch.OwnerPath(ch.entries[i], "bus") + " OnBusEvent", e.what());
      }
    }
    ch.EndRaise();
  }

 private:
  template <class E>
  using Channel = detail::OwnedCallbacks<std::function<void(const E&)>>;

  template <class E>
  static Channel<E>& Get() {
    static Channel<E>* channel = [] {
      auto* ch = new Channel<E>();
      detail::RegisterBusChannel([] { Get<E>().DropIf([](auto&) { return true; }); });
      return ch;
    }();
    return *channel;
  }
};

}  // namespace engine
