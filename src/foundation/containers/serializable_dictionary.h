// SerializableDictionary: the entry list of DictionaryLite (same `dicts`, same identity and copy
// rules, same stored form {"dicts":[{"Key":..,"Value":..},...]}) plus a hash-map lookup cache that
// is not stored.
//
// Cache contract: the cache is refreshed before a lookup when it is marked dirty or when its size
// differs from the length of `dicts`; a refresh adds the entries in order, the first entry for a
// key winning. Only Remove, a load and construction mark it dirty. So an edit made straight to
// `dicts` that keeps its length (an entry's Value replaced, say) is NOT seen until the next
// refresh: the cache keeps answering the old value. A list that holds a key twice (or a null entry)
// never matches the cache's size and is re-scanned on every lookup. Copies start with a dirty
// cache. Keys need std::hash and ==. Absent keys are never an error. Not thread-safe, reads
// included (a read may refresh the cache).
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/json_record.h"
#include "foundation/containers/container_detail.h"
#include "foundation/containers/dictionary_entries.h"

template <class TKey, class TValue>
class SerializableDictionary : public container_detail::EntryList<TKey, TValue> {
  using Entries = container_detail::EntryList<TKey, TValue>;

 public:
  using typename Entries::Dict;
  using Entries::dicts;

  SerializableDictionary() = default;
  SerializableDictionary(const SerializableDictionary& other) : Entries(other) {}
  SerializableDictionary(SerializableDictionary&&) noexcept = default;
  SerializableDictionary& operator=(const SerializableDictionary& other) {
    if (this != &other) {
      Entries::operator=(other);
      _runtimeDict.clear();
      _isCacheDirty = true;
    }
    return *this;
  }
  SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;
  ~SerializableDictionary() = default;

  // The cached value for `key`, or TValue{}.
  TValue GetValueByKey(const TKey& key) const {
    EnsureCache();
    const auto it = _runtimeDict.find(key);
    return it != _runtimeDict.end() ? it->second : TValue{};
  }

  // When the cache holds `key`: sets the first list entry with that key and the cached value.
  // Otherwise adds the pair only if addIfNotExist.
  void SetValueByKey(const TKey& key, TValue value, bool addIfNotExist) {
    EnsureCache();
    const auto it = _runtimeDict.find(key);
    if (it != _runtimeDict.end()) {
      if (Dict* e = container_detail::FindEntry(dicts, key)) e->Value = value;
      it->second = std::move(value);
    } else if (addIfNotExist) {
      Add(key, std::move(value));
    }
  }

  // Appends the pair and caches it, unless the key is present (the old value stays).
  void Add(const TKey& key, TValue value) {
    if (Contains(key)) return;
    dicts.push_back(std::make_shared<Dict>(Dict{key, value}));
    _runtimeDict.emplace(key, std::move(value));
  }

  // Removes that entry (by identity) and marks the cache dirty; nothing when it is not held.
  void Remove(const std::shared_ptr<Dict>& entry) {
    if (container_detail::RemoveEntry(dicts, entry)) _isCacheDirty = true;
  }

  bool Contains(const TKey& key) const {
    EnsureCache();
    return _runtimeDict.contains(key);
  }

  // Empties the list and the cache; the cache is then clean.
  void Clear() {
    dicts.clear();
    _runtimeDict.clear();
    _isCacheDirty = false;
  }

  friend void StrutToJson(engine::json::Json& j, const SerializableDictionary& d) {
    j = engine::json::FieldsToJson(d);
  }
  // Loads `dicts` as a record member would be, then marks the cache dirty.
  friend void StrutFromJson(const engine::json::Json& j, SerializableDictionary& d,
                            const engine::json::Context& ctx) {
    engine::json::PopulateFields(j, d, ctx);
    d._isCacheDirty = true;
  }

 private:
  void EnsureCache() const {
    if (!_isCacheDirty && _runtimeDict.size() == dicts.size()) return;
    _runtimeDict.clear();
    for (const auto& e : dicts) {
      if (e) _runtimeDict.try_emplace(e->Key, e->Value);
    }
    _isCacheDirty = false;
  }

  mutable std::unordered_map<TKey, TValue> _runtimeDict;
  mutable bool _isCacheDirty = true;
};
