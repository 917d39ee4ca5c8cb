// The lobby as the round uses it: spots on solid ground, a podium that steps down from first to
// the floor, the podium shot that shows all six faces at the round's lens, and its cost.
#include "scenes/show/lobby.h"

#include <cstdio>

#include "character/character.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics_queries.h"
#include "scenes/show/lobby_layout.h"
#include "scenes/show/podium_camera.h"
#include "scenes/show/show_fixture.h"

namespace {

constexpr float kPodiumFov = 110, kRoomFov = 90, kHeadHeight = 1.75f;
constexpr std::uint64_t kMaxTriangles = 20000, kMaxDraws = 40;

class LobbyTest : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    engine::World::BuildScope scope(W());
    lobby = scenes::BuildLobby(*world);
  }
  // The height of the ground under `p`, by a ray from above.
  static float Ground(glm::vec3 p) {
    const auto hit = engine::Raycast(p + glm::vec3(0, 1.5f, 0), {0, -1, 0}, 3);
    return hit ? hit->point.y : -99.f;
  }
  scenes::LobbyPlace lobby;
};

TEST_F(LobbyTest, EverySpotStandsOnTheGroundAndTheStepsGoDownByPlace) {
  Frames(2);
  ASSERT_GE(lobby.lobbySpawns.size(), 7u);
  ASSERT_EQ(lobby.rankPos.size(), 6u);
  for (std::size_t i = 0; i < lobby.lobbySpawns.size(); ++i) {
    const glm::vec3 p = lobby.lobbySpawns[i]->GetTransform().Position();
    EXPECT_NEAR(Ground(p), p.y, 0.02f) << "spawn " << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::distance(p, lobby.lobbySpawns[j]->GetTransform().Position()), 1.2f) << i << " crowds " << j;
  }
  float previous = 99;
  for (std::size_t row = 0; row < 6; ++row) {
    const glm::vec3 p = lobby.rankPos[row]->GetTransform().Position();
    EXPECT_NEAR(Ground(p), p.y, 0.02f) << "rank " << row << " floats or sinks";
    EXPECT_LE(p.y, previous) << "rank " << row << " stands above the one before";
    if (row < 3) {
      EXPECT_LT(p.y, previous);
    }
    previous = p.y;
    // Turned to face the podium camera.
    const glm::vec3 toCamera = lobby.showRankPos->GetTransform().Position() - p;
    EXPECT_GT(glm::dot(lobby.rankPos[row]->GetTransform().Forward(), glm::normalize(glm::vec3(toCamera.x, 0, toCamera.z))), 0.9f);
  }
}

TEST_F(LobbyTest, ThePodiumShotShowsAllSixFacesAndStaysInBudget) {
  CameraAt(*lobby.showRankPos, kPodiumFov);
  Shot("podium_empty");
  const engine::RenderStats place = renderer->LastStats();
  EXPECT_LE(place.triangles, kMaxTriangles);
  EXPECT_LE(place.drawCalls, kMaxDraws);
  std::vector<Character*> six;
  for (int row = 0; row < 6; ++row) {
    const engine::Transform& spot = lobby.rankPos[static_cast<std::size_t>(row)]->GetTransform();
    six.push_back(&Contestant("Rank" + std::to_string(row), row, spot.Position(), spot.LocalEulerAngles()));
  }
  Settle();
  for (int row = 0; row < 6; ++row) {
    if (row < 3) six[static_cast<std::size_t>(row)]->WinAnim(static_cast<float>(row));
    else six[static_cast<std::size_t>(row)]->IdleAnim();
  }
  Seconds(1.5);
  for (int row = 0; row < 6; ++row) {
    const glm::vec3 feet = lobby.rankPos[static_cast<std::size_t>(row)]->GetTransform().Position();
    for (glm::vec3 p : {feet, feet + glm::vec3(0, kHeadHeight + 0.25f, 0)}) {
      const glm::vec2 s = OnScreen(p);
      EXPECT_LT(std::abs(s.x), 0.92f) << "rank " << row << " leaves the frame's side";
      EXPECT_LT(std::abs(s.y), 0.92f) << "rank " << row << " leaves the frame's top or bottom";
    }
  }
  Shot("podium");
  std::printf("podium: place %llu triangles %llu draws; with six dolls %llu triangles %llu draws\n",
              static_cast<unsigned long long>(place.triangles), static_cast<unsigned long long>(place.drawCalls),
              static_cast<unsigned long long>(renderer->LastStats().triangles),
              static_cast<unsigned long long>(renderer->LastStats().drawCalls));
}

