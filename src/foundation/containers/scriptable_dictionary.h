// ScriptableDictionary: a data asset whose two stored parallel lists, `keys` and `values`, are the
// dictionary itself (pair i is (keys[i], values[i])); every lookup searches `keys` linearly.
//
// Errors are exceptions and no operation changes anything before throwing:
//   Add of a null key           std::invalid_argument "Cannot add null key. (parameter: key)"
//   Add of a present key        std::invalid_argument "Key already exist in this dictionary"
//   operator[] of an absent key std::out_of_range (get and set alike; it never adds)
//   CopyTo                      null array: std::invalid_argument; startIndex < 0 or past the end:
//                               std::out_of_range; too little room: std::invalid_argument
//                               "Cannot perform operation because startIndex is too small."
//   KeyCollection/ValueCollection (the general IDictionary view) std::logic_error
// Only pointer-like and optional keys can be null (raw pointers, std::shared_ptr, std::optional;
// other handle types opt in by specialising Internal::NullableKey); ints, enums and texts never
// are.
//
// Keys()/Values() are the stored lists themselves (live). Code that edits them must keep them the
// same length; where `values` runs short anyway, a key without a value reads as absent
// (operator[] throws, TryGetValue fails, Remove(pair) fails) and enumeration and CopyTo pair it
// with TValue{}. Enumeration walks a snapshot taken at begin(), so changes during a loop do not
// affect it. TValue needs == (Contains(pair) compares values). Not thread-safe.
//
// Loading: OnAfterDeserialize pads `values` with TValue{} or cuts it to the length of `keys`.
// Through engine::json it stores as {"keys":[..],"values":[..]}; a load replaces both lists (a
// missing or null `keys` empties both, a missing `values` loads as empty and is then padded) and
// runs OnAfterDeserialize. A subclass that stores more members needs its own hooks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/json_record.h"
#include "foundation/containers/container_detail.h"
#include "foundation/containers/dictionary_interfaces.h"

namespace ScriptableDictionaries {
namespace Internal {

// The abstract data asset under every scriptable dictionary. It has no members.
class ScriptableDictionaryBase {
 public:
  virtual ~ScriptableDictionaryBase() = 0;

 protected:
  ScriptableDictionaryBase() = default;
  ScriptableDictionaryBase(const ScriptableDictionaryBase&) = default;
  ScriptableDictionaryBase& operator=(const ScriptableDictionaryBase&) = default;
};
inline ScriptableDictionaryBase::~ScriptableDictionaryBase() = default;

template <class T>
struct NullableKey {
  static bool IsNull(const T&) { return false; }
};
template <class T>
struct NullableKey<T*> {
  static bool IsNull(const T* key) { return key == nullptr; }
};
template <class T>
struct NullableKey<std::shared_ptr<T>> {
  static bool IsNull(const std::shared_ptr<T>& key) { return key == nullptr; }
};
template <class T>
struct NullableKey<std::optional<T>> {
  static bool IsNull(const std::optional<T>& key) { return !key.has_value(); }
};

}  // namespace Internal

template <class TKey, class TValue>
class ScriptableDictionary : public Internal::ScriptableDictionaryBase,
                             public IDictionary<TKey, TValue>,
                             public IReadOnlyDictionary<TKey, TValue> {
 public:
  using KeyValuePair = std::pair<TKey, TValue>;
  using ValueRef = typename std::vector<TValue>::reference;
  using ConstValueRef = typename std::vector<TValue>::const_reference;

  // Walks a snapshot of the pairs; ends at std::default_sentinel.
  class Enumerator {
   public:
    using value_type = KeyValuePair;
    using difference_type = std::ptrdiff_t;
    explicit Enumerator(std::shared_ptr<const std::vector<KeyValuePair>> pairs)
        : pairs_(std::move(pairs)) {}
    const KeyValuePair& operator*() const { return (*pairs_)[index_]; }
    const KeyValuePair* operator->() const { return &(*pairs_)[index_]; }
    Enumerator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }
    bool operator==(std::default_sentinel_t) const { return index_ >= pairs_->size(); }

   private:
    std::shared_ptr<const std::vector<KeyValuePair>> pairs_;
    std::size_t index_ = 0;
  };

  void Add(const TKey& key, const TValue& value) override {
    if (Internal::NullableKey<TKey>::IsNull(key)) {
      throw std::invalid_argument("Cannot add null key. (parameter: key)");
    }
    if (ContainsKey(key)) throw std::invalid_argument("Key already exist in this dictionary");
    keys.push_back(key);
    try {
      values.push_back(value);
    } catch (...) {
      keys.pop_back();
      throw;
    }
  }
  void Add(const KeyValuePair& pair) override { Add(pair.first, pair.second); }

