/*
 * Checks four dictionary containers for their lookup rules, their errors and their JSON form. Two
 * keep each pair as one shared entry in a public list, and one of these answers from a cache that
 * has to be refreshed. The other two store separate lists of keys and values, which are matched up
 * by position on load. Load fills a container that may already hold something, so several tests
 * also prove that old contents go. ErrorOf turns exceptions into text for comparison. The last
 * test nests containers in a record and loads them together.
 */
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/json_record.h"
#include "foundation/containers/dictionary_lite.h"
#include "foundation/containers/list_handle.h"
#include "foundation/containers/scriptable_dictionary.h"
#include "foundation/containers/serializable_dictionary.h"
#include "foundation/containers/serialized_pair_dictionary.h"

namespace {

namespace ej = engine::json;
using ej::Json;
using Kestal::Utilities::SerializedPairDictionary;
using ScriptableDictionaries::ScriptableDictionary;

// Keys of this type are stored by number, Hair 0, Shoes 1 and Hat 2, so reordering them would
// break the JSON expected below.
enum class Kind { Hair, Shoes, Hat };

// Populates the target on top of its present contents; the last argument names the source in error
// messages.
template <class D>
void Load(const char* text, D& target) {
  ej::Populate(Json::parse(text), target, {"content.json"});
}

// ---- DictionaryLite

TEST(DictionaryLiteTest, AddKeepsTheFirstValueAndAbsentKeysReadAsDefault) {
  DictionaryLite<Kind, std::string> d;
  d.Add(Kind::Hair, "a");
  // Add ignores a key that is already present, so "a" stays and the list does not grow.
  d.Add(Kind::Hair, "b");
  EXPECT_EQ(d.dicts.size(), 1u);
  EXPECT_EQ(d.GetValueByKey(Kind::Hair), "a");
  EXPECT_EQ(d.GetValueByKey(Kind::Hat), "");

  // The last argument decides whether an absent key is added. With false the call changes nothing.
  d.SetValueByKey(Kind::Hat, "h", false);
  EXPECT_FALSE(d.Contains(Kind::Hat));
  d.SetValueByKey(Kind::Hat, "h", true);
  // For a present key the value is overwritten in place, so Hair keeps index 0 and Hat stays at 1.
  d.SetValueByKey(Kind::Hair, "z", true);
  EXPECT_EQ(d.IndexOf(Kind::Hat), 1);
  EXPECT_EQ(d.IndexOf(Kind::Shoes), -1);
  EXPECT_EQ(d.GetValueByKey(Kind::Hair), "z");
  EXPECT_EQ(d.dicts.size(), 2u);
}

TEST(DictionaryLiteTest, RepeatedKeyInTheListFirstEntryWins) {
  using Dict = DictionaryLite<int, std::string>::Dict;
  DictionaryLite<int, std::string> d;
  d.Add(3, "three");
  // Pushing straight into the list goes around the check in Add, which is how a key can come to be
  // there twice. The keys are now 3, 5, 5.
  d.dicts.push_back(std::make_shared<Dict>(Dict{5, "first"}));
  d.dicts.push_back(std::make_shared<Dict>(Dict{5, "second"}));

  EXPECT_EQ(d.GetValueByKey(5), "first");
  EXPECT_EQ(d.IndexOf(5), 1);
  d.SetValueByKey(5, "set", false);
  EXPECT_EQ(d.dicts[1]->Value, "set");
  EXPECT_EQ(d.dicts[2]->Value, "second");
  // With the first 5 gone, the entry it was hiding answers.
  d.Remove(d.dicts[1]);
  EXPECT_EQ(d.GetValueByKey(5), "second");
}

TEST(DictionaryLiteTest, RemoveGoesByIdentityAndCopiesOwnTheirEntries) {
  DictionaryLite<int, int> d;
  d.Add(1, 10);
  d.Add(2, 20);
  using Dict = DictionaryLite<int, int>::Dict;
  d.Remove(std::make_shared<Dict>(Dict{1, 10}));  // equal, but not held
  EXPECT_EQ(d.dicts.size(), 2u);

  // Copying makes new entries rather than sharing the pointers; otherwise the write of 99 below
  // would show in the original.
  DictionaryLite<int, int> copy = d;
  copy.SetValueByKey(1, 99, false);
  copy.Remove(d.dicts[1]);  // the original's entry is not the copy's
  EXPECT_EQ(d.GetValueByKey(1), 10);
  EXPECT_EQ(copy.dicts.size(), 2u);

  const auto kept = d.dicts[0];
  d.Remove(d.dicts[1]);
  EXPECT_EQ(d.dicts.size(), 1u);
  // The same pointer as before: removing one entry does not rebuild the others.
  EXPECT_EQ(d.dicts[0], kept);
}

TEST(DictionaryLiteTest, PointerKeysCompareByIdentityAndNullMatchesNull) {
  // Equal values at two addresses. If keys were compared by what they point to, looking up &b
  // would find 10.
  const int a = 1, b = 1;
  DictionaryLite<const int*, int> d;
  d.Add(&a, 10);
  d.Add(nullptr, 20);
  EXPECT_EQ(d.GetValueByKey(&b), 0);
  EXPECT_EQ(d.GetValueByKey(&a), 10);
  EXPECT_EQ(d.GetValueByKey(nullptr), 20);
}

TEST(DictionaryLiteTest, StoresAsAListOfKeyValueRecords) {
  DictionaryLite<Kind, DictionaryLite<std::string, int>> d;
  DictionaryLite<std::string, int> inner;
  inner.Add("a", 1);
  d.Add(Kind::Shoes, inner);
  const std::string text = ej::Dump(d);
  EXPECT_EQ(text, R"({"dicts":[{"Key":1,"Value":{"dicts":[{"Key":"a","Value":1}]}}]})");

  DictionaryLite<Kind, DictionaryLite<std::string, int>> loaded;
  // A leftover entry that the load must replace, not add to.
  loaded.Add(Kind::Hat, {});
  Load(text.c_str(), loaded);
  EXPECT_EQ(ej::Dump(loaded), text);
}

// ---- SerializableDictionary

TEST(SerializableDictionaryTest, SameLengthDirectEditIsUnseenUntilRemove) {
  SerializableDictionary<int, int> d;
  d.Add(1, 10);
  d.Add(2, 20);
  d.Add(3, 30);
  // This lookup fills the cache. Without it, the first read after the direct edit would scan the
  // list and see 11 at once.
  ASSERT_EQ(d.GetValueByKey(1), 10);

  d.dicts[0]->Value = 11;
  EXPECT_EQ(d.GetValueByKey(1), 10);  // the clean cache answers the old value
  // Removing a different entry is enough to make the cache stale, so the next lookup scans the
  // list and picks up the earlier edit.
  d.Remove(d.dicts[2]);
  EXPECT_EQ(d.GetValueByKey(1), 11);
  EXPECT_FALSE(d.Contains(3));

  using Dict = SerializableDictionary<int, int>::Dict;
  // The list goes from two entries to three without any method of the dictionary being called.
  d.dicts.push_back(std::make_shared<Dict>(Dict{4, 40}));
  EXPECT_EQ(d.GetValueByKey(4), 40);  // a length change forces a refresh

  d.Clear();
  EXPECT_FALSE(d.Contains(1));
  d.Add(1, 5);
  EXPECT_EQ(d.GetValueByKey(1), 5);
}

TEST(SerializableDictionaryTest, RepeatedKeyFirstEntryWinsAndSetWritesIt) {
  SerializableDictionary<std::string, std::string> d;
  using Dict = SerializableDictionary<std::string, std::string>::Dict;
  // Assigned directly, since Add would refuse the second "k".
  d.dicts = {std::make_shared<Dict>(Dict{"k", "a"}), std::make_shared<Dict>(Dict{"k", "b"})};
  EXPECT_EQ(d.GetValueByKey("k"), "a");

  // The write must reach the first entry in the list and not just the cache, or the next scan
  // would bring "a" back.
  d.SetValueByKey("k", "c", false);
  d.Add("k", "ignored");
  EXPECT_EQ(d.dicts.size(), 2u);
  EXPECT_EQ(d.dicts[0]->Value, "c");
  EXPECT_EQ(d.dicts[1]->Value, "b");
  EXPECT_EQ(d.GetValueByKey("k"), "c");  // the list is re-scanned, and the first entry is "c"
}

TEST(SerializableDictionaryTest, StoresLikeDictionaryLiteAndLoadRefreshesTheCache) {
  SerializableDictionary<int, int> d;
  d.Add(1, 10);
  d.Add(2, 20);
  // Fills the cache with the old values before the load.
  ASSERT_EQ(d.GetValueByKey(1), 10);
  EXPECT_EQ(ej::Dump(d), R"({"dicts":[{"Key":1,"Value":10},{"Key":2,"Value":20}]})");

  // The loaded list also has two entries, so a check of the length alone would miss the change and
  // still answer 10. The load itself has to make the cache stale.
  Load(R"({"dicts":[{"Key":1,"Value":99},{"Key":2,"Value":98}]})", d);
  EXPECT_EQ(d.GetValueByKey(1), 99);
}

// ---- SerializedPairDictionary

class ErrorLogCapture {
 public:
  // Installs a log that collects messages and keeps the one it replaced. The log holds a pointer
  // to this object, so the object must stay where it is until the destructor puts the old log
  // back.
  ErrorLogCapture()
      : previous_(Kestal::Utilities::SetContainerErrorLog(
            [this](const std::string& m) { messages.push_back(m); })) {}
  ~ErrorLogCapture() { Kestal::Utilities::SetContainerErrorLog(previous_); }
  // Declared before previous_ so that it already exists when the constructor installs the log that
  // writes to it.
  std::vector<std::string> messages;