// At the results the table hangs from the top and the banner ad sits at the bottom: for every
// screen shape the game holds and both table sizes (the first round's three, later six), the
// podium shot puts each contestant in use, feet to name tag, in the band between, as the real
// camera sees it.
TEST_F(LobbyTest, ThePodiumShotKeepsEveryoneBetweenTheTableAndTheBanner) {
  for (float aspect : {9.f / 21, 9.f / 16, 3.f / 4})
    for (int rows : {3, 6}) {
      const scenes::show::PodiumShot shot = scenes::show::FramePodium(aspect, kPodiumFov, rows);
      EXPECT_TRUE(shot.fits) << aspect << " " << rows;
      EXPECT_LT(shot.position.y, scenes::show::lobby::kCeiling) << "under the ceiling";
      camera->Owner().GetTransform().SetPosition(scenes::kLobbyCentre + shot.position);
      camera->Owner().GetTransform().SetEulerAngles(scenes::show::kPodiumTurn);
      camera->fieldOfView = kPodiumFov;
      const glm::mat4 viewProjection = camera->Projection(aspect) * camera->View();
      const scenes::show::ScreenBand band = scenes::show::FreeBand(aspect, rows);
      for (int row = 0; row < rows; ++row)
        for (const glm::vec3& corner : scenes::show::PodiumSpotCorners(row)) {
          const glm::vec4 clip = viewProjection * glm::vec4(scenes::kLobbyCentre + corner, 1);
          ASSERT_GT(clip.w, 0);
          const glm::vec2 p = glm::vec2(clip) / clip.w;
          EXPECT_GT(p.y, band.bottom) << aspect << " rows " << rows << ": rank " << row << " under the banner";
          EXPECT_LT(p.y, band.top) << aspect << " rows " << rows << ": rank " << row << " under the table";
          EXPECT_LT(std::abs(p.x), 0.95f) << aspect << " rows " << rows << ": rank " << row << " off the side";
        }
    }
  // The table of six reaches lower than that of three, so the band is thinner and the shot wider.
  EXPECT_LT(scenes::show::FreeBand(9.f / 16, 6).top, scenes::show::FreeBand(9.f / 16, 3).top);
  EXPECT_GT(scenes::show::FramePodium(9.f / 16, kPodiumFov, 6).position.x, scenes::show::FramePodium(9.f / 16, kPodiumFov, 3).position.x);
}

// The rivals stroll on the scene's walkable ground: every spawn is on it and joined to the
// player's, and nobody walks into the podium.
TEST_F(LobbyTest, TheRivalsCanStrollBetweenTheSpawnsAroundThePodium) {
  Frames(2);  // the walkable ground builds at its first frame
  const engine::NavMesh* nav = engine::CurrentNavMesh();
  ASSERT_NE(nav, nullptr);
  const glm::vec3 player = lobby.lobbySpawns[0]->GetTransform().Position();
  for (std::size_t i = 0; i < lobby.lobbySpawns.size(); ++i) {
    const glm::vec3 p = lobby.lobbySpawns[i]->GetTransform().Position();
    const auto near = nav->NearestPoint(p, 0.5f);
    ASSERT_TRUE(near) << "spawn " << i << " is off the walkable ground";
    EXPECT_LT(glm::distance(glm::vec2(near->x, near->z), glm::vec2(p.x, p.z)), 0.05f) << i;
    EXPECT_EQ(nav->FindPath(player, p).status, engine::PathStatus::Complete) << "spawn " << i << " cannot be reached";
  }
  const glm::vec3 winner = lobby.rankPos[0]->GetTransform().Position();
  const auto onPodium = nav->NearestPoint({winner.x, 0, winner.z}, 0.3f);
  EXPECT_FALSE(onPodium && glm::distance(glm::vec2(onPodium->x, onPodium->z), glm::vec2(winner.x, winner.z)) < 0.2f);
}

// The player's follow camera stands behind her, up and back, looking down the room at the podium.
TEST_F(LobbyTest, TheLobbySeenFromThePlayersCameraStaysInBudget) {
  const glm::vec3 player = lobby.lobbySpawns[0]->GetTransform().Position();
  camera->Owner().GetTransform().SetPosition(player + glm::vec3(4.2f, 3.2f, 0));
  camera->Owner().GetTransform().LookAt(player + glm::vec3(-2, 1.2f, 0));
  camera->fieldOfView = kRoomFov;
  Shot("lobby_empty");
  const engine::RenderStats place = renderer->LastStats();
  EXPECT_LE(place.triangles, kMaxTriangles);
  EXPECT_LE(place.drawCalls, kMaxDraws);
  for (std::size_t i = 0; i < 6; ++i) {
    const engine::Transform& spot = lobby.lobbySpawns[i]->GetTransform();
    Contestant("Waiting" + std::to_string(i), static_cast<int>(i), spot.Position(), spot.LocalEulerAngles());
  }
  Settle();
  Shot("lobby");
  std::printf("lobby view: place %llu triangles %llu draws\n", static_cast<unsigned long long>(place.triangles),
              static_cast<unsigned long long>(place.drawCalls));
}

}  // namespace
