/*
 * Builds the round in dependency order, then copies the resulting references into one
 * GamePlayManager. Early results feed later builders: the map is passed to the salon's builders
 * and later given the lobby's and catwalk's points, the catwalk may yield the partner the player
 * is given, and the screens yield the body request that the contestants' parts carry. The Wire
 * functions only connect what already exists, so they run once the places, screens and contestants
 * are made. Placing the contestants and hiding the room and catwalk come last.
 */
#include "scenes/round/round_wiring.h"

#include <stdexcept>

#include "body/request/modify_request.h"
#include "character/character_so.h"
#include "character/item_infor_manager.h"
#include "character/theme_so.h"
#include "engine/engine.h"
#include "salon/bots/bot.h"
#include "salon/bots/bot_modify_manager.h"
#include "salon/camera/camera_zoom.h"
#include "salon/countdown/countdown_time.h"
#include "salon/map/map_navigator.h"
#include "salon/player/player.h"
#include "salon/review/claim_gold.h"
#include "salon/review/results_row.h"
#include "salon/review/vote_system.h"
#include "salon/round/game_play_manager.h"
#include "salon/stations/cabin_system.h"
#include "salon/ui/ui_manager.h"
#include "scenes/contestants/bots.h"
#include "scenes/contestants/player.h"
#include "scenes/props/contestant_assets.h"
#include "scenes/round/screens.h"
#include "scenes/salon/booths.h"
#include "scenes/salon/room.h"
#include "scenes/salon/station_screens.h"
#include "scenes/salon/station_worn_list.h"
#include "scenes/salon/stations.h"
#include "scenes/show/catwalk.h"
#include "scenes/show/lobby.h"
#include "scenes/show/partner.h"
#include "character/shadow.h"
#include "character/sitdown.h"
#include "salon/camera/demonstration_camera_system.h"

