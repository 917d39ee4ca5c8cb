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
#include "engine/core/object.h"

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
    Channel<E>& ch = Get<E>();
    ch.entries.push_back({owner ? owner->GetHandle() : Handle{}, owner != nullptr, std::move(fn)});
  }
  template <class E, class C>
  static void Listen(C* owner) {
    Listen<E>(owner, [owner](const E& e) { owner->OnBusEvent(e); });
  }
  template <class E>
  static void Unlisten(const Object* owner) {
    Channel<E>& ch = Get<E>();
    for (auto& e : ch.entries)
      if (e.hasOwner && e.owner == owner->GetHandle()) ch.Drop(e);
    ch.Compact();
  }
  template <class E>
  static std::size_t ListenerCount() {
    std::size_t n = 0;
    for (auto& e : Get<E>().entries) n += Channel<E>::Live(e);
    return n;
  }

  template <class E>
  static void Raise(const E& record) {
    Channel<E>& ch = Get<E>();
    ++ch.depth;
    for (std::size_t i = ch.entries.size(); i-- > 0;) {
      auto& entry = ch.entries[i];
      if (!Channel<E>::Live(entry)) {
        ch.Drop(entry);
        continue;
      }
      auto fn = entry.fn;  // the entry may be removed, or the list grow, while it runs
      const Handle owner = entry.owner;
      try {
        fn(record);
      } catch (const std::exception& e) {
        const Object* o = detail::Resolve(owner);
        log::UncaughtError((o ? o->DebugPath() : std::string("bus")) + " OnBusEvent", e.what());
      }
    }
    --ch.depth;
    ch.Compact();
  }

 private:
  template <class E>
  struct Channel {
    struct Entry {
      Handle owner;
      bool hasOwner;
      std::function<void(const E&)> fn;
    };
    std::vector<Entry> entries;
    int depth = 0;
    bool dirty = false;

    static bool Live(const Entry& e) {
      return e.fn && (!e.hasOwner || detail::Resolve(e.owner) != nullptr);
    }
    void Drop(Entry& e) {
      if (!e.fn) return;
      e.fn = nullptr;
      dirty = true;
    }
    void Compact() {
      if (depth > 0 || !dirty) return;
      std::erase_if(entries, [](const Entry& e) { return !e.fn; });
      dirty = false;
    }
  };

  template <class E>
  static Channel<E>& Get() {
    static Channel<E>* channel = [] {
      auto* ch = new Channel<E>();
      detail::RegisterBusChannel([] {
        Channel<E>& c = Get<E>();
        for (auto& e : c.entries) c.Drop(e);
        c.Compact();
      });
      return ch;
    }();
    return *channel;
  }
};

}  // namespace engine
