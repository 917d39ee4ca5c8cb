// Loading by address key through the per-key cache, and asset references: their loads and
// their JSON text.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/assets/asset_load_service.h"
#include "foundation/assets/asset_ref_utils.h"
#include "foundation/assets/asset_reference.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

namespace {

using engine::AssetStatus;

struct Model {
  std::string bytes;
};

// A sheet of named parts, one "name=value" a line; a load with a sub-object yields that part.
struct SheetPart {
  std::string value;
};

// Gives each test a content folder, a catalogue of four entries and loaders for the two local
// types. Tests step loads with Frames, or wait for them through GetAsset.
class AssetLoadTest : public EngineTest {
 protected:
  static constexpr const char* kShirt = "Female/Shirt/Shirt01";
  // The catalogue lists this key, but SetUp writes no file for it. Its load fails until a test
  // writes one.
  static constexpr const char* kHair = "Male/Hair/Hair99";

  void SetUp() override {
    EngineTest::SetUp();
    // The caches are singletons that outlive a test. Without this reset, a handle cached by an
    // earlier test could answer a request here.
    ProjectSingleton<AssetLoadCache<std::string, Model>>::SetInstance(nullptr);
    ProjectSingleton<AssetLoadCache<std::string, std::string>>::SetInstance(nullptr);
    content_.Write("models/female/shirt01.glb", "shirt");
    content_.Write("text/hello.txt", "hello");
    content_.Write("art/icons.sheet", "a=1\nb=2\n");
    // A row holds the address key, the id, the file, the type and the labels. LoadAssetAsync is
    // given keys, while most references below are given ids.
    content_.WriteCatalogue({
        {kShirt, "5d1e", "models/female/shirt01.glb", "model", {"items"}},
        {kHair, "77aa", "models/male/hair99.glb", "model", {"items"}},
        {"Texts/Hello", "0f3a", "text/hello.txt", "text", {}},
        {"Art/Icons", "c0de", "art/icons.sheet", "sheet", {}},
    });
    Store().SetRoot(content_.Path());
    // The counter shows how often a file was really turned into a Model, which handles alone would
    // not tell.
    Store().RegisterLoader<Model>([this](engine::AssetSource& source) {
      ++modelLoads_;
      return std::make_shared<Model>(Model{source.bytes});
    });
    // For sub-object "b" in "a=1\nb=2\n" the search finds "b=" at 4 and the line end at 7, so the
    // part is the one character at 6, "2". An empty name is refused explicitly, because its search
    // text "=" would match the first line.
    Store().RegisterLoader<SheetPart>([](engine::AssetSource& source) {
      const std::string start = source.subObject + "=";
      const auto at = source.bytes.find(start);
      if (source.subObject.empty() || at == std::string::npos) throw std::runtime_error("no part");
      const auto end = source.bytes.find('\n', at);
      return std::make_shared<SheetPart>(
          SheetPart{source.bytes.substr(at + start.size(), end - at - start.size())});
    });
  }

  engine::AssetStore& Store() { return E().Assets(); }
  static auto& ModelCache() {
    return AssetLoadCache<std::string, Model>::Instance().asyncOperationHandle;
  }

