/*
 * Keeps a list of observers per notification name and turns each post into a queued main-thread
 * call. Registration and lookup share one map guarded by lock_, while a separate lock guards
 * creation of the default centre. A post copies the matching list under the lock, derives a
 * handler name and queues a task; that task later finds the handlers through each observer's
 * owning object.
 */
#include "foundation/notifications/notification_center.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/threading/main_thread_dispatcher.h"

namespace Kestal::Utilities {

NotificationCenter& NotificationCenter::DefaultCenter() {
  std::lock_guard guard(createLock_);
  // A centre already being destroyed counts as absent, so a new one replaces it. Holding
  // createLock_ from this check to the assignment keeps two callers from each creating one.
  if (auto* c = defaultCenter_.TryGet(); c && !c->IsDestroying()) return *c;
  auto& object = engine::CreateObject("Default Notification Center");
  auto& made = object.AddComponent<NotificationCenter>();
  object.GetWorld().KeepAcrossScenes(object);
  defaultCenter_ = &made;
  return made;
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name) {
  if (name.empty()) {
    engine::log::Info("Null name specified for notification in AddObserver.");
    return;
  }
  std::lock_guard guard(lock_);
  auto& list = notifications_[name];
  const engine::Ref<engine::Component> ref(observer);
  // Registering the same observer twice under one name leaves one entry, so a post reaches it
  // once.
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name,
                                     engine::Component* /*sender*/) {
  // The sender is dropped: this observer receives the name from every sender.
  AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, const std::string& name) {
  std::lock_guard guard(lock_);
  auto it = notifications_.find(name);
  if (it == notifications_.end()) return;
  std::erase(it->second, engine::Ref<engine::Component>(observer));
  if (it->second.empty()) notifications_.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* sender, const std::string& name) {
  PostNotification(Notification(sender, name));
}

void NotificationCenter::PostNotification(engine::Component* sender, const std::string& name,
                                          std::any data) {
  PostNotification(Notification(sender, name, std::move(data)));
}

void NotificationCenter::PostNotification(const Notification& notification) {
  engine::log::Info("PostNotification: {}", notification.name);
  if (notification.name.empty()) {
    engine::log::Info("Null name sent to PostNotification.");
    return;
  }
  // Working on a copy lets lock_ go before delivery. An observer removed after this point is still
  // called for this post.
  std::vector<engine::Ref<engine::Component>> observers;
  {
    std::lock_guard guard(lock_);
    auto it = notifications_.find(notification.name);
    if (it == notifications_.end()) {
      engine::log::Info("Notify list not found in PostNotification.");
      return;
    }
    observers = it->second;
  }
  // "Menu.Item.Open" gives "Open"; a name without a dot is used whole.
  const auto dot = notification.name.rfind('.');
  std::string handler = dot == std::string::npos ? notification.name : notification.name.substr(dot + 1);
  MainThreadDispatcher::RunOnMainThread([observers = std::move(observers), handler = std::move(handler), notification] {
    for (const auto& ref : observers) {
      engine::Component* observer = ref.TryGet();
      if (!observer) continue;
      // Tables belong to the object, not the observer, so two registered components on one object
      // run its handler twice per post.
      std::vector<NotificationHandlers*> tables;
      observer->Owner().GetComponents(tables);
      for (NotificationHandlers* table : tables)
        if (auto h = table->handlers.find(handler); h != table->handlers.end()) h->second(notification);
    }
  });
}

}  // namespace Kestal::Utilities
