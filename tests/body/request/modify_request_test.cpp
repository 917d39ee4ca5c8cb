// The body request: the draw (fixed in the very first round) and the big view, the badge and
// the way between them.
#include <set>

#include "body/request/modify_request.h"
#include "character/user_data.h"
#include "engine/core/random.h"
#include "support/engine_fixture.h"

namespace {

using H = HeadRequestType;
using U = UpperBodyRequestType;
using L = LowerBodyRequestType;

// Wires a request panel by hand with eight named pictures. A picture's three letters give its
// head, upper and lower size, so tests can check the drawn sizes against the name alone.
class Request : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Drops user data left by an earlier test; a play count set there would decide whether this
    // test is in its first round.
    UserData::SetInstance(nullptr);
    panel = &engine::CreateObject("ModifyRequestPanel");
    // The panel stays inactive while its references are filled in, and a test that needs the views
    // activates it afterwards, so showing starts with all fields set.
    panel->SetActive(false);
    request = &panel->AddComponent<ModifyRequest>();
    backdrop = &Child(*panel, "panel");
    big = &Child(*panel, "bigImage");
    // Not a child of the panel, so switching the panel off does not switch the badge off with it.
    small = &engine::CreateObject("smallImage");  // on its own panel
    request->_panel = backdrop;
    request->_bigImage = &big->AddComponent<engine::Button>();
    request->_smallImage = &small->AddComponent<engine::Button>();
    image = &big->AddComponent<engine::UiImage>();
    request->_bodyRequestImages = {image};
    // Two pictures a head size; "BMS" stands in no lower list.
    Pictures(H::Small, {"SSS", "SMB"});
    Pictures(H::Medium, {"MBM", "MSS"});
    Pictures(H::Big, {"BSS", "BMM", "BBB", "BMS"});
    // Keyed by the second letter of the name: "SMB" stands under Medium.
    Lists(request->_upperBodyRequestSprites, {{U::Small, {"SSS", "MSS", "BSS"}}, {U::Medium, {"SMB", "BMM", "BMS"}},
                                              {U::Big, {"MBM", "BBB"}}});
    // Keyed by the third letter: "SMB" stands under Big. "BMS" is left out on purpose to reach the
    // case where the lookup finds nothing.
    Lists(request->_lowerBodyRequestSprites, {{L::Small, {"SSS", "MSS", "BSS"}}, {L::Medium, {"MBM", "BMM"}},
                                              {L::Big, {"SMB", "BBB"}}});
  }
  engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& o = engine::CreateObject(name);
    o.SetParent(&parent);
    return o;
  }
  static std::vector<engine::Sprite> Named(std::initializer_list<const char*> names) {
    std::vector<engine::Sprite> out;
    for (const char* n : names) out.push_back(engine::Sprite{.name = n});
    return out;
  }
  void Pictures(H head, std::initializer_list<const char*> names) { request->_headRequestSprites.Add(head, Named(names)); }
  template <class K>
  static void Lists(DictionaryLite<K, std::vector<engine::Sprite>>& lists,
                    std::initializer_list<std::pair<K, std::initializer_list<const char*>>> entries) {
    for (const auto& [key, names] : entries) lists.Add(key, Named(names));
  }
  // Reads x alone, which is enough to tell a hidden view (0) from a full one (1).
  float Scale(const engine::SceneObject* o) const { return o->GetTransform().LocalScale().x; }

  engine::SceneObject *panel = nullptr, *backdrop = nullptr, *big = nullptr, *small = nullptr;
  ModifyRequest* request = nullptr;
  engine::UiImage* image = nullptr;
};

// "BBB" is the third entry under Big. Several seeds show that the random state has no say, and
// four calls in a row show that drawing by itself does not end the first round.
TEST_F(Request, FirstRoundAsksForTheThirdBigPictureWhateverTheDraw) {
  for (std::uint64_t seed : {1u, 2u, 3u, 77u}) {
    engine::Random::Shared().Seed(seed);
    request->RequestModifyPath();
    EXPECT_EQ(request->CurrentPicture(), "BBB");
    EXPECT_EQ(request->CurrentRequest(), (ModifyRequestInfo{H::Big, U::Big, L::Big}));
    EXPECT_EQ(image->sprite->name, "BBB");
  }
}

TEST_F(Request, LaterRoundsTakeTheSizesFromTheListsThatHoldThePicture) {
  // A play count above zero leaves the first round, so the picture is really drawn.
  UserData::Instance().playCount = 3;
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    request->RequestModifyPath();
    const std::string picture = request->CurrentPicture();
    seen.insert(picture);
    const ModifyRequestInfo& r = request->CurrentRequest();
    // Relies on the sizes being numbered in the order Small, Medium, Big, the same as the
    // positions in "SMB". For "MBM" the head is 1, the upper body 2 and the lower body 1.
    EXPECT_EQ(static_cast<int>(r.HeadRequestType), std::string("SMB").find(picture[0])) << picture;
    // The lower size falls back to Small because no list holds this picture; the upper size still
    // comes from its list.
    if (picture == "BMS") {
      EXPECT_EQ(r.LowerBodyRequestType, L::Small) << "in no lower list";
      EXPECT_EQ(r.UpperBodyRequestType, U::Medium);
    } else {
      EXPECT_EQ(static_cast<int>(r.UpperBodyRequestType), std::string("SMB").find(picture[1])) << picture;
      EXPECT_EQ(static_cast<int>(r.LowerBodyRequestType), std::string("SMB").find(picture[2])) << picture;
    }
  }
  // There are 2 + 2 + 4 pictures. Even a picture with odds of 1 in 12 per draw would be missed in
  // 200 draws about once in 36 million runs.
  EXPECT_EQ(seen.size(), 8u);  // every picture comes up
}

