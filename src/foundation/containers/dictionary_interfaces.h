// Abstract dictionary views, for code that takes "some dictionary" without knowing its storage.
// IReadOnlyDictionary reads; IDictionary reads and writes. Both expose value references as the
// value list's reference types (so a bool-valued dictionary works).
//
// KeySequence/ValueSequence (read-only view) return the stored lists. KeyCollection/ValueCollection
// (general view) may be unavailable: an implementation without them throws std::logic_error.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ScriptableDictionaries {

template <class TKey, class TValue>
class IReadOnlyDictionary {
 public:
  using ConstValueRef = typename std::vector<TValue>::const_reference;

  virtual ~IReadOnlyDictionary() = default;
  virtual std::size_t Count() const = 0;
  virtual bool ContainsKey(const TKey& key) const = 0;
  virtual bool TryGetValue(const TKey& key, TValue& value) const = 0;
  virtual ConstValueRef operator[](const TKey& key) const = 0;  // std::out_of_range if absent
  virtual const std::vector<TKey>& KeySequence() const = 0;
  virtual const std::vector<TValue>& ValueSequence() const = 0;
};

template <class TKey, class TValue>
class IDictionary {
 public:
  using KeyValuePair = std::pair<TKey, TValue>;
  using ValueRef = typename std::vector<TValue>::reference;

  virtual ~IDictionary() = default;
  virtual std::size_t Count() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual void Add(const TKey& key, const TValue& value) = 0;
  virtual void Add(const KeyValuePair& pair) = 0;
  virtual bool ContainsKey(const TKey& key) const = 0;
  virtual bool Contains(const KeyValuePair& pair) const = 0;
  virtual bool TryGetValue(const TKey& key, TValue& value) const = 0;
  virtual ValueRef operator[](const TKey& key) = 0;  // std::out_of_range if absent; never adds
  virtual bool Remove(const TKey& key) = 0;
  virtual bool Remove(const KeyValuePair& pair) = 0;
  virtual void CopyTo(KeyValuePair* array, std::size_t arrayLength, int startIndex) const = 0;
  virtual void Clear() = 0;
  virtual std::vector<TKey>& KeyCollection() = 0;
  virtual std::vector<TValue>& ValueCollection() = 0;
};

}  // namespace ScriptableDictionaries
