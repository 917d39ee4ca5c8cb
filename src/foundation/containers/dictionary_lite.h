// DictionaryLite: an ordered list of key/value entries searched linearly from the start. Meant for
// the small editor tables (tens of entries); every lookup walks the list.
//
// Entries are held through shared_ptr so that an entry has an identity: Remove(entry) finds that
// very entry, and code may keep an entry while the list changes around it. Copying a dictionary
// copies its entries (a copy never shares one; dictionary_entries.h). Keys are meant to be unique
// but the list does not enforce it: when `dicts` repeats a key (edited content, or a direct
// push_back), the first entry wins everywhere. A null entry in `dicts` matches no key. Absent
// keys are never an error; reads answer TValue{}. Keys compare with ==, so pointer keys compare by
// identity and a null key matches a null key. Not thread-safe.
//
// Stored form: {"dicts":[{"Key":..,"Value":..},...]} through engine::json (the entry list's Fields()).
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "foundation/containers/container_detail.h"
#include "foundation/containers/dictionary_entries.h"

template <class TKey, class TValue>
class DictionaryLite : public container_detail::EntryList<TKey, TValue> {
  using Entries = container_detail::EntryList<TKey, TValue>;

 public:
  using typename Entries::Dict;
  using Entries::dicts;

  DictionaryLite() = default;

  // The first matching entry's value; TValue{} when none matches.
  TValue GetValueByKey(const TKey& key) const {
    const Dict* e = container_detail::FindEntry(dicts, key);
    return e != nullptr ? e->Value : TValue{};
  }

  // Sets the first matching entry's value; with no match, adds the pair only if addIfNotExist.
  void SetValueByKey(const TKey& key, TValue value, bool addIfNotExist) {
    if (Dict* e = container_detail::FindEntry(dicts, key)) {
      e->Value = std::move(value);
    } else if (addIfNotExist) {
      Add(key, std::move(value));
    }
  }

  // Appends the pair unless the key is present; a present key keeps its old value.
  void Add(const TKey& key, TValue value) {
    if (!Contains(key)) dicts.push_back(std::make_shared<Dict>(Dict{key, std::move(value)}));
  }

  // Removes that entry (found by identity, not by key); nothing when the list does not hold it.
  void Remove(const std::shared_ptr<Dict>& entry) { container_detail::RemoveEntry(dicts, entry); }

  void Clear() { dicts.clear(); }

  bool Contains(const TKey& key) const {
    return container_detail::FindEntry(dicts, key) != nullptr;
  }

  // Index of the first entry whose key equals `key` (compared as key == entry key); -1 if none.
  int IndexOf(const TKey& key) const {
    for (std::size_t i = 0; i < dicts.size(); ++i) {
      if (dicts[i] && key == dicts[i]->Key) return static_cast<int>(i);
    }
    return -1;
  }
};
