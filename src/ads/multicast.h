#pragma once
// Multicast<Args...>: an ordered list of subscribers that any thread may raise. Subscribing
// appends; there is no removal. A raise calls the subscribers that were present when it began,
// in subscription order, on the raising thread, outside the list's lock, so a subscriber may
// subscribe again or raise another list. An exception from a subscriber is logged and the
// raise goes on with the next one.

#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace Kestal::Ads {

template <class... Args>
class Multicast {
 public:
  using Fn = std::function<void(Args...)>;

  void Add(Fn fn) {
    if (!fn) return;
    std::lock_guard guard(lock_);
    subscribers_.push_back(std::move(fn));
  }
  bool HasSubscribers() const {
    std::lock_guard guard(lock_);
    return !subscribers_.empty();
  }
  std::size_t Count() const {
    std::lock_guard guard(lock_);
    return subscribers_.size();
  }
  void Raise(Args... args) const {
    std::vector<Fn> snapshot;
    {
      std::lock_guard guard(lock_);
      snapshot = subscribers_;
    }
    for (const Fn& fn : snapshot) {
      try {
        fn(args...);
      } catch (const std::exception& e) {
        engine::log::UncaughtError("ad event listener", e.what());
      }
    }
  }

 private:
  mutable std::mutex lock_;
  std::vector<Fn> subscribers_;
};

}  // namespace Kestal::Ads
