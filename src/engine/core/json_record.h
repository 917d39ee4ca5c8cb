// JSON storage for plain records. C++ has no reflection, so every stored record declares ONE
// field list and the generic code below walks it:
//
//   struct Settings {
//     int countdown = 45;
//     std::string adId;
//     static auto Fields() {
//       using engine::json::Field;
//       return std::tuple{JSON_FIELD(Settings, countdown), Field{"AdId", &Settings::adId}};
//     }
//   };
//
// Stored kinds: bool, every integer type, float/double, std::string (an unset text is "", never
// null), enums (as their integer value), std::vector<U>, std::optional<U> and std::shared_ptr<U>
// (null when empty), std::map / std::unordered_map with std::string keys, glm::vec<N, T> and
// glm::qua<T> (arrays; a quaternion is [x, y, z, w]), records (anything with a static Fields()),
// and any type with ADL hooks found in the type's own namespace (or as hidden friends):
//   void StrutToJson(engine::json::Json& out, const U& value);
//   void StrutFromJson(const engine::json::Json& in, U& value, const engine::json::Context& ctx);
// A hook wins over Fields(). Hooks report bad input with ctx.Fail / ctx.Expected, and read their
// parts with ReadValue / PopulateFields on ctx.Member(..) / ctx.Element(..).
//
// Loading (Populate) overwrites the fields whose members are present; missing members leave the
// fields alone and members that name no field are ignored. Mode::Merge populates nested records,
// present optionals and string maps in place (map keys absent from the JSON stay); Mode::Replace
// gives such a member a fresh default value populated from the JSON. Lists and shared_ptr members
// are always rebuilt (elements populated onto default-constructed values). The top-level record
// itself is always populated in place.
//
// Failure: input of the wrong type or out of the field's range throws Error, whose message reads
// "<source>: <key path>: <reason>", e.g. `items.json: items[3].price: expected a whole number,
// got "abc"`. Populate is not transactional as a whole: on an exception the record may be partly
// written (fields before the faulty one, in Fields() order, are set). Each list, glm value and
// scalar is built aside and assigned only when whole, so a faulty element leaves its list as it
// was. Use ParseCopy to keep a record whole on failure. Nothing here is thread-safe beyond ordinary
// const access.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

enum class Mode { Merge, Replace };

// A load failure. what() is "<source>: <path>: <reason>"; an empty source or path is left out.
class Error : public std::runtime_error {
 public:
  Error(std::string source, std::string path, std::string reason);
  const std::string& Source() const { return source_; }
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string source_;
  std::string path_;
  std::string reason_;
};

// Where a value being read sits: the source's name, the key path and the load mode. A root
// context owns the source name; Member/Element/WithMode make children that point at their parent,
// so a child is only valid while its parent lives: pass children down a call, never store them.
class Context {
 public:
  Context(std::string source = {}) : source_(std::move(source)) {}  // NOLINT: implicit on purpose

  const std::string& Source() const;
  std::string Path() const;  // e.g. "items[3].price"; empty at the root
  Mode GetMode() const { return mode_; }

  Context Member(std::string_view key) const { return {this, Step::Member, key, 0, mode_}; }
  Context Element(std::size_t index) const { return {this, Step::Element, {}, index, mode_}; }
  Context WithMode(Mode mode) const { return {this, Step::Same, {}, 0, mode}; }

  [[noreturn]] void Fail(std::string reason) const;
  // Fails with "expected <what>, got <a short rendering of got>".
  [[noreturn]] void Expected(std::string_view what, const Json& got) const;

 private:
  enum class Step : unsigned char { Root, Same, Member, Element };
  Context(const Context* parent, Step step, std::string_view key, std::size_t index, Mode mode)
      : parent_(parent), step_(step), mode_(mode), key_(key), index_(index) {}

  const Context* parent_ = nullptr;
  Step step_ = Step::Root;
  Mode mode_ = Mode::Merge;
  std::string_view key_;
  std::size_t index_ = 0;
  std::string source_;
};

// One stored member: its JSON key and the member pointer.
template <class Owner, class Member>
struct Field {
  std::string_view key;
  Member Owner::*member;
};
template <class Owner, class Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;

// clang-format off
#define JSON_FIELD(Type, member) ::engine::json::Field{#member, &Type::member}
// clang-format on

template <class T>
Json FieldsToJson(const T& record);
template <class T>
void PopulateFields(const Json& j, T& record, const Context& ctx);

