// Loading assets of the content root: completion timing and order, failures, the root's
// boundary, holds, and data tables.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/asset_path.h"
#include "engine/assets/asset_store.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace std::string_literals;

namespace {

bool Has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// An asset type of the tests: the bytes, where they were decoded, and the part asked for.
struct Blob {
  std::string bytes, subObject;
  std::thread::id decodedOn;
};
// Loaders are registered by type, so a second type lets a main-thread loader stand beside Blob's
// worker one. Deriving from Blob also shows that an untyped handle does not take one for the
// other.
struct MainBlob : Blob {};
// The next three types each stand for one failure: a loader that throws, a loader that returns
// null, and no loader at all.
struct Broken {};
struct Empty {};
struct Unloadable {};

class AssetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content_.Write("text/hello.txt", "hello");
    content_.Write("text/bye.txt", "bye");
    // Each entry gives key, id, file, type and labels. Texts/Missing has no id and names a file
    // that is not written, for the failure tests.
    content_.WriteCatalogue({
        {"Texts/Hello", "0f3a", "text/hello.txt", "text", {"greetings", "short"}},
        {"Texts/Bye", "9b21", "text/bye.txt", "text", {"short"}},
        {"Texts/Missing", "", "text/missing.txt", "text", {"greetings"}},
    });
    // Comes after the catalogue is written, because SetRoot is what reads it.
    Store().SetRoot(content_.Path());
  }

  AssetStore& Store() { return E().Assets(); }

  // Steps frames until `done` holds; false after ten seconds of wall time.
  template <class F>
  bool StepUntil(F done) {
    // The steady clock is used so that a change of the system time cannot stretch or cut the
    // limit.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      // Gives the workers time between frames; otherwise this loop would spin through frames while
      // a load is still being read.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  ContentRoot content_;
};

TEST_F(AssetTest, LoadsCompleteInTheNextFrameInStartOrder) {
  // The three loads start as byKey, byId, again, but their actions are attached the other way
  // round, so the order recorded below can only come from the starts.
  std::vector<std::string> order;
  auto byKey = Store().LoadAsync<std::string>("Texts/Hello");
  auto byId = Store().LoadAsync<std::string>("9b21");
  auto again = Store().LoadAsync<std::string>("0f3a");
  const auto copy = byKey;
  again.OnCompleted(
      [&](const AssetHandle<std::string>& h) { order.push_back("again " + *h.Result()); });
  byId.OnCompleted(
      [&](const AssetHandle<std::string>& h) { order.push_back("byId " + *h.Result()); });
  byKey.OnCompleted(
      [&](const AssetHandle<std::string>& h) { order.push_back("byKey " + *h.Result()); });
  EXPECT_EQ(byKey.Status(), AssetStatus::Loading);
  EXPECT_FALSE(byKey.IsDone());
  EXPECT_EQ(byKey.Result(), nullptr);
  // Two of the loads read the same file, yet each counts for itself.
  EXPECT_EQ(Store().LoadingCount(), 3u);

  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"byKey hello", "byId bye", "again hello"}));
  EXPECT_EQ(copy.Status(), AssetStatus::Succeeded) << "copies share one load";
  EXPECT_EQ(copy.Result(), byKey.Result());
  EXPECT_NE(again.Result(), byKey.Result()) << "every load makes its own asset";
  EXPECT_EQ(Store().LoadingCount(), 0u);

  // Attached to a finished load, an action runs at once, and the others never run again.
  bool atOnce = false;
  byKey.OnCompleted([&](const AssetHandle<std::string>&) { atOnce = true; });
  EXPECT_TRUE(atOnce);
  Frames(2);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(AssetTest, LoadersDecodeOnWorkersUnlessTheyAskForTheMainThread) {
  // Atomic because the Blob loader adds to it on a worker while the test thread polls it.
  std::atomic<int> decoded{0};
  auto decode = [&decoded](AssetSource& source) {
    ++decoded;
    auto blob = std::make_shared<Blob>();
    // The source is handed over by non-const reference, so a loader may move the bytes out instead
    // of copying them.
    blob->bytes = source.key + "|" + source.file + "|" + std::move(source.bytes);
    blob->subObject = source.subObject;
    blob->decodedOn = std::this_thread::get_id();
    return blob;
  };
  Store().RegisterLoader<Blob>(decode);
  Store().RegisterLoader<MainBlob>(
      [&](AssetSource& source) {
        auto blob = std::make_shared<MainBlob>();
        // Copies the Blob part of a freshly decoded Blob into the MainBlob, so both loaders record
        // the same facts, including the thread they ran on.
        static_cast<Blob&>(*blob) = *decode(source);
        return blob;
      },
      {.onWorker = false});

  auto worker = Store().LoadAsync<Blob>("Texts/Hello", "Part2");
  auto main = Store().LoadAsync<MainBlob>("9b21");
  // A frame finishes a load that no worker has begun on the main thread, so let a worker begin.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (decoded == 0 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  // The count goes up at the start of a decode, so 1 means the worker has begun, not that it has
  // ended. A main-thread load that had not waited would make it 2.
  EXPECT_EQ(decoded, 1) << "the main-thread loader must wait for a frame";
  Frames(1);
  ASSERT_EQ(worker.Status(), AssetStatus::Succeeded) << worker.Error();
  ASSERT_EQ(main.Status(), AssetStatus::Succeeded) << main.Error();
  EXPECT_EQ(worker.Result()->bytes, "Texts/Hello|text/hello.txt|hello");
  EXPECT_EQ(worker.Result()->subObject, "Part2");
  EXPECT_NE(worker.Result()->decodedOn, std::this_thread::get_id());
  // The source carries the key as it was asked for, here the asset id, and not the catalogue's
  // Texts/Bye.
  EXPECT_EQ(main.Result()->bytes, "9b21|text/bye.txt|bye");
  EXPECT_EQ(main.Result()->decodedOn, std::this_thread::get_id());
  // The untyped view answers only for the type the load was made for.
  const AnyAssetHandle any = worker;
  EXPECT_EQ(any.ResultAs<Blob>(), worker.Result());
  EXPECT_EQ(any.ResultAs<MainBlob>(), nullptr);
  EXPECT_FALSE(any.As<MainBlob>().IsValid());
  EXPECT_EQ(any.As<Blob>().Result(), worker.Result());
}

