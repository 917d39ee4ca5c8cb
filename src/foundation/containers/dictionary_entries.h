// The entry list that DictionaryLite and SerializableDictionary are built on: the entry type, the
// `dicts` list, its stored form {"dicts":[{"Key":..,"Value":..},...]}, and copies that own their
// entries (a copy never shares one with its source). Entries are held through shared_ptr so that
// each has an identity that Remove(entry) can find. Not for use elsewhere.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/json_record.h"
#include "foundation/containers/container_detail.h"

namespace container_detail {

template <class TKey, class TValue>
class EntryList {
 public:
  struct Dict {
    TKey Key{};
    TValue Value{};
    static auto Fields() { return std::tuple{JSON_FIELD(Dict, Key), JSON_FIELD(Dict, Value)}; }
  };

  // Insertion order; other code reads and walks it directly.
  std::vector<std::shared_ptr<Dict>> dicts;

  EntryList() = default;
  EntryList(const EntryList& other) : dicts(CloneEntries(other.dicts)) {}
  EntryList(EntryList&&) noexcept = default;
  EntryList& operator=(const EntryList& other) {
    if (this != &other) dicts = CloneEntries(other.dicts);
    return *this;
  }
  EntryList& operator=(EntryList&&) noexcept = default;
  ~EntryList() = default;

  static auto Fields() { return std::tuple{JSON_FIELD(EntryList, dicts)}; }
};

}  // namespace container_detail
