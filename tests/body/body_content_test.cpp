// The shipped body tables as the game reads them (the baked content beside the programs): the
// ranges make scoring work, the presets are complete and well named.
#include <filesystem>
#include <set>

#include "body/modify/body_ranges.h"
#include "body/modify/modify_path.h"
#include "body/modify/modify_path_so.h"
#include "support/engine_fixture.h"

namespace {

constexpr GenderType kRigs[] = {GenderType::Male, GenderType::Female, GenderType::WeirdFemale};

// Both tables are loaded anew for each test. A failed ASSERT in SetUp makes GoogleTest skip the
// test body, so the tests use the two pointers without checking them.
class BodyContent : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Starts from the running program, not the working directory: a program at build/bin/tests
    // finds build/content. The /proc link exists on Linux only.
    const auto root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    ASSERT_TRUE(std::filesystem::exists(root / "tables" / "BodyRanges.json"))
        << "build the content target first";
    // Must come before the loads, which look their tables up under this root.
    E().Assets().SetRoot(root);
    ranges = E().Assets().LoadData<BodyRanges>("BodyRanges");
    presets = E().Assets().LoadData<ModifyPathSO>("ModifyPathSO");
    ASSERT_NE(ranges, nullptr);
    ASSERT_NE(presets, nullptr);
  }
  // A path over one bone with that part's range.
  ModifyPath& PathFor(const BodyPartRange& range) {
    // Each call adds a new object to the test's world, which keeps the path alive after the
    // return.
    auto& p = W().CreateObject("Path").AddComponent<ModifyPath>();
    p.SetDefaultScale(range.min, range.normal, range.max);
    p.SetObjScale({W().CreateObject("Bone")});
    return p;
  }
  const BodyRanges* ranges = nullptr;
  const ModifyPathSO* presets = nullptr;
};

// What body scoring makes of it: below 30 percent meets the request.
constexpr float kMeets = 30;

TEST_F(BodyContent, UntouchedBodyMissesSmallAndBigWhileTheBotsRightDrawsMeetEachRequest) {
  for (GenderType g : kRigs) {
    const BodyRigRanges* rig = ranges->Rig(g);
    ASSERT_NE(rig, nullptr) << static_cast<int>(g);
    // Index 0 stands for no part, so the parts start at 1.
    for (std::size_t t = 1; t < kModifyPathTypeNames.size(); ++t) {
      const BodyPartRange* part = rig->Part(static_cast<ModifyPathType>(t));
      ASSERT_NE(part, nullptr) << kModifyPathTypeNames[t];
      ModifyPath& p = PathFor(*part);
      // The middle of the slider is the untouched body: it has to meet Medium and miss both other
      // sizes.
      p.OnValueChange(0.5f);
      EXPECT_GE(p.CompareRequestScale(HeadRequestType::Small), kMeets) << kModifyPathTypeNames[t];
      EXPECT_GE(p.CompareRequestScale(HeadRequestType::Big), kMeets) << kModifyPathTypeNames[t];
      EXPECT_LT(p.CompareRequestScale(HeadRequestType::Medium), kMeets);
      // The draws are random, so each request is tried 50 times to reach values near the ends of
      // its range.
      for (int i = 0; i < 50; ++i) {
        for (auto request : {LowerBodyRequestType::Small, LowerBodyRequestType::Medium,
                             LowerBodyRequestType::Big}) {
          float value = 0;
          // Reshapes the path and reports the drawn slider value, which is used only in the
          // failure message. The comparison must therefore follow each draw before the next one
          // replaces it.
          p.OnChangeRightValue(request, value);
          EXPECT_LT(p.CompareRequestScale(request), kMeets)
              << kModifyPathTypeNames[t] << " at " << value;
          // The wrong draws miss Small and Big; for Medium their range stays within the band
          // that meets it under these scales (the draw's range is kept as the game has it).
          if (request == LowerBodyRequestType::Medium) continue;
          p.OnChangeWrongValue(request, value);
          EXPECT_GE(p.CompareRequestScale(request), kMeets)
              << kModifyPathTypeNames[t] << " wrong at " << value;
        }
      }
    }
  }
}

