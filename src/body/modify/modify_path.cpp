/*
 * Converts slider values into bone scales or positions and measures how far the result lies from a
 * requested size. Values pass through OnValueChange to ChangeValue, which records what it wrote;
 * Deviation reads that record, so Draw must apply a value before judging it.
 */
#include "body/modify/modify_path.h"

#include <cmath>

#include "engine/core/random.h"

std::optional<ModifyPathType> ModifyPathTypeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kModifyPathTypeNames.size(); ++i)
    if (kModifyPathTypeNames[i] == name) return static_cast<ModifyPathType>(i);
  return std::nullopt;
}

// With no live bone nothing is recorded, so the slider and scale values stay as they were.
void ModifyPath::OnValueChange(float value) {
  for (const auto& r : objs)
    if (engine::SceneObject* bone = r.TryGet()) ChangeValue(*bone, value);
}

void ModifyPath::ChangeValue(engine::SceneObject& bone, float v) {
  engine::Transform& t = bone.GetTransform();
  auto write = [&](const glm::vec3& p) {
    if (modifyType == ModifyType::SCALE) {
      t.SetLocalScale(p);
    } else {
      t.SetLocalPosition(p);
    }
  };
  // The exact middle writes all three axes, even those without a span, which other values leave
  // alone.
  if (v == 0.5f) {
    currentSliderValue = 0.5f;
    write(normalValue);
    currentScaleValue = normalValue;
    return;
  }
  glm::vec3 p = modifyType == ModifyType::SCALE ? t.LocalScale() : t.LocalPosition();
  // With min 0.8, normal 1 and v 0.25, f is 0.5, the span 0.2 and the step 0.1, giving 0.9.
  const float f = std::abs(0.5f - v) * 2;
  const glm::vec3 span = v < 0.5f ? normalValue - minValue : maxValue - normalValue;
  for (int axis = 0; axis < 3; ++axis) {
    const float step = f * span[axis];
    if (step != 0) p[axis] = v < 0.5f ? normalValue[axis] - step : normalValue[axis] + step;
  }
  write(p);
  currentSliderValue = v;
  currentScaleValue = p;
}

void ModifyPath::SetObjScale(std::vector<engine::Ref<engine::SceneObject>> bones) {
  objs = std::move(bones);
  OnValueChange(currentSliderValue);
}

void ModifyPath::SetDefaultScale(const glm::vec3& min, const glm::vec3& normal,
                                 const glm::vec3& max) {
  minValue = min;
  normalValue = normal;
  maxValue = max;
}

float ModifyPath::Deviation(int request) const {
  if (request < 0 || request > 2) return 0;
  const glm::vec3& target = request == 0 ? minValue : request == 1 ? normalValue : maxValue;
  // A current x of 0.9 against a target of 0.8 gives 12.5.
  return std::abs(currentScaleValue.x / target.x - 1) * 100;
}

void ModifyPath::Draw(int request, const Range (&ranges)[3], int attempts, float threshold,
                      bool stopAtOrAbove, float& value, bool strictlyAbove) {
  if (request < 0 || request > 2) return;
  const Range r = ranges[request];
  // Only a starting value for the caller; it is not applied to the bones. If no try meets the
  // threshold, the last one stays in force.
  value = r.low;
  for (int i = 0; i < attempts; ++i) {
    const float v = DrawInclusive(r.low, r.high);
    OnValueChange(v);
    value = v;
    const float d = Deviation(request);
    const bool stop =
        stopAtOrAbove ? (strictlyAbove ? d > threshold : d >= threshold) : d < threshold;
    if (stop) return;
  }
}

float DrawInclusive(float low, float high) {
  constexpr double kSteps = (1u << 24) - 1;  // 24 bits: every step a float can hold
  // The shift keeps the top 24 bits of a 64-bit draw; dividing by the largest such number makes
  // both 0 and 1 reachable.
  const double unit = static_cast<double>(engine::Random::Shared().Next() >> 40) / kSteps;
  return static_cast<float>(low + (high - low) * unit);
}