TEST_F(AssetTest, EveryFailureCompletesAsFailedAndNamesKeyAndFile) {
  content_.Write("models/broken.glb", "glTF?");
  // A folder with a file's name: it exists, so a bare check for existence would let it through to
  // be read.
  std::filesystem::create_directories(content_.Path() / "models/folder.glb");
  Store().Register({"Models/Broken", "", "models/broken.glb"});
  Store().Register({"Models/Folder", "", "models/folder.glb"});
  Store().RegisterLoader<Broken>(
      [](AssetSource&) -> std::shared_ptr<Broken> { throw std::runtime_error("bad header"); });
  Store().RegisterLoader<Empty>([](AssetSource&) { return std::shared_ptr<Empty>(); });

  struct Case {
    std::string what;
    // Untyped, so that loads of different asset types fit in one table.
    AnyAssetHandle handle;
    std::vector<std::string> parts;
  };
  // Building the table starts all seven loads; no frame has run yet when the statuses are checked
  // below.
  const std::vector<Case> cases = {
      {"unknown key",
       Store().LoadAsync<std::string>("Nope/Nothing"),
       {"\"Nope/Nothing\"", "no such address key or asset id"}},
      {"missing file",
       Store().LoadAsync<std::string>("Texts/Missing"),
       {"\"Texts/Missing\"", "\"text/missing.txt\"", "file not found"}},
      {"a folder",
       Store().LoadAsync<std::string>("Models/Folder"),
       {"\"Models/Folder\"", "\"models/folder.glb\"", "not a regular file"}},
      {"loader throws",
       Store().LoadAsync<Broken>("Models/Broken"),
       {"\"Models/Broken\"", "\"models/broken.glb\"", "bad header"}},
      {"loader gives nothing",
       Store().LoadAsync<Empty>("Models/Broken"),
       {"\"Models/Broken\"", "returned nothing"}},
      {"no loader",
       Store().LoadAsync<Unloadable>("Texts/Hello"),
       {"\"Texts/Hello\"", "\"text/hello.txt\"", "no loader for Unloadable"}},
      {"text has no parts",
       Store().LoadAsync<std::string>("Texts/Hello", "Sub"),
       {"\"Texts/Hello[Sub]\"", "no parts"}},
  };
  int completed = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(c.handle.Status(), AssetStatus::Loading) << c.what << ": failures complete later too";
    // The handle in the table is const, so the action is attached through a temporary copy. Copies
    // share one load, and the action stays with that load after the copy is gone.
    AnyAssetHandle(c.handle).OnCompleted(
        [&](const AnyAssetHandle& h) { completed += h.Status() == AssetStatus::Failed; });
  }
  Frames(1);
  EXPECT_EQ(completed, static_cast<int>(cases.size()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.handle.Status(), AssetStatus::Failed);
    EXPECT_EQ(c.handle.ResultAs<std::string>(), nullptr);
    for (const auto& part : c.parts) EXPECT_TRUE(Has(c.handle.Error(), part)) << c.handle.Error();
  }
  // A failed load leaves nothing behind in the store's holds.
  EXPECT_EQ(Store().HeldCount(), 0u);
}

