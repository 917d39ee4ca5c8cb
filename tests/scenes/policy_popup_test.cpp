// The consent flow's privacy-policy popup: hidden at start (the flow never waits for it), its
// title filled by the flow with the product name and the policy link, and its continue button
// recording the agreement and hiding it.
#include "scenes/policy_popup.h"
#include "scenes/screens_fixture.h"
#include "services/consent_flow.h"

namespace {

class PolicyPopupTest : public ScreensTest {};

TEST_F(PolicyPopupTest, StartsHiddenShowsTheFlowsTitleAndContinueHidesIt) {
  auto& flow = engine::CreateObject("ConsentFlow").AddComponent<Kestal::ConsentFlow>();
  scenes::BuildPolicyPopup(flow);
  Seconds(1);
  EXPECT_FALSE(Seen("btnContinue"));
  ASSERT_TRUE(flow.privacyPolicyTitle);
  EXPECT_NE(flow.privacyPolicyTitle->GetText().find("Strut"), std::string::npos);

  flow.ShowPrivacyPolicyPopup();
  Frames(1);
  EXPECT_TRUE(Seen("btnContinue"));
  const std::string shown = TextOf("privacyPolicyTitle");
  EXPECT_NE(shown.find("Privacy Policy"), std::string::npos);
  EXPECT_EQ(shown.find("<link"), std::string::npos);  // the markup is read, not shown
  ExpectReadable(*flow.canvasContainer);
  Save(Picture({540, 960}), "privacy_policy_popup");

  E().Prefs().SetInt(Kestal::ConsentFlow::policyKey, 0);
  TapNamed("btnContinue");
  EXPECT_FALSE(Seen("btnContinue"));
  EXPECT_EQ(E().Prefs().GetInt(Kestal::ConsentFlow::policyKey, 0), 1);
}

}  // namespace
