/*
 * Reads a JSON material file into a Material and fetches the texture it names through the same
 * store. The text first goes into a MaterialFile that already holds the defaults, is checked
 * there, and only then becomes a Material. The texture's key travels beside it, because Material
 * has room for the loaded texture only. The registered loader then waits for that texture, so a
 * material is complete when its load succeeds.
 */
#include "engine/render/material_loader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/core/json_record.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// The members of a material file, before they are checked and become a Material.
struct MaterialFile {
  std::string name;
  glm::vec4 baseColor{1};
  std::string baseTexture;
  std::string transparency;
  float cutoff = 0, gloss = 0, rim = 0;
  bool doubleSided = false, unlit = false;

  // Both the reading and the check for unknown members go by this list. A new member also needs
  // its default set before Populate and its value copied afterwards, both in Parse.
  static auto Fields() {
    return std::tuple{JSON_FIELD(MaterialFile, name),        JSON_FIELD(MaterialFile, baseColor),
                      JSON_FIELD(MaterialFile, baseTexture), JSON_FIELD(MaterialFile, transparency),
                      JSON_FIELD(MaterialFile, cutoff),      JSON_FIELD(MaterialFile, gloss),
                      JSON_FIELD(MaterialFile, rim),         JSON_FIELD(MaterialFile, doubleSided),
                      JSON_FIELD(MaterialFile, unlit)};
  }
};

// Used in both directions: NameOf turns the default into its word, and Parse turns the file's word
// into the value.
constexpr std::array<std::pair<std::string_view, Transparency>, 4> kTransparencies{{
    {"opaque", Transparency::Opaque},
    {"cutout", Transparency::Cutout},
    {"blend", Transparency::Blend},
    {"additive", Transparency::Additive},
}};

std::string_view NameOf(Transparency transparency) {
  for (const auto& [name, value] : kTransparencies)
    if (value == transparency) return name;
  return "opaque";
}

void CheckUnit(float value, const json::Context& at) {
  // Written as a negated range so that NaN, for which every comparison is false, fails as well.
  if (!(value >= 0 && value <= 1)) at.Fail(fmt::format("expected a number from 0 to 1, got {}", value));
}

// Turns a misspelt member into an error: "glos" is reported instead of silently leaving gloss at
// its default.
void CheckMembers(const json::Json& j, const json::Context& root) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    std::apply([&](const auto&... field) { ((known = known || field.key == it.key()), ...); },
               MaterialFile::Fields());
    if (!known) root.Member(it.key()).Fail("a material has no such member");
  }
}

// The file's material, its texture not yet loaded. Throws json::Error.
Material Parse(const AssetSource& source, std::string& textureKey) {
  const json::Context root;  // the store's error already names the key and the file
  const json::Json j = json::ParseText(source.bytes, root);
  if (!j.is_object()) root.Expected("an object", j);
  CheckMembers(j, root);

  Material material;
  MaterialFile file;
  // The key "art/faces/Emotion01" gives the name "Emotion01"; a key without a slash is used whole.
  const std::size_t slash = source.key.rfind('/');
  file.name = slash == std::string::npos ? source.key : source.key.substr(slash + 1);
  // The defaults come from a fresh Material, so they are defined in one place. They must be set
  // before Populate, which overwrites those that the file gives.
  file.baseColor = material.baseColor;
  file.transparency = NameOf(material.transparency);
  file.cutoff = material.cutoff;
  file.gloss = material.gloss;
  file.rim = material.rim;
  file.doubleSided = material.doubleSided;
  file.unlit = material.unlit;
  json::Populate(j, file, root);
  // Checked element by element, so the error points at the number that is out of range.
  for (glm::length_t i = 0; i < 4; ++i) CheckUnit(file.baseColor[i], root.Member("baseColor").Element(i));
  CheckUnit(file.cutoff, root.Member("cutoff"));
  CheckUnit(file.gloss, root.Member("gloss"));
  CheckUnit(file.rim, root.Member("rim"));
  const auto* kind = std::find_if(kTransparencies.begin(), kTransparencies.end(),
                                  [&](const auto& entry) { return entry.first == file.transparency; });
  if (kind == kTransparencies.end()) {
    root.Member("transparency").Fail(fmt::format(
        "expected \"opaque\", \"cutout\", \"blend\" or \"additive\", got \"{}\"", file.transparency));
  }

  material.name = std::move(file.name);
  material.baseColor = file.baseColor;
  material.transparency = kind->second;
  material.cutoff = file.cutoff;
  material.gloss = file.gloss;
  material.rim = file.rim;
  material.doubleSided = file.doubleSided;
  material.unlit = file.unlit;
  // Empty when the file names no texture, which the loader takes as white.
  textureKey = std::move(file.baseTexture);
  return material;
}

}  // namespace

// The loader captures the store by reference, so it must not be run after the store is gone.
void RegisterMaterialLoader(AssetStore& store) {
  store.RegisterLoader<Material>(
      [&store](AssetSource& source) {
        std::string textureKey;
        auto material = std::make_shared<Material>(Parse(source, textureKey));
        if (textureKey.empty()) return material;
        // Main thread: the store completes this load inside Update or a wait, and both may
        // start and wait for another.
        AssetHandle<Texture> texture = store.LoadAsync<Texture>(textureKey);
        texture.WaitForCompletion();
        // Dropped before the result is looked at, so that a failed texture load is let go too.
        store.Release(texture);
        material->baseTexture = texture.Result();
        // A missing texture fails the whole material instead of leaving it white, and passes on
        // the texture's own reason.
        if (!material->baseTexture) throw AssetError(fmt::format("baseTexture: {}", texture.Error()));
        return material;
      },
      {.onWorker = false});
}

}  // namespace engine