TEST_F(AssetTest, NoKeyIdOrFileLeadsOutsideTheRoot) {
  // Both files exist, so when the links to them fail further down, the cause cannot be a missing
  // file.
  content_.WriteAt(content_.Base() / "secret.txt", "secret");
  content_.WriteAt(content_.Base() / "content-old/secret.txt", "secret");
  // Absolute paths, ".." segments, backslashes, control characters, and empty or "." segments.
  // "text/.." would stay within the root and is refused all the same: the rule goes by the form of
  // the text, not by where it ends up. The `s` suffix on the text with the zero byte keeps the
  // part after the zero, which a plain literal would lose.
  const std::vector<std::string> bad = {"",
                                        "/etc/passwd",
                                        "../secret.txt",
                                        "text/../../secret.txt",
                                        "text/..",
                                        "..",
                                        "text\\hello.txt",
                                        "..\\secret.txt",
                                        "te\0xt"s,
                                        "line\nbreak",
                                        "tab\t",
                                        "del\x7f",
                                        "text//hello.txt",
                                        "./text/hello.txt",
                                        "text/",
                                        "/"};
  for (const auto& text : bad) {
    SCOPED_TRACE(QuotedText(text));
    // Each text is tried in all three places, as key, as file and as id, since each of them comes
    // from the catalogue or a caller.
    EXPECT_THROW(Store().Register({text, "", "text/hello.txt"}), AssetError);
    EXPECT_THROW(Store().Register({"Fine/Key", "", text}), AssetError);
    if (!text.empty()) {  // an empty id means "no id"
      EXPECT_THROW(Store().Register({"Fine/Key", text, "text/hello.txt"}), AssetError);
    }
    // Fine/Key itself is a good key, so a half-done Register would leave it behind, and the next
    // round would then fail for being a duplicate instead of for its text.
    EXPECT_FALSE(Store().Locate("Fine/Key")) << "a refused entry adds nothing";
    // Unlike Register, a load does not throw on a bad key; it gives a handle that fails in the
    // next frame.
    auto handle = Store().LoadAsync<std::string>(text);
    Frames(1);
    EXPECT_EQ(handle.Status(), AssetStatus::Failed);
    // These words tell a refused form from a well-formed key that is merely unknown, whose message
    // reads "no such address key or asset id".
    EXPECT_TRUE(Has(handle.Error(), "the key ")) << handle.Error();
  }

  // Links are followed before the check, and the root is compared by whole segments.
  namespace fs = std::filesystem;
  fs::create_symlink(content_.Base() / "secret.txt", content_.Path() / "text/link.txt");
  fs::create_symlink(content_.Base() / "content-old", content_.Path() / "old");
  fs::create_symlink(content_.Path() / "text", content_.Path() / "inside");
  // Register accepts these because their text is well formed; where a link leads is found out when
  // the file is loaded.
  Store().Register({"Link/File", "", "text/link.txt"});
  Store().Register({"Link/Folder", "", "old/secret.txt"});
  Store().Register({"Link/Inside", "", "inside/hello.txt"});
  // Names that only look like a way up are plain names.
  content_.Write("..dots/x..y.txt", "dots");
  // The segment is "..dots", which begins with two dots but is not "..", so a check that searches
  // the text for ".." would wrongly refuse it.
  Store().Register({"Odd/Dots", "", "..dots/x..y.txt"});
  auto file = Store().LoadAsync<std::string>("Link/File");
  auto folder = Store().LoadAsync<std::string>("Link/Folder");
  auto inside = Store().LoadAsync<std::string>("Link/Inside");
  auto dots = Store().LoadAsync<std::string>("Odd/Dots");
  Frames(1);
  for (const auto* h : {&file, &folder}) {
    EXPECT_EQ(h->Status(), AssetStatus::Failed) << h->Key();
    EXPECT_TRUE(Has(h->Error(), "leads outside the content root")) << h->Error();
  }
  ASSERT_EQ(inside.Status(), AssetStatus::Succeeded) << inside.Error();
  EXPECT_EQ(*inside.Result(), "hello");
  ASSERT_EQ(dots.Status(), AssetStatus::Succeeded) << dots.Error();
  EXPECT_EQ(*dots.Result(), "dots");
}