 private:
  Kestal::Utilities::ContainerErrorLog previous_;
};

using AdUnits = SerializedPairDictionary<std::string, int>;
using Map = std::unordered_map<std::string, int>;

TEST(SerializedPairDictionaryTest, StoredAndLoadedAgainHoldsTheSamePairs) {
  const Map pairs{{"banner", 1}, {"inter", 2}, {"reward", 3}};
  AdUnits d(pairs);
  // Compares as the plain map, so only the pairs count and not the stored lists.
  EXPECT_EQ(static_cast<const Map&>(d), pairs);

  const Json stored = ej::ToJson(d);
  ASSERT_EQ(stored["keys"].size(), 3u);
  ASSERT_EQ(stored["values"].size(), 3u);
  // An unordered map has no fixed order, so each key is matched with the value at its own index
  // and no exact text is expected.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pairs.at(stored["keys"][i]), stored["values"][i]);

  AdUnits loaded(Map{{"stale", 9}});
  ej::Populate(stored, loaded, {"ads.json"});
  EXPECT_EQ(static_cast<const Map&>(loaded), pairs);

  // Takes the pairs into the lists. The clear and the "extra" key then touch only the map, and
  // rebuilding it from the lists brings back the three original pairs.
  d.OnBeforeSerialize();
  d.clear();
  d["extra"] = 4;
  d.OnAfterDeserialize();
  EXPECT_EQ(static_cast<const Map&>(d), pairs);
}

TEST(SerializedPairDictionaryTest, MismatchedListsLogAndFormOnlyWholePairs) {
  struct Case {
    const char* json;
    Map pairs;
    const char* log;
  };
  // When the lists differ in length, the shorter one sets the number of pairs: three keys and two
  // values give "a" and "b". The last case has no "values" member at all, which yields no pairs
  // but also no message.
  const Case cases[] = {
      {R"({"keys":["a","b","c"],"values":[1,2]})",
       {{"a", 1}, {"b", 2}},
       "Tried to deserialize a SerializableDictionary, but the amount of keys (3) does not match "
       "the number of values (2) which indicates that something went wrong"},
      {R"({"keys":["a"],"values":[1,2]})",
       {{"a", 1}},
       "Tried to deserialize a SerializableDictionary, but the amount of keys (1) does not match "
       "the number of values (2) which indicates that something went wrong"},
      {R"({"keys":["a","b"],"values":[1,2]})", {{"a", 1}, {"b", 2}}, nullptr},
      {R"({"keys":["a","b"]})", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ErrorLogCapture log;
    // Every case starts with a stale pair, which must be gone even when the lists do not match.
    AdUnits d(Map{{"old", 0}});
    Load(c.json, d);
    EXPECT_EQ(static_cast<const Map&>(d), c.pairs);
    EXPECT_EQ(log.messages, c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
  }
}

TEST(SerializedPairDictionaryTest, RepeatedStoredKeyFailsTheLoad) {
  AdUnits d;
  // Here a repeated key is an error, whereas the entry lists above let the first one win.
  EXPECT_THROW(Load(R"({"keys":["a","a"],"values":[1,2]})", d), std::invalid_argument);
}

TEST(SerializedPairDictionaryTest, ErrorLogWritesToStderrByDefault) {
  testing::internal::CaptureStderr();
  AdUnits d;
  // An empty "values" list is a mismatch of 1 against 0 and is logged, unlike a list left out
  // altogether.
  Load(R"({"keys":["a"],"values":[]})", d);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("amount of keys (1)"), std::string::npos);
}

// ---- ScriptableDictionary

struct Pose {
  float weight = 0;
  int bone = 0;
  bool operator==(const Pose&) const = default;
  // A stored record may leave a field out, as the load cases below do with weight; the field then
  // keeps its default.
  static auto Fields() { return std::tuple{JSON_FIELD(Pose, weight), JSON_FIELD(Pose, bone)}; }
};

struct PosePreset : ScriptableDictionary<std::string, Pose> {};

// Returns the kind of exception and its message, or an empty string if nothing was thrown. The two
// specific types derive from std::logic_error and must be caught before it, or both would be
// reported as "logic_error". Exceptions of other types pass through.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::invalid_argument& e) {
    return std::string("invalid_argument: ") + e.what();
  } catch (const std::out_of_range& e) {
    return std::string("out_of_range: ") + e.what();
  } catch (const std::logic_error& e) {
    return std::string("logic_error: ") + e.what();
  }
  return "";
}

