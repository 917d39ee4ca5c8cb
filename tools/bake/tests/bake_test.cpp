// The bake: what it makes of each kind of input, what it redoes, and how it fails.

#include <algorithm>
#include <filesystem>

#include "bake_fixture.h"
#include "run_process.h"

namespace {

using nlohmann::json;

// Returns a null json when the key is absent, which lets callers test for missing entries with
// is_null.
json EntryOf(const json& catalogue, const std::string& key) {
  for (const auto& e : catalogue["entries"])
    if (e["key"] == key) return e;
  return nullptr;
}

TEST_F(BakeTest, BakesEachKindAndListsItInTheCatalogue) {
  Write("tables/Prices.json", R"({"hat": 10})");
  Write("art/ui/logo.svg", Svg(40, 20));
  Write("art/icon.svg", Svg(10, 10));
  Write("art/icon.sprite.json", R"({"width": 64})");
  Write("sound/Pop.score", Score());
  Write("sound/Theme.score", Score("C4/1", true));
  // Neither this file nor the next holds valid JSON, so the report can be Ok only if the bake
  // passes over both.
  Write(".hidden/skip.json", "{");
  Write("addresses.json", "not the catalogue");

  const auto report = Run();
  ASSERT_TRUE(report.Ok()) << errors_.str();
  // One table, two sprites and two scores; the size file belongs to its sprite and is not counted.
  EXPECT_EQ(report.baked, 5);
  EXPECT_EQ(Read(out_ / "tables/Prices.json"), R"({"hat": 10})");
  // Byte 0 of a PNG is not a letter; the name follows in bytes 1 to 3.
  EXPECT_EQ(Read(out_ / "art/ui/logo.png").substr(1, 3), "PNG");
  EXPECT_EQ(Read(out_ / "sound/Pop.wav").substr(0, 4), "RIFF");
  EXPECT_FALSE(std::filesystem::exists(out_ / ".hidden"));

  const json catalogue = Catalogue();
  EXPECT_EQ(catalogue["entries"].size(), 5u);
  struct Case {
    std::string key, file, type;
    std::vector<std::string> labels;
  };
  for (const Case& c : std::vector<Case>{
           {"tables/Prices", "tables/Prices.json", "table", {"tables"}},
           {"art/ui/logo", "art/ui/logo.png", "sprite", {"art"}},
           {"art/icon", "art/icon.png", "sprite", {"art"}},
           {"sound/Pop", "sound/Pop.wav", "sound", {"sound"}},
           {"sound/Theme", "sound/Theme.wav", "music", {"sound", "music"}},
       }) {
    const json e = EntryOf(catalogue, c.key);
    // Stops the test here, before the fields of a null entry are read.
    ASSERT_FALSE(e.is_null()) << c.key;
    EXPECT_EQ(e["file"], c.file);
    EXPECT_EQ(e["type"], c.type);
    EXPECT_EQ(e["labels"].get<std::vector<std::string>>(), c.labels);
    // The id depends on the key alone, so it can be computed again without the catalogue.
    EXPECT_EQ(e["id"], bake::AssetId(c.key));
  }
  EXPECT_NE(bake::AssetId("art/icon"), bake::AssetId("art/logo"));
  // The size file's width wins and keeps the drawing square; the PNG header says 64 x 64.
  const std::string icon = Read(out_ / "art/icon.png");
  // A PNG has 8 signature bytes, then 4 of chunk length and 4 of chunk type. The width fills bytes
  // 16 to 19 and the height 20 to 23, high byte first, so these two are the low bytes.
  EXPECT_EQ(static_cast<unsigned char>(icon[19]), 64);
  EXPECT_EQ(static_cast<unsigned char>(icon[23]), 64);
}

// One folder goes through a chain of runs, and each count depends on what the steps before it left
// behind.
TEST_F(BakeTest, SkipsWhatIsUnchangedAndRedoesWhatChanged) {
  Write("tables/A.json", "[1]");
  Write("art/s.svg", Svg(8, 8));
  Write("sound/Pop.score", Score());
  ASSERT_EQ(Run().baked, 3);
  // Kept to show that a run with nothing to do leaves the file untouched, rather than writing the
  // same bytes again.
  const auto wavTime = std::filesystem::last_write_time(out_ / "sound/Pop.wav");
  const std::string wav = Read(out_ / "sound/Pop.wav");

  auto again = Run();
  EXPECT_EQ(again.baked, 0);
  EXPECT_EQ(again.upToDate, 3);
  EXPECT_EQ(std::filesystem::last_write_time(out_ / "sound/Pop.wav"), wavTime);
  // The catalogue lists up-to-date assets as well, not just those baked in this run.
  EXPECT_EQ(Catalogue()["entries"].size(), 3u);

  Write("sound/Pop.score", Score("C6/8 E6 G6/4"));
  auto changed = Run();
  EXPECT_EQ(changed.baked, 1);
  EXPECT_EQ(changed.upToDate, 2);
  // Run clears the printed lines first, so this finds the score in the output of the latest run
  // only.
  EXPECT_NE(progress_.str().find("sound/Pop.score"), std::string::npos) << progress_.str();
  EXPECT_NE(Read(out_ / "sound/Pop.wav"), wav);

  // A size file is an input of its sprite; a lost output is made again.
  Write("art/s.sprite.json", R"({"height": 16})");
  std::filesystem::remove(out_ / "tables/A.json");
  // The two are the sprite, for its new size file, and the table, for its missing output; the
  // score stays as it is.
  EXPECT_EQ(Run().baked, 2);

  // A removed source takes its output and its entry with it.
  std::filesystem::remove(content_ / "tables/A.json");
  auto removed = Run();
  EXPECT_EQ(removed.removed, 1);
  EXPECT_FALSE(std::filesystem::exists(out_ / "tables/A.json"));
  EXPECT_TRUE(EntryOf(Catalogue(), "tables/A").is_null());

  // Another version of the tool redoes everything.
  bake::Options options{content_, out_, 0, "rsvg-convert", "other"};
  // Run bakes with version "test", so "other" differs from what the outputs were made with. The
  // sprite and the score are what remains after the table was removed.
  EXPECT_EQ(bake::Bake(options, progress_, errors_).baked, 2);
}

// Puts all the bad inputs into one run, then repairs them together.
TEST_F(BakeTest, ABadInputIsNamedAndTriedAgainOnceFixed) {
  struct Case {
    std::string file, bytes, fixed, expected;
  };
  const std::vector<Case> cases = {
      {"tables/Bad.json", "{\n  \"a\": 1,\n  \"b\": }\n", "{}", "tables/Bad.json:3:8: not valid JSON"},
      {"art/Bad.svg", "<svg width=\"10\" height=\"10\"><circle", Svg(4, 4), "art/Bad.svg: rsvg-convert could not draw it"},
      {"art/NoSize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", Svg(4, 4), "art/NoSize.svg: it has no size"},
      {"sound/Bad.score", "instrument a\nend\npart p\n  a: C4/4 H4\nend\n", Score(), "sound/Bad.score:4:11: expected a pitch"},
      {"sound/Silent.score", "instrument a\n  volume 0\nend\npart p\n  a: C4\nend\n", Score(), "sound/Silent.score: the score renders silence"},
  };
  Write("tables/Good.json", "{}");
  for (const Case& c : cases) Write(c.file, c.bytes);
  auto report = Run();
  // The exact count shows that the bake goes on past the first failure and that the good table
  // adds no error.
  ASSERT_EQ(report.errors.size(), cases.size()) << errors_.str();
  for (const Case& c : cases) {
    const auto hit = std::find_if(report.errors.begin(), report.errors.end(),
                                  [&](const std::string& e) { return e.find(c.expected) != std::string::npos; });
    EXPECT_NE(hit, report.errors.end()) << "no error like \"" << c.expected << "\" in:\n" << errors_.str();
  }
  EXPECT_FALSE(std::filesystem::exists(out_ / "addresses.json"));  // not written after a failure

  for (const Case& c : cases) Write(c.file, c.fixed);
  report = Run();
  EXPECT_TRUE(report.Ok()) << errors_.str();
  EXPECT_EQ(report.baked, static_cast<int>(cases.size()));
  // Good.json was baked during the failed run, and that work still counts: only the repaired files
  // are baked now.
  EXPECT_EQ(report.upToDate, 1);
}

// Four files give three errors, because the two Pop files share one key and are reported together.
TEST_F(BakeTest, RefusesNamesTheGameCouldNotLoadAndKeysUsedTwice) {
  Write("sound/Pop.score", Score());
  Write("sound/Pop.wav", "RIFF");
  Write("art/Tab\tName.svg", Svg(4, 4));
  Write("art/Lonely.sprite.json", "{}");
  const auto report = Run();
  std::string all;
  for (const auto& e : report.errors) all += e + "\n";
  EXPECT_EQ(report.errors.size(), 3u) << all;
  EXPECT_NE(all.find("key \"sound/Pop\" is also that of"), std::string::npos) << all;
  // The message spells the tab as the four characters \x09 instead of printing it raw.
  EXPECT_NE(all.find("Tab\\x09Name.svg: the name holds a control character"), std::string::npos) << all;
  EXPECT_NE(all.find("Lonely.sprite.json: a size file without"), std::string::npos) << all;
}

// File names full of shell syntax and option-like words must act as plain text: each asset is
// baked under its own name, and nothing in a name is carried out.
TEST_F(BakeTest, HostileFileNamesBakeAsPlainNames) {
  const std::vector<std::string> names = {
      "art/-w 1 --help; touch PWNED 'q\" $(touch PWNED2).svg",
      "art/--output=stolen.svg",
      "tables/; rm -rf content `touch PWNED3`.json",
      "sound/-rf \"a b\" ;.score",
  };
  Write(names[0], Svg(12, 6));
  Write(names[1], Svg(5, 5));
  Write(names[2], "{}");
  Write(names[3], Score());
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(content_);  // where a shell would have run the injected commands
  const auto report = Run();
  // Restored before the first ASSERT, since a failed one returns at once and would leave the
  // process inside a folder that TearDown deletes.
  std::filesystem::current_path(cwd);
  ASSERT_TRUE(report.Ok()) << errors_.str();
  EXPECT_EQ(report.baked, 4);
  EXPECT_TRUE(std::filesystem::exists(out_ / "art/-w 1 --help; touch PWNED 'q\" $(touch PWNED2).png"));
  EXPECT_TRUE(std::filesystem::exists(out_ / "art/--output=stolen.png"));
  EXPECT_TRUE(std::filesystem::exists(out_ / "tables/; rm -rf content `touch PWNED3`.json"));
  EXPECT_TRUE(std::filesystem::exists(out_ / "sound/-rf \"a b\" ;.wav"));
  // Looks for the files the names would have created, as commands or as an output option, in each
  // folder where they could plausibly land.
  for (const auto& dir : {content_, out_, base_, content_ / "art"})
    for (const char* canary : {"PWNED", "PWNED2", "PWNED3", "stolen.svg", "stolen.png"})
      EXPECT_FALSE(std::filesystem::exists(dir / canary)) << (dir / canary);
  EXPECT_FALSE(EntryOf(Catalogue(), "tables/; rm -rf content `touch PWNED3`").is_null());
}

// Runs the built program as a child process, so it covers the exit code and the printed text that
// callers of the tool depend on.
TEST_F(BakeTest, TheProgramExitsNonZeroNamingTheFile) {
  Write("tables/Broken.json", "[1, 2");
  const auto run = bake::RunProcess({BAKE_PROGRAM, content_.string(), out_.string()});
  ASSERT_TRUE(run.started) << run.output;
  EXPECT_EQ(run.exitCode, 1);
  // The text is 5 characters long and ends too early, so the error sits at column 6, just past the
  // end.
  EXPECT_NE(run.output.find("tables/Broken.json:1:6"), std::string::npos) << run.output;

  Write("tables/Broken.json", "[1, 2]");
  const auto fixed = bake::RunProcess({BAKE_PROGRAM, content_.string(), out_.string()});
  EXPECT_EQ(fixed.exitCode, 0) << fixed.output;
  EXPECT_NE(fixed.output.find("bake [1/1] tables/Broken.json"), std::string::npos) << fixed.output;
}

}  // namespace
