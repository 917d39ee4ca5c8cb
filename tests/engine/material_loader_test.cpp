// Material files: what they set, what they leave at the defaults, their texture through the
// store, and the faults each load names.
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/render/image_io.h"
#include "engine/render/material.h"
#include "engine/render/render_loaders.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Points the engine's asset store at a content folder holding one picture and a catalogue of three
// addresses. Each test then supplies the text of the single material.
class MaterialLoad : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    // SavePng writes into this folder, so it has to exist first.
    std::filesystem::create_directories(content_.Path() / "art");
    // Two RGBA pixels side by side: opaque red, then blue with alpha 128. A failed ASSERT in SetUp
    // also keeps the test body from running on missing content.
    ASSERT_TRUE(SavePng(Image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}}, content_.Path() / "art/face.png", error))
        << error;
    // materials/M is listed before its file exists; the tests write it just before loading.
    content_.WriteCatalogue({
        {"materials/M", "", "materials/M.json", "file", {}},
        {"art/face", "", "art/face.png", "sprite", {}},
        {"art/gone", "", "art/gone.png", "sprite", {}},  // listed, but no file
    });
    E().Assets().SetRoot(content_.Path());
    RegisterRenderLoaders(E().Assets());
  }

  // Writes the material file and loads it to the end.
  AssetHandle<Material> Load(std::string_view text) {
    // Every call overwrites the same file and key. The handle comes back finished but perhaps
    // failed, so callers check Status() before they use Result(), which is null after a failure.
    content_.Write("materials/M.json", text);
    AssetHandle<Material> handle = E().Assets().LoadAsync<Material>("materials/M");
    handle.WaitForCompletion();
    return handle;
  }

  ContentRoot content_;
};

// Covers the way from text to material and the second load it sets off: baseTexture is an address,
// which must come back as a picture.
TEST_F(MaterialLoad, EveryMemberReachesTheMaterialAndTheTextureComesThroughTheStore) {
  const auto handle = Load(R"({"name": "Glam", "baseColor": [1, 0.5, 0.25, 0.75], "baseTexture": "art/face",
                               "transparency": "blend", "cutoff": 0.1, "gloss": 0.8, "rim": 0,
                               "doubleSided": true, "unlit": true})");
  // Fatal on purpose, as the next line dereferences the result; the message carries the loader's
  // own reason.
  ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.Error();
  const Material& m = *handle.Result();
  EXPECT_EQ(m.name, "Glam");
  EXPECT_EQ(m.baseColor, glm::vec4(1, 0.5f, 0.25f, 0.75f));
  EXPECT_EQ(m.transparency, Transparency::Blend);
  EXPECT_FLOAT_EQ(m.cutoff, 0.1f);
  EXPECT_FLOAT_EQ(m.gloss, 0.8f);
  EXPECT_FLOAT_EQ(m.rim, 0);
  EXPECT_TRUE(m.doubleSided);
  EXPECT_TRUE(m.unlit);
  ASSERT_NE(m.baseTexture, nullptr);
  EXPECT_EQ(m.baseTexture->Name(), "art/face");
  ASSERT_EQ(m.baseTexture->Width(), 2);
  // Four bytes a pixel, so index 7 is the alpha of the second pixel, 4 * 1 + 3.
  EXPECT_EQ(m.baseTexture->Pixels().rgba[7], 128) << "the picture's own alpha";
  // The texture lives as long as the material: the store holds the material alone.
  EXPECT_EQ(E().Assets().HeldCount(), 1u);
  // The picture's own load must not be left running after the material is done.
  EXPECT_EQ(E().Assets().LoadingCount(), 0u);
}

// Compares with a freshly made Material and not with literals, so a changed default does not break
// the test. Only the name is spelled out: it is the last part of "materials/M".
TEST_F(MaterialLoad, AnEmptyFileIsTheDefaultMaterialNamedAfterItsKey) {
  const auto handle = Load("{}");
  ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.Error();
  const Material& m = *handle.Result();
  const Material defaults;
  EXPECT_EQ(m.name, "M");
  EXPECT_EQ(m.baseColor, defaults.baseColor);
  EXPECT_EQ(m.baseTexture, nullptr);
  EXPECT_EQ(m.transparency, defaults.transparency);
  EXPECT_EQ(m.cutoff, defaults.cutoff);
  EXPECT_EQ(m.gloss, defaults.gloss);
  EXPECT_EQ(m.rim, defaults.rim);
  EXPECT_EQ(m.doubleSided, defaults.doubleSided);
  EXPECT_EQ(m.unlit, defaults.unlit);
}

// Load() blocks until the end, so this test starts the load itself and lets a frame do the work.
TEST_F(MaterialLoad, AnUpdateCompletesAMaterialWithItsTexture) {
  content_.Write("materials/M.json", R"({"baseTexture": "art/face"})");
  const auto handle = E().Assets().LoadAsync<Material>("materials/M");
  // One frame has to finish both the material and the picture it asks for.
  Frames(1);
  ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.Error();
  EXPECT_NE(handle.Result()->baseTexture, nullptr);
}

// Every message must name the material's key and file, plus the fragments of its row. Fragments
// leave the rest of the wording free to change.
TEST_F(MaterialLoad, EachFaultFailsTheLoadNamingTheFileAndTheReason) {
  struct Case {
    const char* text;
    std::vector<std::string> named;  // besides the material's key and file
  };
  // Unlike a plain record load, which ignores unknown members, a material refuses them, so the
  // misspelt "glos" fails. Colours run from 0 to 1, hence the complaint about 255. "art/nowhere"
  // is not in the catalogue and so has no file to name. The last row gives the material itself as
  // its texture, which must end in an error and not in a load waiting for itself.
  const Case cases[] = {
      {R"({"gloss": 0.5)", {"line 1", "column"}},
      {R"([0.5])", {"expected an object"}},
      {R"({"glos": 0.5})", {"glos", "no such member"}},
      {R"({"gloss": "high"})", {"gloss", "expected a number"}},
      {R"({"rim": -0.1})", {"rim", "0 to 1"}},
      {R"({"baseColor": [255, 128, 0, 255]})", {"baseColor[0]", "0 to 1"}},
      {R"({"baseColor": [1, 1, 1]})", {"baseColor", "4 numbers"}},
      {R"({"transparency": "glass"})", {"transparency", "\"glass\""}},
      {R"({"unlit": 1})", {"unlit", "true or false"}},
      // The texture's own failure, with its key and (when it has one) its file.
      {R"({"baseTexture": "art/gone"})", {"baseTexture", "\"art/gone\"", "\"art/gone.png\"", "file not found"}},
      {R"({"baseTexture": "art/nowhere"})", {"\"art/nowhere\"", "no such address key"}},
      {R"({"baseTexture": "materials/M"})", {"baseTexture", "not a picture"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto handle = Load(c.text);
    ASSERT_EQ(handle.Status(), AssetStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    const std::string& error = handle.Error();
    EXPECT_NE(error.find("\"materials/M\" (\"materials/M.json\")"), std::string::npos) << error;
    for (const std::string& part : c.named) EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
  }
  // Counted after the loop, when the handles of all rows have gone out of scope.
  EXPECT_EQ(E().Assets().HeldCount(), 0u) << "a failed material holds no texture either";
}

}  // namespace