TEST(ScriptableDictionaryTest, LookupsAndErrorsLeaveTheListsUnchanged) {
  PosePreset d;
  d.Add("arm", {0.5f, 1});
  d.Add({"leg", {1, 2}});
  EXPECT_EQ(d.Count(), 2u);
  EXPECT_EQ(d["leg"], (Pose{1, 2}));
  // The subscript gives a reference into the value list, so the change shows in Values() at the
  // same index.
  d["leg"].bone = 7;
  EXPECT_EQ(d.Values()[1].bone, 7);

  // Starts with values that are not the default, so the check can tell that a miss resets the
  // output.
  Pose out{9, 9};
  EXPECT_FALSE(d.TryGetValue("neck", out));
  EXPECT_EQ(out, Pose{});
  EXPECT_TRUE(d.TryGetValue("arm", out));
  EXPECT_EQ(out, (Pose{0.5f, 1}));

  EXPECT_EQ(ErrorOf([&] { d.Add("arm", {}); }),
            "invalid_argument: Key already exist in this dictionary");
  // The const and the non-const subscript both throw for an absent key. Unlike std::map, even an
  // assignment through the subscript adds nothing.
  EXPECT_EQ(ErrorOf([&] { (void)std::as_const(d)["neck"]; }).rfind("out_of_range", 0), 0u);
  EXPECT_EQ(ErrorOf([&] { d["neck"] = Pose{}; }).rfind("out_of_range", 0), 0u);
  // None of the refused calls left a key or a value behind.
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"arm", "leg"}));
  EXPECT_EQ(d.Values().size(), 2u);
}

