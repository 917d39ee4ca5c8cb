// The build labels: what each shows, when it hides itself, and what it does without settings.
#include <fmt/format.h>

#include "engine/core/application.h"
#include "foundation/settings/environment_info.h"
#include "support/content_root.h"
#include "support/engine_fixture.h"

using Kestal::Core::BuildSettings;
using Kestal::Core::EnvironmentDebug;
using Kestal::Core::EnvironmentInfo;
using Env = BuildSettings::RuntimeEnvironment;

namespace {

// A marker text: a label that still reads this was never written to by its component.
constexpr const char* kUntouched = "label as built";

class EnvironmentLabels : public EngineTest {
 protected:
  // A fresh run whose build table names `env`, with distinct build numbers per platform.
  void Launch(Env env) {
    // The restart comes first, so that each case reads its own table instead of settings held from
    // an earlier case, and so that the root is set on the restarted engine.
    Restart();
    // Doubled braces are fmt's escape for a literal brace. With Production, whose number is 1, the
    // file begins {"runtimeEnvironment": 1.
    content.Write("tables/BuildSettings.json",
                  fmt::format(R"({{"runtimeEnvironment": {}, "androidBundleVersionCode": "41", "iosBuildNumber": "7"}})",
                              static_cast<int>(env)));
    E().Assets().SetRoot(content.Path());
  }
  // A label object with the component T built onto it; `setUp` sets T's fields before its hooks.
  template <class T, class SetUp>
  T& Labelled(SetUp setUp) {
    // The scope holds the creation hooks back until it closes on return. By then the text is
    // attached and `setUp` has run, so the hooks see the finished fields, and the caller receives
    // a label whose hooks have already run.
    engine::World::BuildScope scope(W());
    auto& o = engine::CreateObject("Label");
    auto& text = o.AddComponent<engine::Text>(kUntouched);
    auto& label = o.AddComponent<T>();
    label.text = text;
    setUp(label);
    return label;
  }
  ContentRoot content;
};

}  // namespace

TEST(BuildNumber, EachPlatformShowsItsOwnNumber) {
  BuildSettings settings;
  settings.androidBundleVersionCode = "41";
  settings.iosBuildNumber = "7";
  // The three editors share Android's number. A platform without a number of its own, or an empty
  // name, yields an empty string and not an error.
  const struct {
    const char* platform;
    const char* build;
  } cases[] = {{"Android", "41"}, {"WindowsEditor", "41"}, {"LinuxEditor", "41"}, {"OSXEditor", "41"},
               {"IPhonePlayer", "7"}, {"LinuxPlayer", ""},  {"WebGLPlayer", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(Kestal::Core::BuildNumberFor(c.platform, settings), c.build) << c.platform;
}

TEST_F(EnvironmentLabels, InfoShowsTheVersionUnlessAProductionBuildHidesIt) {
  // The expected text follows the platform the test runs on: it ends in "_b41" on Android, in
  // "_b7" on an iPhone, and in a bare "_b" elsewhere.
  const std::string shown = fmt::format("v{}_b{}", engine::ApplicationVersion(),
                                        engine::PlatformName() == "Android"        ? "41"
                                        : engine::PlatformName() == "IPhonePlayer" ? "7"
                                                                                   : "");
  // Development shows the label even with showInfo off, while Production shows it only with
  // showInfo on.
  const struct {
    Env env;
    bool showInfo, keep;
    bool visible;  // active, labelled and (when kept) moved to the scene that survives loads
  } cases[] = {
      {Env::Development, false, false, true}, {Env::Development, false, true, true},
      {Env::Production, true, true, true},    {Env::Production, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("env {} showInfo {} keep {}", static_cast<int>(c.env), c.showInfo, c.keep));
    Launch(c.env);
    auto& info = Labelled<EnvironmentInfo>([&](EnvironmentInfo& i) {
      i.showInfo = c.showInfo;
      i.keepAcrossScenes = c.keep;
    });
    engine::SceneObject& o = info.Owner();
    EXPECT_EQ(o.ActiveSelf(), c.visible);
    EXPECT_EQ(info.IsActiveAndEnabled(), c.visible) << "a hidden label is never enabled";
    EXPECT_EQ(info.text->GetText(), c.visible ? shown : kUntouched);
    // In the last row keep is set but the label is hidden, so it must not move: being hidden wins
    // over being kept.
    EXPECT_EQ(o.Scene() == engine::World::kPersistentScene, c.visible && c.keep);
  }
}

TEST_F(EnvironmentLabels, DebugLabelShowsOnlyInDevelopmentFromItsFirstFrame) {
  Launch(Env::Development);
  auto& debug = Labelled<EnvironmentDebug>([](EnvironmentDebug&) {});
  // Unlike the info label, which is checked without a frame passing, this one writes its text in
  // its first frame.
  EXPECT_EQ(debug.text->GetText(), kUntouched) << "nothing before the first frame";
  Frames(1);
  EXPECT_EQ(debug.text->GetText(),
            fmt::format("{}_{}_Development", engine::PlatformName(), engine::ApplicationVersion()));
  EXPECT_TRUE(debug.Owner().ActiveSelf());

  // Launch restarts the engine, so the second half builds a new label and leaves `debug` alone
  // from here on.
  Launch(Env::Production);
  auto& hidden = Labelled<EnvironmentDebug>([](EnvironmentDebug&) {});
  Frames(1);
  EXPECT_FALSE(hidden.Owner().ActiveSelf());
  EXPECT_EQ(hidden.text->GetText(), kUntouched);
}

TEST_F(EnvironmentLabels, WithoutBuildSettingsBothFailLoudlyAndChangeNothing) {
  // No table at all: neither label may guess an environment (a guess would show or hide them).
  engine::log::Capture capture;
  // Asking to be kept gives the scene check below its meaning: the label stays where it is because
  // the settings are missing, not because nobody wanted it moved.
  auto& info = Labelled<EnvironmentInfo>([](EnvironmentInfo& i) { i.keepAcrossScenes = true; });
  auto& debug = Labelled<EnvironmentDebug>([](EnvironmentDebug&) {});
  Frames(1);
  // One error for each of the two labels.
  expectedErrors = 2;
  for (engine::Component* c : {static_cast<engine::Component*>(&info), static_cast<engine::Component*>(&debug)}) {
    EXPECT_TRUE(c->Owner().ActiveSelf());
    EXPECT_NE(c->Owner().Scene(), engine::World::kPersistentScene);
  }
  EXPECT_EQ(info.text->GetText(), kUntouched);
  EXPECT_EQ(debug.text->GetText(), kUntouched);
  EXPECT_TRUE(capture.Contains("no BuildSettings table")) << capture.All();
}
