#pragma once
// A round on a bare stage: the round driver with a theme table, five rivals and the player as
// plain contestants (no rigs), the catwalk points in a row, the claim panel with its buttons and
// a screen manager whose entries are empty objects. Enough to play whole rounds by time.

#include <memory>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/theme_so.h"
#include "character/user_data.h"
#include "engine/ui/controls/button.h"
#include "salon/countdown/countdown_time.h"
#include "salon/player/player.h"
#include "salon/review/claim_gold.h"
#include "salon/round/game_play_manager.h"
#include "salon/ui/ui_manager.h"
#include "support/engine_fixture.h"

class RoundTest : public EngineTest {
 protected:
  static constexpr int kRivals = 5;

  void SetUp() override {
    EngineTest::SetUp();
    UserData::SetInstance(nullptr);
    ui = &engine::CreateObject("UIManager").AddComponent<UIManager>();
    for (UIType t : {UIType::ClaimGold, UIType::ResultTable, UIType::GetMoreTime, UIType::Stylist, UIType::StartBtn})
    {
      engine::SceneObject& panel = Object("panel" + std::to_string(static_cast<int>(t)));
      panel.SetActive(false);
      ui->UI.Add(t, {&panel});
    }
    themes = std::make_unique<ThemeSO>();
    for (const char* name : {"Beach", "Gala", "Sport", "Office", "Picnic", "Rock", "Winter", "Space"}) {
      themes->themes.emplace_back(engine::Sprite{}, name);
      themes->themeName.push_back(name);
    }
    manager = &engine::CreateObject("GamePlayManager").AddComponent<GamePlayManager>();
    manager->themeData = *themes;
    for (int i = 0; i < kRivals; ++i) {
      Character& c = engine::CreateObject("Rival" + std::to_string(i)).AddComponent<Character>();
      c.charName = "Rival " + std::to_string(i);
      rivals.push_back(&c);
      manager->characters.emplace_back(c);
    }
    player = &engine::CreateObject("Player").AddComponent<Player>();
    player->isPlayer = true;
    manager->player = *player;
    manager->characters.emplace_back(*player);
    float z = 0;
    for (engine::Ref<engine::SceneObject>* point : {&manager->transferPos, &manager->startPoint, &manager->endPoint, &manager->outPoint}) {
      engine::SceneObject& o = Object("point");
      o.GetTransform().SetPosition({0, 0, z -= 4});
      *point = o;
    }
    auto& claimObject = Object("ClaimGoldPanel");
    claim = &claimObject.AddComponent<ClaimGold>();
    claim->noThankBtn = Object("noThankBtn").AddComponent<engine::Button>();
    claim->AdsClaimBtn = Object("AdsClaimBtn").AddComponent<engine::Button>();
    manager->claimGold = *claim;
    manager->hideResultTable = Object("hideResultTable").AddComponent<engine::Button>();
    manager->startBtn = Object("startBtn").AddComponent<engine::Button>();
    manager->skipTimeBtn = Object("skipTimeBtn").AddComponent<engine::Button>();
    manager->catwalkSkipTimeBtn = Object("catwalkSkipTimeBtn").AddComponent<engine::Button>();
    cd = &Object("Clock").AddComponent<CountdownTime>();
    manager->cdTime = *cd;
  }

  engine::SceneObject& Object(const std::string& name) { return engine::CreateObject(name); }

  // The first round takes rivals 3 and 4 only, as the round's first frame would set them.
  void FirstRoundRivals() {
    for (int i = 0; i < 3; ++i) rivals[static_cast<std::size_t>(i)]->Owner().SetActive(false);
  }
  // Starts a round and runs it into the dressing phase.
  void StartRound() {
    Frames(1);
    cd->ctime = 30;
    manager->startBtn->Press();
    Seconds(GamePlayManager::kStartDelaySeconds + 0.1);
  }
  bool PanelShown(UIType t) {
    for (const auto& e : ui->UI.dicts)
      if (e && e->Key == t) return e->Value.UI->ActiveSelf();
    return false;
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& c : manager->characters) names.push_back(c->Owner().Name());
    return names;
  }

  UIManager* ui = nullptr;
  std::unique_ptr<ThemeSO> themes;
  GamePlayManager* manager = nullptr;
  std::vector<Character*> rivals;
  Player* player = nullptr;
  ClaimGold* claim = nullptr;
  CountdownTime* cd = nullptr;
};
