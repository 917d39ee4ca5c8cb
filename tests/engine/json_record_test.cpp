/*
 * Pushes small records through engine::json in both directions and checks the text, the values and
 * the errors that come out. Record types list their members in a static Fields() tuple, while
 * paint::Colour goes through a pair of free functions. Dump and ToJson read a record out, Populate
 * and ParseCopy read one in, and a failed load throws ej::Error with a source, a path and a
 * reason. Default member values matter as much as the fields, since a missing member or a rebuilt
 * element shows them.
 */
#include "engine/core/json_record.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace paint {

// A user type stored through the ADL hooks, as "#RRGGBB".
struct Colour {
  // 255, 128, 0 is FF, 80, 00 in hex, so an untouched Colour saves as "#FF8000", the text the
  // declaration-order test expects.
  int r = 255, g = 128, b = 0;
  bool operator==(const Colour&) const = default;
};

// Found by argument-dependent lookup, so it has to stay in Colour's own namespace. Two zero-padded
// digits per channel keep the length at seven: 1, 2, 254 gives "#0102FE". A channel of 256 would
// print three digits and break the length the reader below requires.
void StrutToJson(engine::json::Json& j, const Colour& c) {
  j = fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

// Channels are gathered in a local array and reach c only after every check, so a bad text leaves
// the old colour whole. This counts on ctx.Expected not returning.
void StrutFromJson(const engine::json::Json& j, Colour& c, const engine::json::Context& ctx) {
  // Null stands for "not a string". Calling get_ref on another kind would throw the JSON library's
  // own error, without the file and key path that ctx adds.
  const std::string* text = j.is_string() ? &j.get_ref<const std::string&>() : nullptr;
  int parts[3] = {};
  bool ok = text != nullptr && text->size() == 7 && (*text)[0] == '#';
  // The pairs start at offsets 1, 3 and 5. Testing ok first keeps the loop from touching a null or
  // short text, and ends it at the first bad pair.
  for (std::size_t i = 0; ok && i < 3; ++i) {
    const char* first = text->data() + 1 + 2 * i;
    // from_chars stops at the first character that is not a hex digit, so "1G" ends one short of
    // first + 2 and is rejected although it did parse a 1.
    ok = std::from_chars(first, first + 2, parts[i], 16).ptr == first + 2;
  }
  if (!ok) ctx.Expected("a colour like \"#RRGGBB\"", j);
  c = {parts[0], parts[1], parts[2]};
}

}  // namespace paint

namespace {

namespace ej = engine::json;
using ej::Json;

// The gap before B shows that an enum is saved as its value: B is written as 7, not as its
// position 1.
enum class Kind { A, B = 7 };
// The underlying type sets the accepted range, not the list of enumerators: the integer test
// stores 255 here and sees 300 refused.
enum class Small : std::uint8_t { Zero };

// The defaults 1 and 2 differ from each other and from zero, so a result shows where each half
// came from: {"a":7} read into a fresh Nested gives {7, 2}.
struct Nested {
  int a = 1;
  int b = 2;
  bool operator==(const Nested&) const = default;
  static auto Fields() { return std::tuple{JSON_FIELD(Nested, a), JSON_FIELD(Nested, b)}; }
};

// A new member must be added to Fields(), to SameValues and to the values set in the round-trip
// test. If it is left out of the comparison, its loss goes unnoticed.
struct AllKinds {
  bool flag = false;
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  int plain = 0;
  float f = 0;
  double d = 0;
  std::string text;
  Kind kind = Kind::A;
  std::vector<int> ints;
  std::vector<bool> bits;
  std::vector<Nested> records;
  std::optional<int> someInt;
  // Starts filled, so the load has to clear it when the file holds null. Had it started empty, a
  // null that was skipped would still pass. noShared below works the same way.
  std::optional<std::string> noText = "set";
  std::map<std::string, int> ordered;
  std::unordered_map<std::string, Nested> hashed;
  glm::vec2 v2{0};
  glm::vec3 v3{0};
  glm::vec4 v4{0};
  glm::ivec2 iv2{0};
  // This glm constructor takes w first, so 1, 0, 0, 0 is the identity rotation. The saved array
  // puts w last, as [0.0,0.0,0.0,1.0].
  glm::quat q{1, 0, 0, 0};
  Nested nested;
  paint::Colour tint;
  std::vector<paint::Colour> palette;
  std::optional<paint::Colour> maybeTint;
  std::shared_ptr<Nested> shared;
  std::shared_ptr<Nested> noShared = std::make_shared<Nested>();