// The way to the badge takes two animations of kAnimSeconds each, one after the other. The checks
// sit just before the wait ends, between the two animations and just after the second.
TEST_F(Request, BigViewGoesToTheBadgeTwoSecondsAfterItShows) {
  panel->SetActive(true);
  Frames(1);
  EXPECT_EQ(Scale(small), 0.f);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Big);
  Seconds(ModifyRequest::kFirstLookSeconds - 0.1);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Big);
  // The 0.1 completes the first look and kAnimSeconds brings the move to its half-way point, where
  // the backdrop is already off but the badge has not arrived.
  Seconds(0.1 + ModifyRequest::kAnimSeconds);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Moving);
  EXPECT_FALSE(backdrop->ActiveSelf());
  // The extra 0.05 allows for time advancing in whole frames.
  Seconds(ModifyRequest::kAnimSeconds + 0.05);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Badge);
  EXPECT_EQ(Scale(big), 0.f);
}

TEST_F(Request, APressOnTheBackdropWhileBigGoesToTheBadge) {
  panel->SetActive(true);
  Frames(1);
  // Pressed one frame after the show, so the move begins without waiting for kFirstLookSeconds.
  request->OnPointerDown({});
  Seconds(2 * ModifyRequest::kAnimSeconds + 0.05);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Badge);
}

TEST_F(Request, BadgeTapShowsTheBigViewAndATapBackCancelsTheReturn) {
  panel->SetActive(true);
  Frames(1);
  // A tap on the big view is a quick way to reach the badge state that the rest of the test starts
  // from.
  request->_bigImage->Press();
  Seconds(2 * ModifyRequest::kAnimSeconds + 0.05);
  ASSERT_EQ(request->CurrentView(), ModifyRequest::View::Badge);

  request->_smallImage->Press();
  Seconds(2 * ModifyRequest::kAnimSeconds + 0.05);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Big);
  EXPECT_TRUE(backdrop->ActiveSelf());
  // Uses up one second of the kReturnSeconds wait, so the automatic return is still pending when
  // the big view is tapped.
  Seconds(1);
  request->_bigImage->Press();
  Seconds(2 * ModifyRequest::kAnimSeconds + 0.05);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Badge);
  // The pending return would have fired here; the badge stays still.
  Seconds(ModifyRequest::kReturnSeconds);
  // A return that had not been cancelled would start the move a second time and could leave the
  // badge mid-animation; view and scale together show that it rests.
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Badge);
  EXPECT_EQ(Scale(small), 1.f);
}

TEST_F(Request, BadgeTapAloneReturnsToTheBadgeAfterThreeSeconds) {
  panel->SetActive(true);
  Frames(1);
  Seconds(ModifyRequest::kFirstLookSeconds + 2 * ModifyRequest::kAnimSeconds + 0.05);
  ASSERT_EQ(request->CurrentView(), ModifyRequest::View::Badge);
  request->_smallImage->Press();
  // The wait counts from the end of the opening animations, not from the tap: 0.1 before both have
  // passed, the view is still big.
  Seconds(2 * ModifyRequest::kAnimSeconds + ModifyRequest::kReturnSeconds - 0.1);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Big);
  Seconds(0.1 + 2 * ModifyRequest::kAnimSeconds + 0.05);
  EXPECT_EQ(request->CurrentView(), ModifyRequest::View::Badge);
}

TEST_F(Request, ClosingThePanelPutsTheBigViewBackAndDrawsAgainOnTheNextShow) {
  // Outside the first round the picture is random; at a count of zero the repeated shows below
  // would all give "BBB".
  UserData::Instance().playCount = 2;
  panel->SetActive(true);
  Frames(1);
  request->_bigImage->Press();
  Seconds(0.1);  // mid-way
  // The views are put back during deactivation itself: the checks that follow run without another
  // frame.
  panel->SetActive(false);
  EXPECT_EQ(Scale(big), 1.f);
  EXPECT_EQ(Scale(small), 0.f);
  // ActiveSelf reads the backdrop's own flag, so it can be true while the parent panel is off.
  EXPECT_TRUE(backdrop->ActiveSelf());
  Seconds(1);
  EXPECT_EQ(Scale(small), 0.f);  // the killed animation stays killed

  std::set<std::string> drawn;
  // The draw happens as the panel becomes active, so the picture can be read straight away without
  // a frame in between.
  for (int i = 0; i < 30; ++i) {
    panel->SetActive(true);
    drawn.insert(request->CurrentPicture());
    panel->SetActive(false);
  }
  EXPECT_GT(drawn.size(), 1u);
}

}  // namespace