TEST_F(AssetTest, CatalogueIsReadOnSetRootAndDamageIsRefusedWhole) {
  // Locate goes by the entry alone and does not need the file to be loaded.
  EXPECT_EQ(Store().Locate("Texts/Hello")->file, "text/hello.txt");
  EXPECT_EQ(Store().Locate("9b21")->key, "Texts/Bye") << "found by asset id too";
  EXPECT_FALSE(Store().Locate("Texts/Nothing"));
  auto keys = [](const std::vector<AssetEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.key);
    return out;
  };
  // Entries come in catalogue order, and Texts/Missing is listed although its file does not exist.
  EXPECT_EQ(keys(Store().Locations("greetings")),
            (std::vector<std::string>{"Texts/Hello", "Texts/Missing"}));
  // An entry added by hand joins the label lists after those of the catalogue.
  Store().Register({"Texts/Later", "", "text/hello.txt", "text", {"short"}});
  EXPECT_EQ(keys(Store().Locations("short")),
            (std::vector<std::string>{"Texts/Hello", "Texts/Bye", "Texts/Later"}));
  EXPECT_TRUE(Store().Locations("none").empty());
  // Keys and ids share one set of names, because a lookup accepts either. So a taken key, a key
  // equal to some entry's id, and an id equal to some entry's key are all refused.
  EXPECT_THROW(Store().Register({"Texts/Hello", "", "text/bye.txt"}), AssetError);
  EXPECT_THROW(Store().Register({"0f3a", "", "text/bye.txt"}), AssetError)
      << "a key may not be an id";
  EXPECT_THROW(Store().Register({"Texts/Other", "Texts/Bye", "text/bye.txt"}), AssetError);

  struct Damage {
    std::string text;
    std::vector<std::string> parts;
  };
  const std::vector<Damage> damaged = {
      {"{\"entries\": [", {"addresses.json: line 1, column 14"}},
      {"[]", {"addresses.json: expected an object"}},
      {R"({"entries": [{"key": "a", "file": 3}]})", {"entries[0].file: expected a string"}},
      {R"({"entries": [{"key": "a", "file": "a", "labels": "x"}]})", {"entries[0].labels"}},
      {R"({"entries": [{"file": "a.txt"}]})", {"entries[0]: key \"\" is empty"}},
      {R"({"entries": [{"key": "a"}]})", {"entries[0]: file \"\" is empty"}},
      {R"({"entries": [{"key": "a", "file": "../a"}]})",
       {"entries[0]: file \"../a\" has a \"..\""}},
      {R"({"entries": [{"key": "a", "file": "x"}, {"key": "a", "file": "y"}]})",
       {"entries[1]: \"a\" is used by another entry"}},
      {R"({"entries": [{"key": "a", "id": "b", "file": "x"}, {"key": "b", "file": "y"}]})",
       {"entries[1]: \"b\" is used by another entry"}},
  };
  // One folder serves every case; each round overwrites its addresses.json.
  ContentRoot other;
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.text);
    other.Write("addresses.json", d.text);
    try {
      Store().SetRoot(other.Path());
      ADD_FAILURE() << "accepted";
    } catch (const json::Error& error) {
      // The message has to give the full path, which tells this catalogue from that of the root
      // still in use.
      EXPECT_TRUE(Has(error.what(), (other.Path() / "addresses.json").string())) << error.what();
      for (const auto& part : d.parts) EXPECT_TRUE(Has(error.what(), part)) << error.what();
    }
    EXPECT_EQ(Store().Root(), CanonicalRoot(content_.Path())) << "a refused root changes nothing";
    // Texts/Later was registered by hand, so it would be lost if the entries were cleared before
    // the new catalogue proved good.
    EXPECT_TRUE(Store().Locate("Texts/Later"));
  }

  // A root without a catalogue has none, and replaces the old one with it.
  ContentRoot bare;
  Store().SetRoot(bare.Path());
  EXPECT_FALSE(Store().Locate("Texts/Hello"));
  // Texts/Later had this label too, so an empty list shows that entries added by hand go with the
  // old root as well.
  EXPECT_TRUE(Store().Locations("short").empty());
}

