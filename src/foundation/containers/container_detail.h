// Helpers shared by the key/value containers; not for use elsewhere.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/json_record.h"

namespace container_detail {

// Copies the entries themselves, so a copied container never shares an entry with its source.
template <class Entry>
std::vector<std::shared_ptr<Entry>> CloneEntries(const std::vector<std::shared_ptr<Entry>>& from) {
  std::vector<std::shared_ptr<Entry>> out;
  out.reserve(from.size());
  for (const auto& e : from) out.push_back(e ? std::make_shared<Entry>(*e) : nullptr);
  return out;
}

// The first non-null entry whose Key equals `key`, or null.
template <class Entry, class Key>
Entry* FindEntry(const std::vector<std::shared_ptr<Entry>>& entries, const Key& key) {
  for (const auto& e : entries) {
    if (e && e->Key == key) return e.get();
  }
  return nullptr;
}

// Removes the first slot holding exactly `entry` (by identity); false when none does.
template <class Entry>
bool RemoveEntry(std::vector<std::shared_ptr<Entry>>& entries,
                 const std::shared_ptr<Entry>& entry) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->get() == entry.get()) {
      entries.erase(it);
      return true;
    }
  }
  return false;
}

// Reads the list stored under `name` into `out`; false (and `out` untouched) when the member is
// absent or null, which the containers treat as a missing list.
template <class T>
bool ReadStoredList(const engine::json::Json& j, std::string_view name, std::vector<T>& out,
                    const engine::json::Context& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != name) continue;
    if (it->is_null()) return false;
    engine::json::ReadValue(*it, out, ctx.Member(name));
    return true;
  }
  return false;
}

}  // namespace container_detail