TEST(ScriptableDictionaryTest, OnlyPointerLikeAndOptionalKeysCanBeNull) {
  ScriptableDictionary<const int*, int> byPointer;
  EXPECT_EQ(ErrorOf([&] { byPointer.Add(nullptr, 1); }),
            "invalid_argument: Cannot add null key. (parameter: key)");
  ScriptableDictionary<std::optional<int>, int> byOptional;
  EXPECT_EQ(ErrorOf([&] { byOptional.Add(std::nullopt, 1); }).rfind("invalid_argument", 0), 0u);
  EXPECT_EQ(byPointer.Count() + byOptional.Count(), 0u);

  ScriptableDictionary<int, int> byInt;
  // Zero is an ordinary key for a type that has no null.
  byInt.Add(0, 1);
  EXPECT_TRUE(byInt.ContainsKey(0));
}

TEST(ScriptableDictionaryTest, RemoveAndContainsOfKeysAndPairs) {
  ScriptableDictionary<int, std::string> d;
  d.Add(1, "a");
  d.Add(2, "b");
  d.Add(3, "c");
  EXPECT_FALSE(d.Remove(9));
  EXPECT_TRUE(d.Contains({2, "b"}));
  EXPECT_FALSE(d.Contains({2, "x"}));
  // An absent key must not match merely because the value asked for equals the default.
  EXPECT_FALSE(d.Contains({9, ""}));

  // Contains compares the value as well, but Remove with a pair goes by the key. The next call
  // fails because key 2 is already gone.
  EXPECT_TRUE(d.Remove({2, "not compared"}));
  EXPECT_FALSE(d.Remove({2, "b"}));
  EXPECT_TRUE(d.Remove(1));
  EXPECT_EQ(d.Keys(), std::vector<int>{3});
  EXPECT_EQ(d.Values(), std::vector<std::string>{"c"});

  d.Values().clear();  // a key left without a value reads as absent
  EXPECT_FALSE(d.Contains({3, ""}));
  // Removing by pair needs a value at the key's index, and there is none now. Removing by key,
  // below, still works.
  EXPECT_FALSE(d.Remove({3, ""}));
  EXPECT_EQ(ErrorOf([&] { (void)d[3]; }).rfind("out_of_range", 0), 0u);
  EXPECT_TRUE(d.Remove(3));
  EXPECT_EQ(d.Count(), 0u);
}