  // Holds the files that the store reads, so it has to last as long as the test's loads.
  ContentRoot content_;
  std::atomic<int> modelLoads_{0};
};

TEST_F(AssetLoadTest, TwoRequestsBeforeTheFirstEndsLoadTwiceAndTheCacheKeepsTheLast) {
  const std::string key = kShirt;
  // A handle enters the cache only once its load succeeds. The second request therefore finds
  // nothing there and starts a load of its own.
  auto first = AssetLoadService::LoadAssetAsync<std::string, Model>(key);
  auto second = AssetLoadService::LoadAssetAsync<std::string, Model>(key);
  EXPECT_NE(first, second);
  EXPECT_EQ(Store().LoadingCount(), 2u);
  bool cachedBeforeCallerAction = false;
  // The service's own completion step runs ahead of actions added by the caller, so a caller's
  // action can already rely on the cache.
  first.OnCompleted([&](const engine::AssetHandle<Model>&) {
    cachedBeforeCallerAction = ModelCache().contains(key);
  });
  Frames(1);
  EXPECT_EQ(first.Status(), AssetStatus::Succeeded);
  EXPECT_EQ(second.Status(), AssetStatus::Succeeded);
  EXPECT_EQ(modelLoads_, 2);
  EXPECT_TRUE(cachedBeforeCallerAction);
  ASSERT_EQ(ModelCache().size(), 1u);
  EXPECT_EQ(ModelCache().at(key), second) << "the last success replaces the first";

  auto third = AssetLoadService::LoadAssetAsync<std::string, Model>(key);
  EXPECT_EQ(third, second);
  EXPECT_TRUE(third.IsDone()) << "a cached handle comes back finished";
  EXPECT_EQ(Store().LoadingCount(), 0u);
  bool atOnce = false;
  // On a finished handle the action runs inside OnCompleted, with no frame needed.
  third.OnCompleted(
      [&](const engine::AssetHandle<Model>& h) { atOnce = h.Result()->bytes == "shirt"; });
  EXPECT_TRUE(atOnce);
  Frames(1);
  EXPECT_EQ(modelLoads_, 2);

  // Each pair of key type and asset type has its own cache.
  auto asText = AssetLoadService::LoadAssetAsync<std::string, std::string>(key);
  // The key is cached as a Model, yet asking for it as a string starts a new load.
  EXPECT_EQ(asText.Status(), AssetStatus::Loading);
  Frames(1);
  // The fixture registers no loader for std::string, and the result is the file's text as it
  // stands.
  EXPECT_EQ(*asText.Result(), "shirt");
}

TEST_F(AssetLoadTest, AFailedKeyIsLoggedCachesNothingAndIsTriedAgain) {
  engine::log::Capture log;
  const std::string key = kHair;
  auto failed = AssetLoadService::LoadAssetAsync<std::string, Model>(key);
  bool sawNoResult = false;
  // Completion actions run after a failure too, so they must check for a null result.
  failed.OnCompleted([&](const engine::AssetHandle<Model>& h) { sawNoResult = !h.Result(); });
  // A key absent from the catalogue fails in the same way as a missing file: through the handle
  // and the log, not by an exception at the call.
  auto unknown = AssetLoadService::LoadAssetAsync<std::string, Model>(std::string("Nope/Nothing"));
  Frames(1);
  EXPECT_EQ(failed.Status(), AssetStatus::Failed);
  EXPECT_TRUE(sawNoResult);
  EXPECT_EQ(log.Count("error: AssetLoadService: Load Failed: Male/Hair/Hair99"), 1u) << log.All();
  EXPECT_EQ(log.Count("error: AssetLoadService: Load Failed: Nope/Nothing"), 1u) << log.All();
  EXPECT_TRUE(ModelCache().empty());

  // With the file now in place the same key loads, which shows that the earlier failure was not
  // remembered.
  content_.Write("models/male/hair99.glb", "hair");
  auto retry = AssetLoadService::LoadAssetAsync<std::string, Model>(key);
  EXPECT_NE(retry, failed);
  EXPECT_EQ(retry.Status(), AssetStatus::Loading);
  Frames(1);
  ASSERT_EQ(retry.Status(), AssetStatus::Succeeded) << retry.Error();
  EXPECT_EQ(retry.Result()->bytes, "hair");
  EXPECT_EQ(ModelCache().at(key), retry);
  // Still the single message from the first attempt; the retry added none.
  EXPECT_EQ(log.Count("Load Failed: Male/Hair/Hair99"), 1u);
}

TEST_F(AssetLoadTest, GetAssetWaitsHereAndTheReferenceKeepsWhatItLoaded) {
  AssetReferenceT<std::string> text("0f3a");
  // No frame is run here: GetAsset returns only when the load has ended.
  const auto hello = AssetRefUtils::GetAsset<std::string>(text);
  ASSERT_NE(hello, nullptr) << text.OperationHandle().Error();
  EXPECT_EQ(*hello, "hello");
  EXPECT_TRUE(text.HasAsset());
  EXPECT_EQ(text.OperationHandle().Status(), AssetStatus::Succeeded);
  EXPECT_EQ(AssetRefUtils::GetAsset<std::string>(text), hello) << "no second load";
  EXPECT_EQ(Store().HeldCount(), 1u);
  // The reference already holds a string, so asking for another type gives null and does not load
  // the file again as a Model.
  EXPECT_EQ(AssetRefUtils::GetAsset<Model>(text), nullptr) << "a text is not a model";

  // A plain reference loads as the type asked for; a sub-object picks a part of the file.
  AssetReference plain("5d1e");
  EXPECT_EQ(AssetRefUtils::GetAsset<Model>(plain)->bytes, "shirt");
  AssetReferenceT<SheetPart> part("c0de");
  // The sub-object name reaches the loader as source.subObject, which picks the line "b=2".
  part.SetSubObjectName("b");
  EXPECT_EQ(AssetRefUtils::GetAsset<SheetPart>(part)->value, "2");

  // A copy names the asset without its load; releasing forgets the load and the store's hold.
  AssetReferenceT<std::string> copy = text;
  EXPECT_EQ(copy, text);
  EXPECT_FALSE(copy.OperationHandle().IsValid());
  // Three references hold a load: text, plain and part. The copy adds none.
  EXPECT_EQ(Store().HeldCount(), 3u);
  text.ReleaseAsset();
  EXPECT_FALSE(text.HasAsset());
  EXPECT_FALSE(text.OperationHandle().IsValid());
  // Only the hold of text is gone; plain and part keep theirs.
  EXPECT_EQ(Store().HeldCount(), 2u);
  EXPECT_EQ(*hello, "hello") << "a caller that kept the asset still has it";
}

TEST_F(AssetLoadTest, GetAssetAsyncCallsBackWhenTheAssetArrivesOrAtOnce) {
  std::vector<std::string> got;
  // Writes "(none)" for a null asset, so the list shows both that a callback ran and what it was
  // given.
  auto record = [&](std::shared_ptr<std::string> text) { got.push_back(text ? *text : "(none)"); };
  AssetReferenceT<std::string> text("Texts/Hello");
  const auto handle = AssetRefUtils::GetAssetAsync<std::string>(text, record);
  // The returned handle is the one that the reference now keeps, not a separate load.
  EXPECT_EQ(handle, text.OperationHandle());
  EXPECT_TRUE(got.empty());
  // A wait while that load runs uses it rather than starting another.
  AssetReferenceT<std::string> moved = std::move(text);
  EXPECT_EQ(*AssetRefUtils::GetAsset<std::string>(moved), "hello");
  // The waiting call also ran the callback registered before the move, and ran it once.
  EXPECT_EQ(got, std::vector<std::string>{"hello"});
  EXPECT_EQ(Store().HeldCount(), 1u);
  EXPECT_TRUE(moved.HasAsset()) << "the asset reaches the reference that took the load";

  AssetRefUtils::GetAssetAsync<std::string>(moved, record);
  EXPECT_EQ(got.back(), "hello") << "held already: at once";
  AssetRefUtils::GetAssetAsync<Model>(
      moved, [&](std::shared_ptr<Model> m) { got.push_back(m ? "model" : "(none)"); });
  EXPECT_EQ(got.back(), "(none)") << "held, but not a model";

  // A failed load calls back with nothing, and so does asking a failed load again.
  AssetReferenceT<std::string> missing("77aa");
  // "77aa" is the catalogue entry whose file was never written.
  AssetRefUtils::GetAssetAsync<std::string>(missing, record);
  Frames(1);
  EXPECT_EQ(got.back(), "(none)");
  const auto size = got.size();
  AssetRefUtils::GetAssetAsync<std::string>(missing, record);
  // No frame has passed, so the callback ran within the call. Unlike LoadAssetAsync, which tries a
  // failed key again, the reference keeps its failed handle and answers from it.
  EXPECT_EQ(got.size(), size + 1);
  EXPECT_EQ(Store().LoadingCount(), 0u) << "the failed load is reused, not started again";
}

// A record of the kind the sample data holds.
struct Sample {
  std::string name;
  AssetReferenceT<std::string> json;
  AssetReference item;
  std::vector<AssetReferenceT<SheetPart>> icons;
  // The order of the fields here is the order of the members in the JSON text expected below.
  static auto Fields() {
    return std::tuple{JSON_FIELD(Sample, name), JSON_FIELD(Sample, json), JSON_FIELD(Sample, item),
                      JSON_FIELD(Sample, icons)};
  }
};

TEST(AssetRefJson, ReferencesStoreAsTheirIdAndSubObjectText) {
  struct Case {
    std::string text, id, subObject, written;
  };
  // The id runs to the first "[", and the sub-object from there to the next bracket of either
  // kind: "9f2c[a[b]" gives "a" and drops the rest. An empty sub-object is written without
  // brackets, so the text written can differ from the text read.
  const std::vector<Case> cases = {
      {"9f2c", "9f2c", "", "9f2c"},
      {"9f2c[Icon_03]", "9f2c", "Icon_03", "9f2c[Icon_03]"},
      {"9f2c[Icon]]", "9f2c", "Icon", "9f2c[Icon]"},
      {"9f2c[a[b]", "9f2c", "a", "9f2c[a]"},
      {"9f2c[]", "9f2c", "", "9f2c"},
      {"", "", "", ""},
  };
  using Converter = AssetRefJsonConverter<AssetReferenceT<SheetPart>>;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto reference = Converter::ReadJson(c.text, engine::json::Context("t.json"));
    EXPECT_EQ(reference.AssetId(), c.id);
    EXPECT_EQ(reference.SubObjectName(), c.subObject);
    engine::json::Json out;
    Converter::WriteJson(out, reference);
    EXPECT_EQ(out, c.written);
  }