namespace scenes {
namespace {

// Turns a null from LoadData into an exception, so callers get a plain reference and need no
// check. For the key "ThemeSO" the message reads "tables/ThemeSO.json could not be read".
template <class T>
T& Table(const char* key) {
  T* data = engine::Engine::Get().Assets().LoadData<T>(key);
  if (!data) throw std::runtime_error(std::string("tables/") + key + ".json could not be read");
  return *data;
}

// Must run after BuildRoundScreens, which fills `refs`: BuildRoomHud sets the clock text, warning
// digit, pill, "+60s" button and its shade, while the other two buttons belong to the GetMoreTime
// popup.
void WireClock(CountdownTime& cd, const round::CountdownRefs& refs) {
  cd.countdownText = refs.countdownText;
  cd.warningCountdownTxt = refs.warningCountdownTxt;
  cd.clockTrs = refs.clockTrs;
  cd.getMoreTimeBtn = refs.getMoreTimeBtn;
  cd.getMoreTimeBtn2 = refs.getMoreTimeBtn2;
  cd.noGetMoreTimeBtn = refs.noGetMoreTimeBtn;
  cd.blur = refs.blur;
}

void WireScreens(GamePlayManager& round, const round::RoundScreens& s) {
  round.startBtn = s.startBtn;
  round.swicthTheme = s.swicthTheme;
  round.skipTimeBtn = s.skipTimeBtn;
  round.stylistBtn = s.stylistBtn;
  round.stylistBtn2 = s.stylistBtn2;
  round.stylistCoutdown = s.stylistCoutdown;
  round.watchAdsGetGoldBtn = s.watchAdsGetGoldBtn;
  round.catwalkSkipTimeBtn = s.catwalkSkipTimeBtn;
  round.results = s.results;
  round.hideResultTable = s.hideResultTable;
  round.claimGold = s.claimGold;
  // The vote screen is optional here: without one, no handler is set and the rest of the wiring
  // stands.
  if (VoteSystem* vote = s.vote.TryGet()) {
    // The handler outlives this function, so it keeps a Ref by value and asks it again on every
    // vote. A vote that finds no driver does nothing.
    const engine::Ref<GamePlayManager> driver(round);
    vote->onVote = [driver](int star) {
      if (GamePlayManager* d = driver.TryGet()) d->SetSubScore(star);
    };
  }
}

void WirePlayer(GamePlayManager& round, const PlayerRig& rig) {
  round.player = rig.player;
  round.playerRotation = rig.playerRotation;
  round.camFlPlayer = rig.camFlPlayer;
  round.cam = rig.cam;
  round.camNoDamping = rig.camNoDamping;
  round.playerCameras = rig.cameras;
  // The zoom sits on the round's own object and gets the same two virtual cameras as the round, so
  // both steer the same pair.
  CameraZoom& zoom = round.Owner().AddComponent<CameraZoom>();
  zoom._virtualCamera = rig.cam;
  zoom._virtualCameraNoDamping = rig.camNoDamping;
  round.cameraZoom = zoom;
  round.rotateView = rig.rotateView;
  // The camera is looked up on the brain's object, the shadow and sitdown on or below the player.
  // Whichever is not found leaves its field on the round as it was.
  if (auto* camera = rig.brain.Owner().GetComponent<engine::Camera>()) round.camera = *camera;
  if (auto* s = rig.player.Owner().GetComponentInChildren<Shadow>(true)) round.shadow = *s;
  if (auto* s = rig.player.Owner().GetComponentInChildren<Sitdown>(true)) round.sitDown = *s;
}

// The camera system comes as its own argument because BuildRound creates it before the stage and
// passes it into BuildCatwalk; it is not part of CatwalkPlace.
void WireCatwalk(GamePlayManager& round, const CatwalkPlace& c, DemonstrationCameraSystem& cameras) {
  round.catwalkStage = c.catwalkStage;
  round.transferPos = c.transferPos;
  round.startPoint = c.startPoint;
  round.endPoint = c.endPoint;
  round.outPoint = c.outPoint;
  round.catwalkCamPos = c.catwalkCamPos;
  round.catWalkStartPos = c.catWalkStartPos;
  round.catwalkCameraSystem = cameras;
}

// Everybody starts in the lobby as the reset leaves them: the player on spawn 0 with the camera
// rig turned toward the podium, rival i on spawn i + 1.
void PlaceInLobby(const PlayerRig& rig, const std::vector<Bot*>& bots, const LobbyPlace& lobby) {
  constexpr glm::vec3 kLobbyRigEuler{0, 270, 0};
  // Gives null for an index past the last spawn or for an empty reference, and that contestant
  // then keeps its position. With five rivals and only four spawns, rivals 0 to 2 take spawns 1 to
  // 3, and rivals 3 and 4 stay where they were built.
  auto spot = [&](std::size_t i) -> engine::SceneObject* {
    return i < lobby.lobbySpawns.size() ? lobby.lobbySpawns[i].TryGet() : nullptr;
  };
  if (engine::SceneObject* s = spot(0)) rig.player.Owner().GetTransform().SetPosition(s->GetTransform().Position());
  rig.playerRotation.GetTransform().SetLocalEulerAngles(kLobbyRigEuler);
  for (std::size_t i = 0; i < bots.size(); ++i)
    if (engine::SceneObject* s = spot(i + 1)) bots[i]->Owner().GetTransform().SetPosition(s->GetTransform().Position());
}

}  // namespace

GamePlayManager& BuildRound(engine::SceneObject& world, engine::SceneObject& hud, const Preload& preload) {
  // The HUD must already carry its UIManager when this is called.
  UIManager& ui = *hud.GetComponent<UIManager>();
  auto& mapObject = engine::CreateObject("MapNavigator");
  mapObject.SetParent(&world);
  MapNavigator& map = mapObject.AddComponent<MapNavigator>();

  const SalonPlace salon = BuildSalonRoom(world, map);
  BuildStations(*salon.room, map);
  BuildBooths(*salon.room, map);
  const LobbyPlace lobby = BuildLobby(world);
  map.randomPosInLobby = lobby.lobbySpawns;
  map.rankPos = lobby.rankPos;
  auto& catwalkCameras = engine::CreateObject("CatwalkCameras");
  catwalkCameras.SetParent(&world);
  DemonstrationCameraSystem& cameras = catwalkCameras.AddComponent<DemonstrationCameraSystem>();
  // Stays null unless BuildCatwalk sets it; the player is given a partner further down only when
  // it did.
  MaleCharacter* partner = nullptr;
  CharacterParts parts = MakeContestantParts(preload);
  // Built on the contestants' own doll parts, so those have to be made first.
  const auto partnerParts = MakePartnerParts(preload, parts.doll);
  const CatwalkPlace catwalk = BuildCatwalk(world, cameras, partner, &partnerParts);
  map.waitPos = catwalk.waitPos;

  const round::RoundScreens screens = round::BuildRoundScreens(hud, ui);
  BuildStationScreens(hud, ui);
  CabinSystem& cabin = BuildWornList(hud, ui);

  // Has to be set before BuildPlayer and BuildBots, since both take `parts` and would otherwise
  // see it without the request.
  parts.request = screens.modifyRequest.TryGet();
  const PlayerRig rig = BuildPlayer(world, hud, ui, parts);
  // The camera system was needed by the catwalk before the player's rig existed, so its camera is
  // filled in only now.
  cameras.cam = rig.camNoDamping.Owner();
  if (partner) rig.player.male = *partner;
  BotModifyManager* botBodies = nullptr;
  const std::vector<Bot*> bots = BuildBots(world, parts, botBodies);

  auto& roundObject = engine::CreateObject("GamePlayManager");
  roundObject.SetParent(&world);
  auto& items = roundObject.AddComponent<ItemInforManager>();
  if (!items.LoadContent(engine::Engine::Get().Assets()))
    throw std::runtime_error("tables/ItemInforSO.json or ItemInforManager.json could not be read");
  ThemeSO& themes = Table<ThemeSO>("ThemeSO");
  themes.LoadIcons();
  CountdownTime& clock = roundObject.AddComponent<CountdownTime>();
  WireClock(clock, screens.countdown);
  GamePlayManager& round = roundObject.AddComponent<GamePlayManager>();
  round.characterData = Table<CharacterSO>("CharacterSO");
  round.themeData = themes;
  round.cdTime = clock;
  round.itemInforManager = items;
  round.cabinSystem = cabin;
  round.room = salon.room;
  round.lobby = lobby.lobby;
  round.showRankPos = lobby.showRankPos;
  WireScreens(round, screens);
  WirePlayer(round, rig);
  WireCatwalk(round, catwalk, cameras);
  // Each rival goes into both lists, the player only into `characters` and after them. With five
  // rivals they hold indexes 0 to 4 and the player index 5.
  for (Bot* b : bots) {
    round.bots.emplace_back(*b);
    round.characters.emplace_back(*b);
  }
  round.characters.emplace_back(rig.player);
  PlaceInLobby(rig, bots, lobby);
  salon.room->SetActive(false);
  catwalk.catwalkStage->SetActive(false);
  return round;
}

}  // namespace scenes