TEST(ScriptableDictionaryTest, CopyToChecksArrayIndexAndRoom) {
  ScriptableDictionary<int, std::string> d;
  d.Add(1, "a");
  d.Add(2, "b");
  using Pair = std::pair<int, std::string>;
  struct Case {
    bool null;
    std::size_t length;
    int start;
    const char* error;  // prefix of ErrorOf, "" for success
  };
  // The dictionary holds two pairs. Starting at 2 in an array of 3 leaves one place, which is too
  // few; in an array of 4 they fit exactly.
  const Case cases[] = {
      {true, 4, 0, "invalid_argument"},
      {false, 4, -1, "out_of_range"},
      {false, 4, 5, "out_of_range"},
      {false, 3, 2, "invalid_argument: Cannot perform operation because startIndex is too small."},
      {false, 4, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " from " << c.start);
    std::vector<Pair> array(c.length, Pair{0, "-"});
    const std::string error =
        ErrorOf([&] { d.CopyTo(c.null ? nullptr : array.data(), c.length, c.start); });
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    // Every string starts with the empty prefix, so the check above proves nothing for the success
    // case, which needs its own.
    if (*c.error == '\0') {
      EXPECT_TRUE(error.empty());
      EXPECT_EQ(array, (std::vector<Pair>{{0, "-"}, {0, "-"}, {1, "a"}, {2, "b"}}));
    } else {
      // A refused copy must write nothing, so the checks have to come before the first pair is
      // stored.
      EXPECT_EQ(array, std::vector<Pair>(c.length, Pair{0, "-"}));
    }
  }
  ScriptableDictionary<int, std::string> empty;
  std::vector<Pair> none(2);
  // A start equal to the length is accepted when there is nothing to copy.
  EXPECT_EQ(ErrorOf([&] { empty.CopyTo(none.data(), 2, 2); }), "");
}