  bool SameValues(const AllKinds& o) const {  // shared_ptr members compare by pointee
    // The tuple holds references into k, so no vector or map is copied for the comparison.
    auto tie = [](const AllKinds& k) {
      return std::tie(k.flag, k.i8, k.u8, k.i64, k.u64, k.plain, k.f, k.d, k.text, k.kind, k.ints,
                      k.bits, k.records, k.someInt, k.noText, k.ordered, k.hashed, k.v2, k.v3, k.v4,
                      k.iv2, k.q, k.nested, k.tint, k.palette, k.maybeTint);
    };
    // Wrapping in an optional makes two nulls equal and a null differ from any value, without
    // dereferencing an empty pointer.
    const auto pointee = [](const std::shared_ptr<Nested>& p) {
      return p ? std::optional(*p) : std::nullopt;
    };
    return tie(*this) == tie(o) && pointee(shared) == pointee(o.shared) &&
           pointee(noShared) == pointee(o.noShared);
  }

  static auto Fields() {
    return std::tuple{JSON_FIELD(AllKinds, flag),    JSON_FIELD(AllKinds, i8),
                      JSON_FIELD(AllKinds, u8),      JSON_FIELD(AllKinds, i64),
                      JSON_FIELD(AllKinds, u64),     JSON_FIELD(AllKinds, plain),
                      JSON_FIELD(AllKinds, f),       JSON_FIELD(AllKinds, d),
                      JSON_FIELD(AllKinds, text),    JSON_FIELD(AllKinds, kind),
                      JSON_FIELD(AllKinds, ints),    JSON_FIELD(AllKinds, bits),
                      JSON_FIELD(AllKinds, records), JSON_FIELD(AllKinds, someInt),
                      JSON_FIELD(AllKinds, noText),  JSON_FIELD(AllKinds, ordered),
                      JSON_FIELD(AllKinds, hashed),  JSON_FIELD(AllKinds, v2),
                      JSON_FIELD(AllKinds, v3),      JSON_FIELD(AllKinds, v4),
                      JSON_FIELD(AllKinds, iv2),     JSON_FIELD(AllKinds, q),
                      JSON_FIELD(AllKinds, nested),  JSON_FIELD(AllKinds, tint),
                      JSON_FIELD(AllKinds, palette), JSON_FIELD(AllKinds, maybeTint),
                      JSON_FIELD(AllKinds, shared),  JSON_FIELD(AllKinds, noShared)};
  }
};

// Every member is set to something other than its default before saving, so one that is dropped on
// the way out or in stays at its default in the loaded record and fails the comparison.
TEST(JsonRecordTest, EveryKindSurvivesASaveAndLoad) {
  AllKinds saved;
  saved.flag = true;
  saved.i8 = -128;
  saved.u8 = 255;
  // Neither this pair of 64-bit limits nor their neighbours can all be told apart in a double, so
  // integers must keep their full digits in the text.
  saved.i64 = std::numeric_limits<std::int64_t>::min();
  saved.u64 = std::numeric_limits<std::uint64_t>::max();
  saved.plain = -7;
  // Neither 0.1f nor 1/3 is exact in decimal and the comparison is plain ==, so enough digits must
  // be written to read back the same bits.
  saved.f = 0.1f;
  saved.d = 1.0 / 3.0;
  // Two UTF-8 bytes, quotes and a newline: the last two must be escaped when written. The hex
  // escape ends at the l only because l is not a hex digit.
  saved.text = "h\xC3\xA9llo \"quoted\"\n";
  saved.kind = Kind::B;
  saved.ints = {3, 1, 2};
  saved.bits = {true, false, true};
  saved.records = {{5, 6}, {7, 8}};
  // A held zero must not be mistaken for an empty optional.
  saved.someInt = 0;
  saved.noText.reset();
  saved.ordered = {{"z", 1}, {"a", 2}};
  saved.hashed = {{"x", {9, 9}}, {"y", {0, 0}}};
  saved.v2 = {1.5f, -2};
  saved.v3 = {1, 2, 3};
  saved.v4 = {4, 5, 6, 7};
  saved.iv2 = {-3, 4};
  saved.q = glm::quat(0.5f, 0.1f, 0.2f, 0.3f);
  saved.nested = {11, 12};
  saved.tint = {1, 2, 254};
  saved.palette = {{0, 0, 0}, {16, 32, 48}};
  saved.maybeTint = paint::Colour{9, 8, 7};
  saved.shared = std::make_shared<Nested>(Nested{21, 22});
  saved.noShared.reset();

  const std::string text = ej::Dump(saved);
  AllKinds loaded;
  ej::Populate(ej::ParseText(text, {"all.json"}), loaded, {"all.json"});

  EXPECT_TRUE(loaded.SameValues(saved)) << text;
}

struct Settings {
  int countdown = 45;
  bool breakTime = false;
  std::string adId;
  std::vector<int> ids;
  Kind kind = Kind::B;
  Nested nested;
  glm::quat rotation{1, 0, 0, 0};
  paint::Colour tint;
  std::optional<int> maybe;
  // JSON_FIELD uses the member's name as the key. adId spells its field out because it is stored
  // under another key, "AdId".
  static auto Fields() {
    return std::tuple{JSON_FIELD(Settings, countdown),    JSON_FIELD(Settings, breakTime),
                      ej::Field{"AdId", &Settings::adId}, JSON_FIELD(Settings, ids),
                      JSON_FIELD(Settings, kind),         JSON_FIELD(Settings, nested),
                      JSON_FIELD(Settings, rotation),     JSON_FIELD(Settings, tint),
                      JSON_FIELD(Settings, maybe)};
  }
};

// Compares the whole text, so it pins the order of Fields(), the enum as a number, the empty
// optional as null and the decimal point on whole floats. Reordering Fields() changes saved files
// and fails here.
TEST(JsonRecordTest, SavedTextFollowsDeclarationOrderAndKeys) {
  EXPECT_EQ(
      ej::Dump(Settings{}),
      R"({"countdown":45,"breakTime":false,"AdId":"","ids":[],"kind":7,"nested":{"a":1,"b":2},)"
      R"("rotation":[0.0,0.0,0.0,1.0],"tint":"#FF8000","maybe":null})");
}

// No mode is passed, so this also pins the default: what the file omits keeps the value set
// beforehand, at the top level and inside nested.
TEST(JsonRecordTest, MissingMembersKeepValuesAndUnknownMembersAreIgnored) {
  Settings s;
  s.adId = "unit-1";
  s.ids = {4, 5};
  s.nested = {30, 40};
  ej::Populate(
      ej::ParseText(R"({"countdown":120,"stray":[1],"nested":{"b":9,"zz":{}},"AdId":"x2"})",
                    {"GameSettings.json"}),
      s, {"GameSettings.json"});
  EXPECT_EQ(s.countdown, 120);
  EXPECT_EQ(s.adId, "x2");
  EXPECT_EQ(s.ids, (std::vector<int>{4, 5}));
  // a was 30 and is not in the file; b was 40 and becomes 9.
  EXPECT_EQ(s.nested, (Nested{30, 9}));
  EXPECT_EQ(s.kind, Kind::B);
}

// Each member starts with values unlike Nested's defaults, so a kept value and a rebuilt one
// cannot be confused.
struct Outer {
  int top = 1;
  Nested nested{10, 20};
  std::vector<Nested> list{{1, 2}, {3, 4}};
  std::optional<Nested> opt = Nested{5, 6};
  std::map<std::string, Nested> byName{{"keep", {50, 60}}, {"edit", {70, 80}}};
  std::shared_ptr<Nested> shared = std::make_shared<Nested>(Nested{90, 91});
  static auto Fields() {
    return std::tuple{JSON_FIELD(Outer, top), JSON_FIELD(Outer, nested), JSON_FIELD(Outer, list),
                      JSON_FIELD(Outer, opt), JSON_FIELD(Outer, byName), JSON_FIELD(Outer, shared)};
  }
};

// Merge lays the file over what the record holds; Replace starts each nested record from its
// type's defaults. For byName's "edit", {70, 80} with a set to -9 becomes {-9, 80} under Merge and
// {-9, 2} under Replace, which also drops the unlisted "keep". A top-level member missing from the
// file stays in both modes.
TEST(JsonRecordTest, MergeKeepsNestedFieldsReplaceRebuildsThem) {
  const Json j = Json::parse(
      R"({"nested":{"a":-1},"list":[{"a":7}],"opt":{"b":-8},"byName":{"edit":{"a":-9},"new":{"b":-3}},)"
      R"("shared":{"a":-4}})");
  struct Case {
    ej::Mode mode;
    Nested nested, opt;
    std::map<std::string, Nested> byName;
  };
  const Case cases[] = {
      {ej::Mode::Merge,
       {-1, 20},
       {5, -8},
       {{"keep", {50, 60}}, {"edit", {-9, 80}}, {"new", {1, -3}}}},
      {ej::Mode::Replace, {-1, 2}, {1, -8}, {{"edit", {-9, 2}}, {"new", {1, -3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode == ej::Mode::Merge ? "merge" : "replace");
    Outer o;
    // A second owner keeps the old pointee alive, so the test can tell a newly made object from
    // one changed in place.
    const auto oldShared = o.shared;
    ej::Populate(j, o, {"outer.json"}, c.mode);
    EXPECT_EQ(o.top, 1);
    EXPECT_EQ(o.nested, c.nested);
    EXPECT_EQ(o.list,
              (std::vector<Nested>{{7, 2}}));  // elements start from defaults, never old ones
    EXPECT_EQ(o.opt, c.opt);
    EXPECT_EQ(o.byName, c.byName);
    // b is 2, the default, and not the old 91: the pointee is built afresh in both modes.
    EXPECT_EQ(*o.shared, (Nested{-4, 2}));
    EXPECT_EQ(*oldShared, (Nested{90, 91}));  // a shared pointee is never written through
  }
}

struct Item {
  int price = 0;
  static auto Fields() { return std::tuple{JSON_FIELD(Item, price)}; }
};

struct Catalogue {
  std::vector<Item> items;
  std::map<std::string, int> prices;
  std::optional<int> limit;
  glm::vec3 pos{0};
  bool on = false;
  std::string name;
  float scale = 1;
  paint::Colour tint;
  Nested nested;
  std::int32_t count = 0;
  std::uint8_t small = 0;
  static auto Fields() {
    return std::tuple{
        JSON_FIELD(Catalogue, items), JSON_FIELD(Catalogue, prices), JSON_FIELD(Catalogue, limit),
        JSON_FIELD(Catalogue, pos),   JSON_FIELD(Catalogue, on),     JSON_FIELD(Catalogue, name),
        JSON_FIELD(Catalogue, scale), JSON_FIELD(Catalogue, tint),   JSON_FIELD(Catalogue, nested),
        JSON_FIELD(Catalogue, count), JSON_FIELD(Catalogue, small)};
  }
};

// Each row pairs a faulty text with the path and reason it must give. Paths join keys with dots
// and put array positions in brackets, counted from 0; a fault in the root has an empty path. A
// wrong number of elements is blamed on the array, a wrong element on its index.
TEST(JsonRecordTest, WrongTypesNameFileKeyPathAndReason) {
  struct Case {
    const char* json;
    const char* path;
    const char* reason;
  };
  // Arrays and objects are named by kind, other values are quoted. A range appears only when the
  // number is whole but too large or small, so 3.5 gets none. Long text is cut: 36 of the 40
  // digits remain before the dots.
  const Case cases[] = {
      {R"({"items":[{},{},{},{"price":"abc"}]})", "items[3].price",
       R"(expected a whole number, got "abc")"},
      {R"({"items":{"price":1}})", "items", "expected an array, got an object"},
      {R"({"items":[[]]})", "items[0]", "expected an object, got an array"},
      {R"({"prices":{"gold":true}})", "prices.gold", "expected a whole number, got true"},
      {R"({"limit":"x"})", "limit", R"(expected a whole number, got "x")"},
      {R"({"pos":[1,2]})", "pos", "expected an array of 3 numbers, got an array"},
      {R"({"pos":[1,"y",3]})", "pos[1]", R"(expected a number, got "y")"},
      {R"({"on":1})", "on", "expected true or false, got 1"},
      {R"({"name":5})", "name", "expected a string, got 5"},
      {R"({"name":null})", "name", "expected a string, got null"},
      {R"({"scale":"big"})", "scale", R"(expected a number, got "big")"},
      {R"({"scale":1e300})", "scale",
       "expected a number from -3.4028235e+38 to 3.4028235e+38, got 1e+300"},
      {R"({"tint":"orange"})", "tint", R"(expected a colour like "#RRGGBB", got "orange")"},
      {R"({"nested":[1]})", "nested", "expected an object, got an array"},
      {R"({"count":3000000000})", "count",
       "expected a whole number from -2147483648 to 2147483647, got 3000000000"},
      {R"({"count":3.5})", "count", "expected a whole number, got 3.5"},
      {R"({"count":"0123456789012345678901234567890123456789"})", "count",
       R"(expected a whole number, got "012345678901234567890123456789012345...)"},
      {R"({"small":-1})", "small", "expected a whole number from 0 to 255, got -1"},
      {R"([1])", "", "expected an object, got an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Catalogue target;
    try {
      ej::Populate(Json::parse(c.json), target, {"items.json"});
      // Reached only when Populate returns. Without it, a row that wrongly loads would pass in
      // silence.
      ADD_FAILURE() << "no error";
    } catch (const ej::Error& e) {
      EXPECT_EQ(e.Source(), "items.json");
      EXPECT_EQ(e.Path(), c.path);
      EXPECT_EQ(e.Reason(), c.reason);
      // An empty path also drops its colon, so the root fault reads "items.json: expected an
      // object, got an array".
      const std::string where = *c.path ? std::string(c.path) + ": " : "";
      EXPECT_EQ(e.what(), "items.json: " + where + c.reason);
    }
  }
}

struct Ints {
  std::int32_t i32 = 0;
  std::uint8_t u8 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  Small small = Small::Zero;
  static auto Fields() {
    return std::tuple{JSON_FIELD(Ints, i32), JSON_FIELD(Ints, u8), JSON_FIELD(Ints, i64),
                      JSON_FIELD(Ints, u64), JSON_FIELD(Ints, small)};
  }
};

// What counts is the value, not how it is spelled: 3.0 is stored as 3 and -0.0 as 0 even in an
// unsigned field, while 1e10 is whole but too big for 32 bits.
TEST(JsonRecordTest, IntegersMustBeWholeAndWithinTheFieldsRange) {
  struct Case {
    const char* json;
    const char* stored;  // the member as saved again, or nullptr for a load error
  };
  // 1.8446744073709552e19 is 2^64, one past the unsigned limit. That limit itself rounds to 2^64
  // as a double, so a range check made in doubles with <= would let it in.
  const Case cases[] = {
      {R"({"i32":2147483647})", "2147483647"},
      {R"({"i32":-2147483648})", "-2147483648"},
      {R"({"i32":3.0})", "3"},
      {R"({"i32":2147483648})", nullptr},
      {R"({"i32":-2147483649})", nullptr},
      {R"({"i32":1e10})", nullptr},
      {R"({"u8":-0.0})", "0"},
      {R"({"u8":256})", nullptr},
      {R"({"i64":-9223372036854775808})", "-9223372036854775808"},
      {R"({"i64":9223372036854775808})", nullptr},
      {R"({"i64":9.3e18})", nullptr},
      {R"({"u64":18446744073709551615})", "18446744073709551615"},
      {R"({"u64":-1})", nullptr},
      {R"({"u64":1.8446744073709552e19})", nullptr},
      {R"({"small":255})", "255"},
      {R"({"small":300})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const Json in = Json::parse(c.json);
    // Each text has exactly one member, whose key serves both as the expected error path and to
    // look up the stored value.
    const std::string member = in.begin().key();
    Ints target;
    if (c.stored == nullptr) {
      try {
        ej::Populate(in, target, {"ints.json"});
        ADD_FAILURE() << "no error";
      } catch (const ej::Error& e) {
        EXPECT_EQ(e.Path(), member);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(e.Reason().rfind("expected a whole number", 0), 0u) << e.Reason();
      }
      // A refused number leaves the field at its default 0, neither wrapped nor clamped.
      EXPECT_EQ(ej::ToJson(target)[member], 0);
    } else {
      ej::Populate(in, target, {"ints.json"});
      // Comparing text shows all the digits, and shows that 3.0 comes back as the integer 3.
      EXPECT_EQ(ej::ToJson(target)[member].dump(), c.stored);
    }
  }
}

// For a syntax error the path holds a line and column in place of keys. Both count from 1: in
// {"a":1,} the stray brace is the eighth character, and text that breaks off is reported one past
// its last character.
TEST(JsonRecordTest, BadTextNamesFileAndPosition) {
  struct Case {
    const char* text;
    const char* path;
  };
  const Case cases[] = {
      {"", "line 1, column 1"}, {"{\"a\":1,}", "line 1, column 8"}, {"[1,\n2", "line 2, column 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      (void)ej::ParseText(c.text, {"GameSettings.json"});
      ADD_FAILURE() << "no error";
    } catch (const ej::Error& e) {
      EXPECT_EQ(e.Path(), c.path);
      EXPECT_NE(e.Reason().find("syntax error"), std::string::npos) << e.Reason();
      EXPECT_EQ(std::string(e.what()).rfind(std::string("GameSettings.json: ") + c.path + ": ", 0),
                0u);
    }
  }
  // b stays ahead of a, so parsing keeps the file's order and does not sort the keys.
  EXPECT_EQ(ej::ParseText(R"({"b":1,"a":2})", {}).dump(), R"({"b":1,"a":2})");
}

TEST(JsonRecordTest, FailedLoadKeepsFaultyValuesWholeAndParseCopyKeepsTheBase) {
  Catalogue base;
  base.items = {{100}};
  base.pos = {7, 8, 9};

  // Fields are read in Fields() order: items is written, pos fails and stays whole, count is not
  // reached.
  const Json badPos = Json::parse(R"({"count":5,"pos":[1,2,"z"],"items":[{"price":1}]})");
  Catalogue direct = base;
  EXPECT_THROW(ej::Populate(badPos, direct, {"c.json"}), ej::Error);
  EXPECT_EQ(direct.items[0].price, 1);
  // 1 and 2 were readable, yet none of pos changed: the vector is written only once all its
  // numbers are read.
  EXPECT_EQ(direct.pos, glm::vec3(7, 8, 9));
  EXPECT_EQ(direct.count, 0);

  Catalogue listFails = base;
  EXPECT_THROW(
      ej::Populate(Json::parse(R"({"items":[{"price":1},{"price":"x"}]})"), listFails, {"c.json"}),
      ej::Error);
  // The first new element was good, but the list is swapped in whole or not at all, so the old
  // single item remains.
  ASSERT_EQ(listFails.items.size(), 1u);
  EXPECT_EQ(listFails.items[0].price, 100);

  // The same text that left direct half loaded must not touch base, because ParseCopy works on a
  // copy.
  EXPECT_THROW((void)ej::ParseCopy(badPos, base, {"c.json"}, ej::Mode::Merge), ej::Error);
  EXPECT_EQ(base.items[0].price, 100);
  const Catalogue copy =
      ej::ParseCopy(Json::parse(R"({"count":6})"), base, {"c.json"}, ej::Mode::Merge);
  EXPECT_EQ(copy.count, 6);
  // Merge carries over from base what the text does not mention.
  EXPECT_EQ(copy.items[0].price, 100);
}

}  // namespace