namespace detail {

void StrutToJson() = delete;  // lets the hook lookups below fall through to ADL only
void StrutFromJson() = delete;

template <class T>
concept HasToHook = requires(Json& j, const T& v) {
  StrutToJson(j, v);
};
template <class T>
concept HasFromHook = requires(const Json& j, T& v, const Context& c) {
  StrutFromJson(j, v, c);
};
template <class T>
concept IsRecord = requires {
  T::Fields();
};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};
template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, class U, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, U, Q>> : std::true_type {};
template <class T>
struct IsGlmQuat : std::false_type {};
template <class U, glm::qualifier Q>
struct IsGlmQuat<glm::qua<U, Q>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

template <class I>
I ReadInteger(const Json& j, const Context& ctx) {
  using Lim = std::numeric_limits<I>;
  using Wide = std::conditional_t<Lim::is_signed, long long, unsigned long long>;
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(Lim::max())) return static_cast<I>(u);
  } else if (j.is_number_integer()) {
    const auto s = j.get<std::int64_t>();
    const bool fits = s < 0
                          ? s >= static_cast<std::int64_t>(Lim::min())
                          : static_cast<std::uint64_t>(s) <= static_cast<std::uint64_t>(Lim::max());
    if (fits) return static_cast<I>(s);
  } else if (j.is_number_float()) {
    const double d = j.get<double>();
    if (std::trunc(d) != d) ctx.Expected("a whole number", j);
    const double top = std::ldexp(1.0, Lim::digits);  // exact, and one past the largest value
    if (d < top && d >= (Lim::is_signed ? -top : 0.0)) return static_cast<I>(d);
  } else {
    ctx.Expected("a whole number", j);
  }
  ctx.Expected(fmt::format("a whole number from {} to {}", static_cast<Wide>(Lim::min()),
                           static_cast<Wide>(Lim::max())),
               j);
}

template <class F>
F ReadFloat(const Json& j, const Context& ctx) {
  if (!j.is_number()) ctx.Expected("a number", j);
  const double d = j.get<double>();
  if constexpr (std::numeric_limits<F>::max() < std::numeric_limits<double>::max()) {
    if (std::abs(d) > std::numeric_limits<F>::max()) {
      ctx.Expected(fmt::format("a number from {} to {}", std::numeric_limits<F>::lowest(),
                               std::numeric_limits<F>::max()),
                   j);
    }
  }
  return static_cast<F>(d);
}

