#pragma once
// NotificationCenter: a name-keyed registry of observers whose posts are delivered on the main
// thread, in the next drain of the main-thread queue. Any thread may post; the first use must be
// on the main thread (it makes the centre's scene object).
//
// Delivery calls, on each observer that still exists, the handler named after the notification
// (the part after its last '.'). C++ has no named methods to look up, so an object offers its
// handlers through a NotificationHandlers component: a table from handler name to function.
// An object without the handler is skipped silently; observers that no longer exist are
// skipped and stay registered.

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace Kestal::Utilities {

class Notification {
 public:
  Notification(engine::Component* sender, std::string name, std::any data = {})
      : sender(sender), name(std::move(name)), data(std::move(data)) {}
  engine::Ref<engine::Component> sender;
  std::string name;
  std::any data;
};

// The handlers an object offers to notifications, by name.
class NotificationHandlers : public engine::Component {
 public:
  std::map<std::string, std::function<void(const Notification&)>, std::less<>> handlers;
};

class NotificationCenter : public engine::Component {
 public:
  static NotificationCenter& DefaultCenter();

  void AddObserver(engine::Component* observer, const std::string& name);
  void AddObserver(engine::Component* observer, const std::string& name, engine::Component* sender);
  void RemoveObserver(engine::Component* observer, const std::string& name);

  void PostNotification(engine::Component* sender, const std::string& name);
  void PostNotification(engine::Component* sender, const std::string& name, std::any data);
  void PostNotification(const Notification& notification);

 private:
  std::mutex lock_;
  std::map<std::string, std::vector<engine::Ref<engine::Component>>> notifications_;
  static inline engine::Ref<NotificationCenter> defaultCenter_;
  static inline std::mutex createLock_;
};

}  // namespace Kestal::Utilities
