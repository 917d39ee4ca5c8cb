#pragma once
// BodyTrianglesData: named triangle lists of the body meshes, body-part name to triangle
// numbers, one table per body. The running game does not read it: the items carry the triangles
// they hide.

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/json_record.h"
#include "engine/core/object.h"
#include "foundation/containers/dictionary_lite.h"

class BodyTrianglesData : public engine::Object {
 public:
  DictionaryLite<std::string, std::vector<int>> maleBodyPart;
  DictionaryLite<std::string, std::vector<int>> femaleBodyPart;

  static auto Fields() {
    return std::tuple{JSON_FIELD(BodyTrianglesData, maleBodyPart),
                      JSON_FIELD(BodyTrianglesData, femaleBodyPart)};
  }
};
