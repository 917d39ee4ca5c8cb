#pragma once
// AssetRefJsonConverter<T>: an asset reference as JSON text: the asset id, followed by
// "[" + sub-object name + "]" when the reference names a part of the asset ("9f2c[Icon_03]").
//
// Reading splits the text at '[': the first piece is the id of a new reference; a second piece,
// with every ']' removed, is its sub-object name (further pieces are ignored). A value that is
// not a string fails through ctx, naming the record's file and key. AssetReference hands its
// JSON hooks to this class, so a record field of a reference type stores as this text.

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/json_record.h"

template <class T>
concept AssetReferenceType = std::constructible_from<T, std::string> && requires(T r, const T c) {
  { c.RuntimeKey() } -> std::convertible_to<std::string>;
  r.SetSubObjectName(std::string());
};

template <AssetReferenceType T>
struct AssetRefJsonConverter {
  static void WriteJson(engine::json::Json& out, const T& reference) {
    out = std::string(reference.RuntimeKey());
  }

  static T ReadJson(const engine::json::Json& in, const engine::json::Context& ctx) {
    if (!in.is_string()) ctx.Expected("an asset reference text", in);
    const std::string& text = in.get_ref<const std::string&>();
    const auto open = text.find('[');
    T reference(text.substr(0, open));
    if (open != std::string::npos) {
      const auto next = text.find('[', open + 1);
      std::string name = text.substr(open + 1, next == std::string::npos ? next : next - open - 1);
      std::erase(name, ']');
      reference.SetSubObjectName(std::move(name));
    }
    return reference;
  }
};