TEST_F(BodyContent, EveryRequestHasAMapPresetThatMeetsIt) {
  // The position in this list doubles as the request's enum value in the casts below, so the order
  // S, M, B must match Small, Medium, Big.
  const char sizes[] = {'S', 'M', 'B'};
  const ModifyPathType head[] = {ModifyPathType::Head, ModifyPathType::Neck};
  const ModifyPathType upper[] = {ModifyPathType::Chest,   ModifyPathType::Torso,
                                  ModifyPathType::Hip,     ModifyPathType::Arm,
                                  ModifyPathType::Forearm, ModifyPathType::Hand};
  const ModifyPathType lower[] = {ModifyPathType::Thigh, ModifyPathType::Calf,
                                  ModifyPathType::Foot};
  auto value = [](const ModifyPathInfo& p, ModifyPathType t) {
    // Indexed by the numeric value of ModifyPathType, with a filler for index 0. Hip comes after
    // the hand here, unlike in the list of upper parts, and a new enum member needs its value at
    // the same position.
    const float v[] = {0,           p.headValue,    p.neckValue, p.chestValue, p.torsoValue,
                       p.armValue,  p.foreArmValue, p.handValue, p.hipValue,   p.thighValue,
                       p.calfValue, p.footValue};
    return v[static_cast<int>(t)];
  };
  // Three sizes for each of head, upper body and lower body: 3 * 3 * 3.
  EXPECT_EQ(presets->mapModifyPathInfos.size(), 27u);
  // The map presets are measured against the female rig alone.
  const BodyRigRanges& rig = *ranges->Rig(GenderType::Female);
  for (int h = 0; h < 3; ++h)
    for (int u = 0; u < 3; ++u)
      for (int l = 0; l < 3; ++l) {
        // Builds the name from three characters in the order head, upper, lower: h = 0, u = 1, l =
        // 2 gives "SMB".
        const std::string name{sizes[h], sizes[u], sizes[l]};
        const ModifyPathInfo* preset = presets->MapPreset(name);
        ASSERT_NE(preset, nullptr) << name;
        auto check = [&](std::span<const ModifyPathType> parts, int size) {
          for (ModifyPathType t : parts) {
            ModifyPath& p = PathFor(*rig.Part(t));
            p.OnValueChange(value(*preset, t));
            // Clearly: well inside the request (under half the margin), and far from the
            // opposite size.
            EXPECT_LT(p.CompareRequestScale(static_cast<UpperBodyRequestType>(size)), kMeets / 2)
                << name;
            // 2 - size turns Small (0) into Big (2) and back. Medium would map to itself, so it
            // has no opposite to miss.
            if (size != 1) {
              EXPECT_GE(p.CompareRequestScale(static_cast<UpperBodyRequestType>(2 - size)), kMeets)
                  << name;
            }
          }
        };
        // For "SMB" this checks the head parts as Small, the upper parts as Medium and the lower
        // parts as Big.
        check(head, h);
        check(upper, u);
        check(lower, l);
      }
}

TEST_F(BodyContent, GenderListsAreTwinsStartingWithTheNormalBody) {
  const std::vector<ModifyPathInfo>* lists[] = {&presets->maleModifyPathInfos,
                                                &presets->femaleModifyPathInfos,
                                                &presets->weirdModifyPathInfos};
  std::vector<std::string> shared;
  for (const auto* list : lists) {
    ASSERT_GE(list->size(), 10u);
    // The first entry sets the two-letter prefix that the rest of its list must carry.
    const std::string prefix = list->front().modifyPathName.substr(0, 2);
    EXPECT_EQ(list->front().modifyPathName.substr(2), "None");
    std::vector<std::string> names;
    // Compares the eleven values exactly, so two presets clash only if every one of them is equal.
    std::set<std::vector<float>> shapes;
    for (const ModifyPathInfo& p : *list) {
      // Something must follow the prefix, and the substr calls below rely on the length.
      ASSERT_GT(p.modifyPathName.size(), 2u);
      EXPECT_EQ(p.modifyPathName.substr(0, 2), prefix) << p.modifyPathName;
      names.push_back(p.modifyPathName.substr(2));
      const std::vector<float> v{p.headValue,  p.neckValue, p.chestValue,   p.torsoValue,
                                 p.hipValue,   p.armValue,  p.foreArmValue, p.handValue,
                                 p.thighValue, p.calfValue, p.footValue};
      // Written as a positive test so that a NaN fails as well.
      for (float x : v) EXPECT_TRUE(x >= 0 && x <= 1) << p.modifyPathName;
      EXPECT_TRUE(shapes.insert(v).second)
          << p.modifyPathName << " has the shape of another preset";
      EXPECT_EQ(p.icon, nullptr);
      // Only presets sold for gold need a price, and the other ways to unlock are not checked.
      if (p.unlockBy == UnlockBy::Gold) {
        EXPECT_GT(p.price, 0) << p.modifyPathName;
      }
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    if (shared.empty()) shared = names;
    // Order counts too: a preset must sit at the same index in each list. The first list sets the
    // pattern and is compared with itself.
    EXPECT_EQ(names, shared) << prefix << " list: every preset has its twins";
  }
  // The names match once the prefix is cut off, so the prefix is all that tells twins apart.
  EXPECT_NE(lists[0]->front().modifyPathName.substr(0, 2),
            lists[1]->front().modifyPathName.substr(0, 2));
  EXPECT_NE(lists[1]->front().modifyPathName.substr(0, 2),
            lists[2]->front().modifyPathName.substr(0, 2));
}

TEST(BodyRangesTable, RejectsUnknownNamesMissingPartsAndRangesThatDoNotGrow) {
  BodyRigTable good;
  for (std::size_t t = 1; t < kModifyPathTypeNames.size(); ++t)
    good["Male"].parts[std::string(kModifyPathTypeNames[t])] = {glm::vec3(0.72f), glm::vec3(1),
                                                                glm::vec3(1.7f)};
  EXPECT_NO_THROW(CheckBodyRigs(good));
  // Each case edits its own copy of the valid table, so a throw comes from that one edit.
  auto bad = [&](auto edit) {
    BodyRigTable b = good;
    edit(b);
    return b;
  };
  // The parts are a valid copy, which leaves the rig's name as the reason for the throw.
  EXPECT_THROW(CheckBodyRigs(bad([](BodyRigTable& b) { b["Robot"] = b["Male"]; })),
               std::runtime_error);
  EXPECT_THROW(CheckBodyRigs(bad([](BodyRigTable& b) { b["Male"].parts["Tail"] = {}; })),
               std::runtime_error);
  EXPECT_THROW(CheckBodyRigs(bad([](BodyRigTable& b) { b["Male"].parts.erase("Foot"); })),
               std::runtime_error);
  // Makes max equal to normal on x while y and z still grow: one axis that does not grow is enough
  // to reject the range.
  EXPECT_THROW(CheckBodyRigs(bad([](BodyRigTable& b) { b["Male"].parts["Head"].max.x = 1; })),
               std::runtime_error);
}

}  // namespace