TEST_F(AssetTest, WaitForCompletionFinishesTheLoadAndItsActionsHere) {
  Store().RegisterLoader<MainBlob>(
      [](AssetSource& source) {
        auto blob = std::make_shared<MainBlob>();
        blob->bytes = source.bytes;
        return blob;
      },
      {.onWorker = false});
  auto text = Store().LoadAsync<std::string>("Texts/Hello");
  // Needs the main thread, the very one that will be waiting, so the wait has to run this loader
  // itself.
  auto onMain = Store().LoadAsync<MainBlob>("Texts/Bye");
  auto failed = Store().LoadAsync<std::string>("Texts/Missing");
  int runs = 0;
  text.OnCompleted([&](const AssetHandle<std::string>&) {
    ++runs;
    onMain.WaitForCompletion();  // waits may nest inside actions
    EXPECT_EQ(onMain.Result()->bytes, "bye");
  });
  // No frame has run so far: the wait alone finishes the load and calls its action before it
  // returns.
  text.WaitForCompletion();
  EXPECT_EQ(text.Status(), AssetStatus::Succeeded);
  EXPECT_EQ(*text.Result(), "hello");
  EXPECT_EQ(runs, 1);
  // A failure ends the wait like a success does; it is told by the status and not by a throw.
  failed.WaitForCompletion();
  EXPECT_EQ(failed.Status(), AssetStatus::Failed);
  text.WaitForCompletion();  // a finished load returns at once
  Frames(1);
  // The frame after the wait must not run the action a second time.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Store().LoadingCount(), 0u);

  // A handle made without a load is never done, so waiting on it could not end. Both the wait and
  // OnCompleted throw instead.
  const AnyAssetHandle none;
  EXPECT_EQ(none.Status(), AssetStatus::None);
  EXPECT_FALSE(none.IsDone());
  EXPECT_THROW(none.WaitForCompletion(), std::logic_error);
  EXPECT_THROW(AnyAssetHandle().OnCompleted([](const AnyAssetHandle&) {}), std::logic_error);
}

TEST_F(AssetTest, WaitingForALoadThatAWorkerIsReadingBlocksUntilItEnds) {
  // `started` tells this thread that the loader is running, and `release` lets the loader go on,
  // so the test can hold the load halfway.
  std::atomic<bool> started{false}, release{false};
  Store().RegisterLoader<Blob>([&](AssetSource& source) {
    started = true;
    while (!release) std::this_thread::yield();
    auto blob = std::make_shared<Blob>();
    blob->bytes = source.bytes;
    return blob;
  });
  // The spin that follows makes sure the load is already under way in a worker, so the wait below
  // has to block for it and cannot take the load over.
  auto handle = Store().LoadAsync<Blob>("Texts/Hello");
  while (!started) std::this_thread::yield();
  // The release has to come from another thread, because this one is blocked in WaitForCompletion.
  std::thread releaser([&] {
    // The pause makes it likely that the wait has begun before the loader is let go. The result is
    // the same if it has not.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
  });
  handle.WaitForCompletion();
  // Joined before the ASSERTs: a failed ASSERT returns from the test, and destroying a thread that
  // is still joinable ends the program.
  releaser.join();
  ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
  EXPECT_EQ(handle.Result()->bytes, "hello");
}

