#pragma once
// OwnedCallbacks<Fn>: the list behind listener lists and the event bus. Each callback may have
// an owner and counts as gone once its owner is freed. Removal during a raise only blanks an
// entry; the list is compacted when no raise is running, so indices stay valid while raising.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::detail {

template <class Fn>
class OwnedCallbacks {
 public:
  struct Entry {
    Handle owner;
    bool hasOwner = false;
    Fn fn;
    std::uint64_t id = 0;
  };

  std::uint64_t Add(const Object* owner, Fn fn) {
    entries.push_back({owner ? owner->GetHandle() : Handle{}, owner != nullptr, std::move(fn), ++nextId_});
    return nextId_;
  }
  static bool Live(const Entry& e) {
    return e.fn && (!e.hasOwner || Resolve(e.owner) != nullptr);
  }
  void Drop(Entry& e) {
    if (!e.fn) return;
    e.fn = nullptr;
    dirty_ = true;
  }
  template <class Pred>
  void DropIf(Pred pred) {
    for (auto& e : entries)
      if (pred(e)) Drop(e);
    Compact();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries) n += Live(e);
    return n;
  }
  void BeginRaise() { ++depth_; }
  void EndRaise() {
    --depth_;
    Compact();
  }
  static std::string OwnerPath(const Entry& e, const char* fallback) {
    const Object* o = e.hasOwner ? Resolve(e.owner) : nullptr;
    return o ? o->DebugPath() : std::string(fallback);
  }

  std::vector<Entry> entries;

 private:
  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(entries, [](const Entry& e) { return !e.fn; });
    dirty_ = false;
  }
  std::uint64_t nextId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine::detail