template <class T>
Json Write(const T& v) {
  if constexpr (HasToHook<T>) {
    Json j;
    StrutToJson(j, v);
    return j;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (IsVector<T>::value) {
    Json j = Json::array();
    for (const auto& e : v) j.push_back(Write<typename T::value_type>(e));
    return j;
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    return v ? Write(*v) : Json(nullptr);
  } else if constexpr (IsStringMap<T>::value) {
    Json j = Json::object();
    for (const auto& [key, e] : v) j[key] = Write(e);
    return j;
  } else if constexpr (IsGlmVec<T>::value) {
    Json j = Json::array();
    for (glm::length_t i = 0; i < T::length(); ++i) j.push_back(Write(v[i]));
    return j;
  } else if constexpr (IsGlmQuat<T>::value) {
    return Json::array({Write(v.x), Write(v.y), Write(v.z), Write(v.w)});
  } else if constexpr (IsRecord<T>) {
    return FieldsToJson(v);
  } else {
    static_assert(kUnsupported<T>, "not storable as JSON: give it Fields() or StrutToJson hooks");
  }
}

template <class T>
void Read(const Json& j, T& v, const Context& ctx) {
  if constexpr (HasFromHook<T>) {
    StrutFromJson(j, v, ctx);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) ctx.Expected("true or false", j);
    v = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    v = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j, ctx));
  } else if constexpr (std::is_integral_v<T>) {
    v = ReadInteger<T>(j, ctx);
  } else if constexpr (std::is_floating_point_v<T>) {
    v = ReadFloat<T>(j, ctx);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) ctx.Expected("a string", j);
    v = j.get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) ctx.Expected("an array", j);
    T fresh;
    fresh.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type e{};
      Read(j[i], e, ctx.Element(i));
      fresh.push_back(std::move(e));
    }
    v = std::move(fresh);
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      v.reset();
    } else if (v && ctx.GetMode() == Mode::Merge) {
      Read(j, *v, ctx);
    } else {
      typename T::value_type fresh{};
      Read(j, fresh, ctx);
      v = std::move(fresh);
    }
  } else if constexpr (IsSharedPtr<T>::value) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    auto fresh = std::make_shared<std::remove_const_t<typename T::element_type>>();
    Read(j, *fresh, ctx);
    v = std::move(fresh);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) ctx.Expected("an object", j);
    const bool merge = ctx.GetMode() == Mode::Merge;
    T fresh;
    T& target = merge ? v : fresh;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const Context at = ctx.Member(it.key());
      if (auto found = target.find(it.key()); found != target.end()) {
        Read(it.value(), found->second, at);
        continue;
      }
      typename T::mapped_type e{};
      Read(it.value(), e, at);
      target.emplace(it.key(), std::move(e));
    }
    if (!merge) v = std::move(fresh);
  } else if constexpr (IsGlmVec<T>::value || IsGlmQuat<T>::value) {
    constexpr glm::length_t n = T::length();
    if (!j.is_array() || j.size() != static_cast<std::size_t>(n)) {
      ctx.Expected(fmt::format("an array of {} numbers", n), j);
    }
    T fresh{};
    if constexpr (IsGlmQuat<T>::value) {
      typename T::value_type* parts[] = {&fresh.x, &fresh.y, &fresh.z, &fresh.w};
      for (std::size_t i = 0; i < 4; ++i) Read(j[i], *parts[i], ctx.Element(i));
    } else {
      for (glm::length_t i = 0; i < n; ++i) Read(j[i], fresh[i], ctx.Element(i));
    }
    v = fresh;
  } else if constexpr (IsRecord<T>) {
    if (ctx.GetMode() == Mode::Replace) {
      T fresh{};
      PopulateFields(j, fresh, ctx);
      v = std::move(fresh);
    } else {
      PopulateFields(j, v, ctx);
    }
  } else {
    static_assert(kUnsupported<T>,
                  "not loadable from JSON: give it Fields() or StrutFromJson hooks");
  }
}

template <class T>
void ReadMember(const Json& j, T& v, std::string_view key, const Context& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == key) return Read(it.value(), v, ctx.Member(key));
  }
}

}  // namespace detail

// The record's fields as a JSON object, in Fields() order. For hooks that add to the plain form.
template <class T>
Json FieldsToJson(const T& record) {
  Json j = Json::object();
  std::apply(
      [&](const auto&... f) { ((j[std::string(f.key)] = detail::Write(record.*f.member)), ...); },
      T::Fields());
  return j;
}

// Populates the record's fields in place from `j` under ctx's mode (no hook is consulted for T).
// Throws Error when `j` is not an object or a member is of the wrong type.
template <class T>
void PopulateFields(const Json& j, T& record, const Context& ctx) {
  if (!j.is_object()) ctx.Expected("an object", j);
  std::apply([&](const auto&... f) { (detail::ReadMember(j, record.*f.member, f.key, ctx), ...); },
             T::Fields());
}

template <class T>
Json ToJson(const T& value) {
  return detail::Write(value);
}

// Reads one value as a member is read (under Mode::Replace a record is rebuilt, not merged).
template <class T>
void ReadValue(const Json& j, T& value, const Context& ctx) {
  detail::Read(j, value, ctx);
}

// Loads `j` onto an existing value. A record is populated in place (see the top of this file).
template <class T>
void Populate(const Json& j, T& value, const Context& ctx, Mode mode = Mode::Merge) {
  const Context scoped = ctx.WithMode(mode);
  if constexpr (detail::IsRecord<T> && !detail::HasFromHook<T>) {
    PopulateFields(j, value, scoped);
  } else {
    detail::Read(j, value, scoped);
  }
}

// Populates a copy of `base` and returns it; `base` is untouched whether or not this throws.
template <class T>
T ParseCopy(const Json& j, const T& base, const Context& ctx, Mode mode = Mode::Merge) {
  T copy = base;
  Populate(j, copy, ctx, mode);
  return copy;
}

// Compact text. Invalid UTF-8 in texts is written as U+FFFD rather than failing.
template <class T>
std::string Dump(const T& value) {
  return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses text; bad text throws Error naming ctx's source and the line and column.
Json ParseText(std::string_view text, const Context& ctx);

}  // namespace engine::json