TEST(ScriptableDictionaryTest, EnumerationWalksASnapshot) {
  ScriptableDictionary<int, int> d;
  d.Add(1, 10);
  d.Add(2, 20);
  std::vector<std::pair<int, int>> seen;
  // The first pass removes key 2 and adds 11, yet the second pass still gets 2 with its value 20
  // and adds 12. Walking the live lists would have skipped 2 and gone on to the added keys.
  for (const auto& [key, value] : d) {
    seen.emplace_back(key, value);
    d.Remove(2);
    if (!d.ContainsKey(key + 10)) d.Add(key + 10, 0);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
  EXPECT_EQ(d.Keys(), (std::vector<int>{1, 11, 12}));
}

TEST(ScriptableDictionaryTest, ListsAreLiveThroughEveryViewButTheGeneralOneHasNone) {
  ScriptableDictionary<int, bool> d;
  // Key and value belong together by index, so pushing one onto each list makes a working entry.
  d.Keys().push_back(4);
  d.Values().push_back(true);
  EXPECT_TRUE(d[4]);

  ScriptableDictionaries::IReadOnlyDictionary<int, bool>& readOnly = d;
  // The read-only view gives the lists themselves, not copies, so the addresses match.
  EXPECT_EQ(&readOnly.KeySequence(), &d.Keys());
  EXPECT_EQ(&readOnly.ValueSequence(), &d.Values());

  ScriptableDictionaries::IDictionary<int, bool>& general = d;
  general.Add(5, false);
  // std::vector<bool> hands out proxies rather than bool references, so the write is checked by
  // reading the list back.
  general[5] = true;
  EXPECT_EQ(d.Values(), (std::vector<bool>{true, true}));
  EXPECT_FALSE(general.IsReadOnly());
  // The general view has no key or value collection to give, and asking for one throws.
  EXPECT_EQ(ErrorOf([&] { general.KeyCollection(); }).rfind("logic_error", 0), 0u);
  EXPECT_EQ(ErrorOf([&] { general.ValueCollection(); }).rfind("logic_error", 0), 0u);
}

TEST(ScriptableDictionaryTest, LoadPadsOrCutsValuesToTheKeys) {
  struct Case {
    const char* json;
    std::vector<std::string> keys;
    std::vector<int> bones;
  };
  // The number of keys decides. Five values for three keys lose the last two, and three values for
  // five keys gain two default poses. A null or absent value list counts as empty, and without
  // keys the values are dropped.
  const Case cases[] = {
      {R"({"keys":["a","b","c"],"values":[{"bone":1},{"bone":2},{"bone":3},{"bone":4},{"bone":5}]})",
       {"a", "b", "c"},
       {1, 2, 3}},
      {R"({"keys":["a","b","c","d","e"],"values":[{"bone":1},{"bone":2},{"bone":3}]})",
       {"a", "b", "c", "d", "e"},
       {1, 2, 3, 0, 0}},
      {R"({"keys":["a","b"]})", {"a", "b"}, {0, 0}},
      {R"({"keys":["a"],"values":null})", {"a"}, {0}},
      {R"({"values":[{"bone":1}]})", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    PosePreset d;
    // Must not survive any of the loads, including the one whose JSON has no "keys".
    d.Add("old", {1, 1});
    Load(c.json, d);
    EXPECT_EQ(d.Keys(), c.keys);
    std::vector<int> bones;
    for (const Pose& p : d.Values()) bones.push_back(p.bone);
    EXPECT_EQ(bones, c.bones);
    if (!c.keys.empty()) {
      // Looks up by the last key, which is the one that depends on padding when values run short.
      EXPECT_EQ(d[c.keys.back()], (Pose{0, c.bones.back()}));
    }
  }
}

// A record holding containers: each one's load step runs when the record is populated.
struct ContentTables {
  SerializedPairDictionary<std::string, std::string> units;
  ScriptableDictionary<Kind, int> prices;
  DictionaryLite<int, std::vector<int>> bones;
  // Each container is listed like a plain field and is read and written through its own JSON form.
  static auto Fields() {
    return std::tuple{JSON_FIELD(ContentTables, units), JSON_FIELD(ContentTables, prices),
                      JSON_FIELD(ContentTables, bones)};
  }
};

TEST(ContainerStorageTest, ContainersInsideARecordSaveAndLoad) {
  ContentTables saved;
  saved.units["banner"] = "id-1";
  saved.prices.Add(Kind::Hat, 500);
  saved.bones.Add(2, {4, 5});
  const std::string text = ej::Dump(saved);
  EXPECT_EQ(
      text,
      R"({"units":{"keys":["banner"],"values":["id-1"]},"prices":{"keys":[2],"values":[500]},)"
      R"("bones":{"dicts":[{"Key":2,"Value":[4,5]}]}})");

  ContentTables loaded;
  ej::Populate(ej::ParseText(text, {"tables.json"}), loaded, {"tables.json"});
  EXPECT_EQ(loaded.units.at("banner"), "id-1");
  EXPECT_EQ(loaded.prices[Kind::Hat], 500);
  EXPECT_EQ(loaded.bones.GetValueByKey(2), (std::vector<int>{4, 5}));

  try {
    // The text "x" cannot become an int. The error's path leads from the record's field through
    // the container's list to the index, without the file name.
    Load(R"({"prices":{"keys":[2],"values":["x"]}})", loaded);
    ADD_FAILURE() << "no error";
  } catch (const ej::Error& e) {
    EXPECT_EQ(e.Path(), "prices.values[0]");
  }
  EXPECT_EQ(loaded.prices[Kind::Hat], 500);  // a failed load leaves the container as it was
}

}  // namespace