  bool ContainsKey(const TKey& key) const override { return IndexOf(key).has_value(); }

  bool TryGetValue(const TKey& key, TValue& value) const override {
    if (const auto i = ValueIndex(key)) {
      value = values[*i];
      return true;
    }
    value = TValue{};
    return false;
  }

  ConstValueRef operator[](const TKey& key) const override { return values[RequireIndex(key)]; }
  ValueRef operator[](const TKey& key) override { return values[RequireIndex(key)]; }

  // Removes the key and its value; false when the key is absent.
  bool Remove(const TKey& key) override {
    const auto i = IndexOf(key);
    if (!i) return false;
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(*i));
    if (*i < values.size()) values.erase(values.begin() + static_cast<std::ptrdiff_t>(*i));
    return true;
  }
  // Removes the pair's key and the value at its index without comparing that value; false when the
  // key is absent or has no value.
  bool Remove(const KeyValuePair& pair) override {
    const auto i = ValueIndex(pair.first);
    if (!i) return false;
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(*i));
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(*i));
    return true;
  }

  bool Contains(const KeyValuePair& pair) const override {
    const auto i = ValueIndex(pair.first);
    return i && values[*i] == pair.second;
  }

  // Writes every pair, in order, into array[startIndex...]; array holds arrayLength elements.
  void CopyTo(KeyValuePair* array, std::size_t arrayLength, int startIndex) const override {
    if (array == nullptr)
      throw std::invalid_argument("Cannot copy into a null array. (parameter: array)");
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > arrayLength) {
      throw std::out_of_range("startIndex is outside the array. (parameter: startIndex)");
    }
    const auto start = static_cast<std::size_t>(startIndex);
    if (arrayLength - start < Count()) {
      throw std::invalid_argument("Cannot perform operation because startIndex is too small.");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) array[start + i] = PairAt(i);
  }

  std::size_t Count() const override { return keys.size(); }
  bool IsReadOnly() const override { return false; }
  void Clear() override {
    keys.clear();
    values.clear();
  }

  std::vector<TKey>& Keys() { return keys; }
  const std::vector<TKey>& Keys() const { return keys; }
  std::vector<TValue>& Values() { return values; }
  const std::vector<TValue>& Values() const { return values; }
  const std::vector<TKey>& KeySequence() const override { return keys; }
  const std::vector<TValue>& ValueSequence() const override { return values; }
  std::vector<TKey>& KeyCollection() override {
    throw std::logic_error("not implemented: use Keys() of the dictionary itself");
  }
  std::vector<TValue>& ValueCollection() override {
    throw std::logic_error("not implemented: use Values() of the dictionary itself");
  }

  Enumerator begin() const {
    auto pairs = std::make_shared<std::vector<KeyValuePair>>();
    pairs->reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) pairs->push_back(PairAt(i));
    return Enumerator(std::move(pairs));
  }
  std::default_sentinel_t end() const { return {}; }

  // The load step: afterwards both lists have the same length.
  void OnAfterDeserialize() { values.resize(keys.size()); }

  friend void StrutToJson(engine::json::Json& j, const ScriptableDictionary& d) {
    j = {{"keys", engine::json::ToJson(d.keys)}, {"values", engine::json::ToJson(d.values)}};
  }
  friend void StrutFromJson(const engine::json::Json& j, ScriptableDictionary& d,
                            const engine::json::Context& ctx) {
    if (!j.is_object()) ctx.Expected("an object", j);
    std::vector<TKey> keyList;
    std::vector<TValue> valueList;
    if (container_detail::ReadStoredList(j, "keys", keyList, ctx)) {
      container_detail::ReadStoredList(j, "values", valueList, ctx);
    }
    d.keys = std::move(keyList);
    d.values = std::move(valueList);
    d.OnAfterDeserialize();
  }

 private:
  std::optional<std::size_t> IndexOf(const TKey& key) const {
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return std::nullopt;
    return static_cast<std::size_t>(it - keys.begin());
  }
  // The key's index when a value is stored there.
  std::optional<std::size_t> ValueIndex(const TKey& key) const {
    const auto i = IndexOf(key);
    return i && *i < values.size() ? i : std::nullopt;
  }
  std::size_t RequireIndex(const TKey& key) const {
    if (const auto i = ValueIndex(key)) return *i;
    throw std::out_of_range("key is not in this dictionary");
  }
  KeyValuePair PairAt(std::size_t i) const {
    return {keys[i], i < values.size() ? TValue(values[i]) : TValue{}};
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
};

}  // namespace ScriptableDictionaries
