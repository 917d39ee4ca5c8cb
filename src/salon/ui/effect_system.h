#pragma once
// EffectSystem: the game scene's HUD effects. Coins and stars fly toward their counters, the
// gold and star counters count to a new value, a review text rises after a rating, and review
// emojis spray after a vote. Presentation only: it changes no game state. Main thread only.
//
// Every field is filled by the scene builder before the first frame. Anything left empty is
// skipped: a missing counter text is not counted, an effect without its objects shows nothing.
// Points and targets are UI objects; the flying objects are placed at their world position and
// keep it through the layout (their anchored position follows). Sprays, review texts and emojis
// run in real time; the counters advance by frame time (game time).
//
// The counter texts hold plain whole numbers: a new count starts from the number shown, and a
// text that does not read as one counts from 0.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

class EffectSystem : public engine::Component {
 public:
  static constexpr int kCoinCount = 10;
  static constexpr int kStarCount = 7;

  // Makes one flying sprite under `parent` (a coin or a star of the pools).
  using Spawner = std::function<engine::SceneObject&(engine::SceneObject& parent)>;

  float deviation = 0;  // spread of the flying sprites and emojis, in canvas units

  engine::Ref<engine::SceneObject> goldContent;  // parent of both pools
  Spawner goldObj;
  engine::Ref<engine::SceneObject> startPos, targetPos;
  engine::Ref<engine::Text> goldTxt;
  glm::vec2 vStartPos{0};  // taken at the first frame
  std::vector<engine::Ref<engine::SceneObject>> goldTrs;

  Spawner starObj;
  engine::Ref<engine::SceneObject> starStartPos, starTargetPos;
  engine::Ref<engine::Text> starTxt;
  glm::vec2 vStarStartPos{0};
  std::vector<engine::Ref<engine::SceneObject>> starTrs;

  std::vector<engine::Ref<engine::SceneObject>> textImgs;  // by review grade 0, 1, 2
  engine::Ref<engine::SceneObject> reviewTextStartPos, reviewTextEndPos;

  glm::vec4 alpha0{1};  // opaque white; its alpha is cleared at the first frame
  std::vector<engine::Ref<engine::UiImage>> emojiImg;
  std::vector<engine::Sprite> badEmojiSprs, goodEmojiSprs;  // the first three are drawn from
  engine::Ref<engine::SceneObject> emojiRvStartPos, emojiRvEndPos;

  engine::RoutineId iGoldAnim, iStarAnim;

  engine::Routine OnFirstFrame() override;

  // Sprays the coin pool (stars: the star pool) from its start point toward its counter. A new
  // spray reuses the pool without stopping the flights of an earlier one.
  void ClaimGoldAnim();
  void IncreaseStarAnim();
  // Counts the counter from the number it shows to `newValue` in `animTime` seconds (0: at once),
  // replacing a count that runs. Shows `newValue` at once while this component is inactive.
  void GoldTextAnim(int newGold, float animTime);
  void StarTextAnim(int newStar, float animTime);
  // Raises the review text of `grade` (0, 1 or 2; others are ignored); a second call restarts it.
  void ShowReviewText(int grade);
  // Sprays every emoji image, 0.1 s apart, with good or bad faces.
  void ShowReviewEmoji(bool good);

  // The number a counter text shows: a whole number, surrounding spaces allowed; 0 otherwise.
  static int ReadCount(const std::string& text);

 private:
  void Spray(const std::vector<engine::Ref<engine::SceneObject>>& pool, engine::Ref<engine::SceneObject> from,
             glm::vec2 spreadCentre, engine::Ref<engine::SceneObject> to);
  void CountText(engine::Ref<engine::Text> text, engine::RoutineId& running, int newValue, float animTime);
  engine::Routine CountRoutine(engine::Ref<engine::Text> text, int from, int to, float animTime);
  void LaunchEmoji(engine::Ref<engine::UiImage> image, bool good);

  struct ReviewTweens {
    engine::TweenHandle scale, move;
  };
  std::vector<ReviewTweens> reviewTweens_;
};