TEST_F(AssetTest, OnlyReadyLoadsCompleteWhenFramesMustNotWait) {
  // With this off, a frame completes just the loads that are ready. Left on, a frame would wait
  // for the held loader below and never return, since the release comes later on this same thread.
  Store().SetCompleteNextFrame(false);
  std::atomic<bool> release{false};
  Store().RegisterLoader<Blob>([&](AssetSource& source) {
    while (!release) std::this_thread::yield();
    auto blob = std::make_shared<Blob>();
    blob->bytes = source.bytes;
    return blob;
  });
  // Started first and held back, so the quick load can only finish by overtaking it; start order
  // does not bind loads that are not ready.
  auto slow = Store().LoadAsync<Blob>("Texts/Hello");
  auto quick = Store().LoadAsync<std::string>("Texts/Bye");
  EXPECT_TRUE(StepUntil([&] { return quick.IsDone(); }));
  // A few more frames, to show that they neither block on the slow load nor complete it early.
  Frames(3);
  EXPECT_EQ(slow.Status(), AssetStatus::Loading);
  release = true;
  EXPECT_TRUE(StepUntil([&] { return slow.IsDone(); }));
  EXPECT_EQ(slow.Result()->bytes, "hello");
}

TEST_F(AssetTest, ManyLoadsEachCompleteOnceWithTheirOwnFile) {
  // Load i reads file i % 16, so 200 loads read files 0 to 7 thirteen times each and files 8 to 15
  // twelve times, with many reads of one file under way together.
  constexpr int kFiles = 16, kLoads = 200;
  for (int i = 0; i < kFiles; ++i) {
    const std::string file = "many/" + std::to_string(i) + ".txt";
    // Each file has its own length and letter, such as 1003 times 'd' for file 3, so bytes cut
    // short or mixed between loads would show.
    content_.Write(file, std::string(1000 + i, static_cast<char>('a' + i)));
    Store().Register({"Many/" + std::to_string(i), "", file});
  }
  for (bool nextFrame : {true, false}) {
    SCOPED_TRACE(nextFrame);
    Store().SetCompleteNextFrame(nextFrame);
    std::vector<AssetHandle<std::string>> handles;
    // Sized in full before the loads start, as each action adds to its own slot by index.
    std::vector<int> calls(kLoads, 0);
    for (int i = 0; i < kLoads; ++i) {
      handles.push_back(Store().LoadAsync<std::string>("Many/" + std::to_string(i % kFiles)));
      // `i` is captured by value because the loop changes it before the actions run; `calls` is
      // captured by reference and outlives them.
      handles.back().OnCompleted([&calls, i](const AssetHandle<std::string>&) { ++calls[i]; });
    }
    if (nextFrame) Frames(1);
    // StepUntil tests before it steps, so after the single frame above it returns at once if all
    // loads are done. With the switch off it steps until the workers have caught up.
    EXPECT_TRUE(StepUntil([&] { return Store().LoadingCount() == 0; }));
    for (int i = 0; i < kLoads; ++i) {
      ASSERT_EQ(handles[i].Status(), AssetStatus::Succeeded) << handles[i].Error();
      EXPECT_EQ(*handles[i].Result(),
                std::string(1000 + i % kFiles, static_cast<char>('a' + i % kFiles)));
      EXPECT_EQ(calls[i], 1);
    }
  }
}