  Sample sample;
  sample.name = "Shirts";
  sample.json = AssetReferenceT<std::string>("ab12");
  sample.item = AssetReference("cd34");
  sample.icons.emplace_back("c0de");
  sample.icons.back().SetSubObjectName("b");
  const std::string text = engine::json::Dump(sample);
  EXPECT_EQ(text, R"({"name":"Shirts","json":"ab12","item":"cd34","icons":["c0de[b]"]})");
  Sample back;
  // Reads the dumped text into an empty record, so whatever back holds afterwards came from the
  // JSON.
  engine::json::Populate(engine::json::ParseText(text, {}), back, {}, engine::json::Mode::Replace);
  EXPECT_EQ(back.json, sample.json);
  EXPECT_EQ(back.item, sample.item);
  ASSERT_EQ(back.icons.size(), 1u);
  EXPECT_EQ(back.icons[0], sample.icons[0]);

  try {
    // The first icon is valid and the second is a number, so the message must name index 1, after
    // the file name taken from the context.
    engine::json::Populate(engine::json::Json::parse(R"({"icons": ["ok", 5]})"), back,
                           engine::json::Context("ItemList.json"));
    ADD_FAILURE() << "accepted";
  } catch (const engine::json::Error& error) {
    EXPECT_STREQ(error.what(), "ItemList.json: icons[1]: expected an asset reference text, got 5");
  }
}

}  // namespace
