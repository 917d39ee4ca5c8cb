#pragma once
// ModifyPath: maps a slider value (0 to 1) onto the local scale, or local position, of a group of
// bones: 0 gives minValue, 0.5 normalValue, 1 maxValue, linearly in between, per axis. An axis
// with no span on the side of the value (minimum or maximum equal to normal) keeps the bone's
// own value, so another path or code may drive it. One path per controllable bone group of a
// character; each gender rig binds its own bones and range into it (SetUpModifyPath), and the
// slider value survives the rebind.
//
// CompareRequestScale(request): the deviation, in percent, of the last written vector's x from
// the request's target x (minimum for Small, normal for Medium, maximum for Big); 0 for a value
// that is no request size. The bot draws try random slider values toward (right) or away from
// (wrong) a request; their stop thresholds are in those percent units (0.6 means 0.6 percent),
// so a right draw nearly always stops after one try and a wrong one nearly always takes all.
// Main thread only; the draws use the engine's seeded random source.

#include <vector>

#include <glm/vec3.hpp>

#include "body/modify/modify_path_types.h"
#include "engine/engine.h"

class ModifyPath : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objs;
  ModifyType modifyType = ModifyType::SCALE;
  glm::vec3 minValue{0};
  glm::vec3 normalValue{0};
  glm::vec3 maxValue{0};
  float currentSliderValue = 0.5f;
  glm::vec3 currentScaleValue{0};  // the vector last written to a bone

  // Applies the value to every bone of objs in order (missing bones are skipped).
  void OnValueChange(float value);
  // New bones, given the last slider value.
  void SetObjScale(std::vector<engine::Ref<engine::SceneObject>> bones);
  void SetDefaultScale(const glm::vec3& min, const glm::vec3& normal, const glm::vec3& max);

  template <BodyRequest R>
  float CompareRequestScale(R request) const {
    return Deviation(static_cast<int>(request));
  }
  // Draws in 0.15-0.35 (Small), 0.35-0.65 (Medium), 0.65-0.85 (Big), up to 10 times.
  template <BodyRequest R>
  void OnChangeRightValue(R request, float& value) {
    static constexpr Range kRanges[] = {{0.15f, 0.35f}, {0.35f, 0.65f}, {0.65f, 0.85f}};
    Draw(static_cast<int>(request), kRanges, 10, 0.6f, true, value);
  }
  // Draws in 0.45-0.60 (Small), 0.15-0.35 (Medium and Big), up to 10 times: sizes meant to miss
  // the request. With a minimum scale above 0.7 the Medium draw still lands within the 30 % that
  // meets a Medium request.
  template <BodyRequest R>
  void OnChangeWrongValue(R request, float& value) {
    static constexpr Range kRanges[] = {{0.45f, 0.60f}, {0.15f, 0.35f}, {0.15f, 0.35f}};
    Draw(static_cast<int>(request), kRanges, 10, 0.3f, false, value);
  }
  // Draws in 0.05-0.30, 0.30-0.70, 0.70-0.95, up to 100 times, stopping above 0.75 percent.
  template <BodyRequest R>
  void OnChangeRightValueTest(R request, float& value) {
    static constexpr Range kRanges[] = {{0.05f, 0.30f}, {0.30f, 0.70f}, {0.70f, 0.95f}};
    Draw(static_cast<int>(request), kRanges, 100, 0.75f, true, value, true);
  }

 private:
  struct Range {
    float low, high;
  };
  void ChangeValue(engine::SceneObject& bone, float value);
  float Deviation(int request) const;
  // Stops after the try whose deviation is at least (stopAtOrAbove) or below `threshold`;
  // `strictlyAbove` makes the first test strict.
  void Draw(int request, const Range (&ranges)[3], int attempts, float threshold,
            bool stopAtOrAbove, float& value, bool strictlyAbove = false);
};

// A uniform float in [low, high], both ends included, from the engine's random source.
float DrawInclusive(float low, float high);