TEST_F(AssetTest, ReleaseDropsOnlyTheStoresHold) {
  auto a = Store().LoadAsync<std::string>("Texts/Hello");
  auto b = Store().LoadAsync<std::string>("Texts/Bye");
  auto failed = Store().LoadAsync<std::string>("Texts/Missing");
  Frames(1);
  // Two and not three, as the failed load is not held.
  EXPECT_EQ(Store().HeldCount(), 2u);
  EXPECT_TRUE(Store().Release(a));
  EXPECT_EQ(Store().HeldCount(), 1u);
  EXPECT_EQ(*a.Result(), "hello") << "the handle still holds it";
  // The result tells whether there was a hold to drop, so a second release, a failed load and an
  // empty handle all give false.
  EXPECT_FALSE(Store().Release(a));
  EXPECT_FALSE(Store().Release(failed));
  EXPECT_FALSE(Store().Release(AnyAssetHandle()));

  // The asset goes with the last holder.
  std::weak_ptr<std::string> watch = a.Result();
  // The store let go above and `watch` is a weak pointer, which keeps nothing alive, so this
  // handle was the last holder.
  a = {};
  EXPECT_TRUE(watch.expired());

  // Released while loading: it completes, but the store never holds it.
  auto early = Store().LoadAsync<std::string>("Texts/Hello");
  // True although nothing has been decoded yet: the hold that the load would have had is given up
  // in advance.
  EXPECT_TRUE(Store().Release(early));
  Frames(1);
  EXPECT_EQ(early.Status(), AssetStatus::Succeeded);
  // The one hold left is that of `b`; `early` has its asset through its handle alone.
  EXPECT_EQ(Store().HeldCount(), 1u);

  Store().Clear();
  EXPECT_EQ(Store().HeldCount(), 0u);
  // Clear drops the store's holds but not those of handles, so a finished asset outlives it here.
  EXPECT_EQ(*b.Result(), "bye");
}

TEST_F(AssetTest, ActionsAreGuardedEndWithTheirOwnerAndMayStartLoads) {
  // The action that throws below logs one error, which the fixture is told to expect.
  expectedErrors = 1;
  log::Capture log;
  auto owner = std::make_unique<Object>();
  std::vector<std::string> ran;
  // Declared out here because the action assigns it, and the load it starts is looked at after
  // that action has ended.
  AssetHandle<std::string> next;
  auto handle = Store().LoadAsync<std::string>("Texts/Hello");
  // Tied to the owner's life: once the owner is destroyed the action is skipped, so it cannot
  // reach into a dead object.
  handle.OnCompleted(*owner, [&](const AssetHandle<std::string>&) { ran.push_back("owned"); });
  // Placed between the other two so that the last action shows whether a throw stops those after
  // it.
  handle.OnCompleted([](const AssetHandle<std::string>&) { throw std::runtime_error("boom"); });
  handle.OnCompleted([&](const AssetHandle<std::string>&) {
    ran.push_back("after the throw");
    next = Store().LoadAsync<std::string>("Texts/Bye");
  });
  // Has to come before the frame, while the load is still waiting to complete.
  owner.reset();
  Frames(1);
  EXPECT_EQ(ran, std::vector<std::string>{"after the throw"});
  EXPECT_TRUE(log.Contains("asset \"Texts/Hello\" completion: uncaught error: boom")) << log.All();
  // Were it completed within the same frame, an action that starts another load each time could
  // keep that frame from ending.
  EXPECT_EQ(next.Status(), AssetStatus::Loading) << "a load started in an action completes later";
  Frames(1);
  EXPECT_EQ(next.Status(), AssetStatus::Succeeded);
}

TEST_F(AssetTest, ClearFailsLoadsStillRunningWithoutCallingTheirActions) {
  auto handle = Store().LoadAsync<std::string>("Texts/Hello");
  bool ran = false;
  handle.OnCompleted([&](const AssetHandle<std::string>&) { ran = true; });
  Store().Clear();
  // The status changes inside Clear, with no frame in between, so code that polls the handle does
  // not wait for ever.
  EXPECT_EQ(handle.Status(), AssetStatus::Failed);
  EXPECT_TRUE(Has(handle.Error(), "cleared")) << handle.Error();
  // The frame gives a leftover action the chance to run, which it must not.
  Frames(1);
  EXPECT_FALSE(ran);
  // The store still works after a clear.
  auto again = Store().LoadAsync<std::string>("Texts/Hello");
  Frames(1);
  EXPECT_EQ(*again.Result(), "hello");
}

