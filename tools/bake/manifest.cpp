/*
 * Stores the record of a bake as JSON in the output folder and loads it back, both ways under the
 * same keys.
 */
#include "manifest.h"

#include <nlohmann/json.hpp>

#include "files.h"

namespace bake {

Manifest Manifest::Read(const std::filesystem::path& out) {
  Manifest manifest;
  const auto path = out / kFileName;
  if (!std::filesystem::exists(path)) return manifest;
  try {
    const auto json = nlohmann::json::parse(ReadFile(path));
    manifest.version = json.at("version").get<std::string>();
    for (const auto& [input, entry] : json.at("steps").items())
      manifest.steps[input] = {entry.at("hash").get<std::string>(), entry.at("output").get<std::string>(),
                               entry.at("type").get<std::string>()};
  } catch (const std::exception&) {
    // A missing key or wrong type throws, perhaps after some steps were taken in, so the
    // half-filled manifest is dropped whole.
    manifest = {};  // rebuilt in full
  }
  return manifest;
}

void Manifest::Write(const std::filesystem::path& out) const {
  nlohmann::ordered_json json;
  json["version"] = version;
  // Set even with no steps: without the key, Read would throw and lose the version too.
  json["steps"] = nlohmann::ordered_json::object();
  for (const auto& [input, baked] : steps)
    json["steps"][input] = {{"hash", baked.hash}, {"output", baked.output}, {"type", baked.type}};
  WriteFileAtomic(out / kFileName, json.dump(1) + "\n");
}

}  // namespace bake
