#pragma once
// A content folder with the doll skeleton and the shipped female rig recipe, for tests that bake
// items on a real rig; Baked reads a baked model back.

#include <fstream>
#include <sstream>
#include <string>

#include "bake_fixture.h"
#include "glb_checks.h"

// A shipped recipe (content/models/RELATIVE).
inline std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(STRUT_MODEL_SOURCES) + "/" + relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RigBakeTest : public BakeTest {
 protected:
  void SetUp() override {
    BakeTest::SetUp();
    Write("models/skeleton.json", ReadSource("skeleton.json"));
    Write("models/rigs/Female.model", ReadSource("rigs/Female.model"));
  }
  Glb Baked(const std::string& relative) { return Glb::Parse(Read(out_ / relative)); }
};