// A data table of the tests.
struct Prices : Object {
  int gold = 0;
  std::vector<std::string> names;
  // Not among Fields, so no file can set it; it only counts the calls of OnLoaded.
  int loadedCalls = 0;
  // Read from the file, so a table's own text can make its load fail in the hook.
  bool failOnLoaded = false;
  // Runs after the fields have been filled, which is why it can test a flag that came from the
  // file. A throw from here makes the whole load fail.
  void OnLoaded() {
    ++loadedCalls;
    if (failOnLoaded) throw std::runtime_error("gold must be even");
  }
  static auto Fields() {
    return std::tuple{JSON_FIELD(Prices, gold), JSON_FIELD(Prices, names),
                      JSON_FIELD(Prices, failOnLoaded)};
  }
};

TEST_F(AssetTest, DataTablesLoadOnceAndStayUntilClear) {
  // A table's name is its path below tables/ without the extension, so this file is "Shop/Prices".
  content_.Write("tables/Shop/Prices.json", R"({"gold": 500, "names": ["Hair30", "Emotion04"]})");
  Prices* prices = Store().LoadData<Prices>("Shop/Prices");
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(prices->gold, 500);
  EXPECT_EQ(prices->names, (std::vector<std::string>{"Hair30", "Emotion04"}));
  EXPECT_EQ(prices->loadedCalls, 1);
  EXPECT_EQ(prices->Name(), "Shop/Prices");

  // The file changes while the table is loaded; the same pointer and the count of 1 below show
  // that it is not read again.
  content_.Write("tables/Shop/Prices.json", R"({"gold": 20})");
  EXPECT_EQ(Store().LoadData<Prices>("Shop/Prices"), prices) << "read once";
  EXPECT_EQ(prices->loadedCalls, 1);

  // The Ref notices that its object is gone, whereas the raw `prices` dangles after Clear and must
  // be fetched again before use.
  Ref<Prices> ref = prices;
  Store().Clear();
  EXPECT_FALSE(ref) << "Clear frees the table";
  prices = Store().LoadData<Prices>("Shop/Prices");
  ASSERT_NE(prices, nullptr);
  // The new text is read this time: 20 and not 500.
  EXPECT_EQ(prices->gold, 20);
}

TEST_F(AssetTest, MissingOrDamagedTablesYieldNothingAndAreTriedAgain) {
  struct Case {
    // An empty `text` means that no file is written for the case.
    std::string name, text, logged;
  };
  // The cases fail at different stages: finding the file, parsing it, reading its fields, the
  // OnLoaded hook, and the check of the name. The last name would lead from tables/ up to the
  // catalogue, which does lie in the root.
  const std::vector<Case> cases = {
      {"absent", "", "\"tables/absent.json\": no such data table"},
      {"badtype", R"({"gold": "many"})", "tables/badtype.json: gold: expected a whole number"},
      {"badlist", R"({"names": ["a", 3]})", "tables/badlist.json: names[1]: expected a string"},
      {"badtext", R"({"gold": )", "tables/badtext.json: line 1"},
      {"notobject", R"([1])", "tables/notobject.json: expected an object"},
      {"hook", R"({"failOnLoaded": true})", "tables/hook.json: gold must be even"},
      {"../addresses", "", "the table name has a \"..\" segment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.empty()) content_.Write("tables/" + c.name + ".json", c.text);
    // A fresh capture for each case, so a message logged by an earlier one cannot satisfy the
    // check.
    log::Capture log;
    // Failures give null and a log line, not an exception, so callers must test the pointer.
    EXPECT_EQ(Store().LoadData<Prices>(c.name), nullptr);
    EXPECT_TRUE(log.Contains(c.logged)) << log.All();
  }
  // One table was missing before and the other damaged; neither failure may be remembered once the
  // file is good.
  content_.Write("tables/absent.json", R"({"gold": 7})");
  content_.Write("tables/badtype.json", R"({"gold": 8})");
  // An ASSERT, because the next line follows the pointer.
  ASSERT_NE(Store().LoadData<Prices>("absent"), nullptr) << "looked up again";
  EXPECT_EQ(Store().LoadData<Prices>("absent")->gold, 7);
  EXPECT_EQ(Store().LoadData<Prices>("badtype")->gold, 8);
}

}  // namespace
