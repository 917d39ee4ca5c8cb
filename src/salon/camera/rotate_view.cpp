/*
 * Sorts pointer input into turning the camera rig and clicking things in the scene. A press clears
 * bDrag, any drag event sets it, and the click that follows casts rays only if it is still clear.
 * PointerRay supplies the ray, and separate layer masks choose what it can hit.
 */
#include "salon/camera/rotate_view.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "salon/booths/clothing_display_item.h"

namespace {
constexpr float kClickReach = 15;

// The ray from the main camera through a window point (origin bottom left), if there is a camera.
std::optional<std::pair<glm::vec3, glm::vec3>> PointerRay(glm::vec2 window) {
  engine::Engine& e = engine::Engine::Get();
  const engine::Camera* camera = e.GetWorld().FindFirst<engine::Camera>();
  const glm::vec2 size(e.GetInput().screenSize);
  // A zero height would otherwise be a divisor in the aspect ratio.
  if (!camera || size.x <= 0 || size.y <= 0) return std::nullopt;
  const glm::mat4 toWorld = glm::inverse(camera->Projection(size.x / size.y) * camera->View());
  // Maps window pixels to -1..1 on both axes: in a window 1920 by 1080, the point (960, 540)
  // becomes (0, 0) and (0, 0) becomes (-1, -1).
  const glm::vec2 ndc = window / size * 2.f - 1.f;
  glm::vec4 near = toWorld * glm::vec4(ndc, -1, 1), far = toWorld * glm::vec4(ndc, 1, 1);
  // The perspective divide has to come before the subtraction, since the two points carry
  // different w values.
  near /= near.w;
  far /= far.w;
  return std::pair{glm::vec3(near), glm::normalize(glm::vec3(far - near))};
}
}  // namespace

std::uint32_t RotateView::PointerEvents() const {
  return engine::kPointerDown | engine::kPointerClick | engine::kPointerDragAll;
}

void RotateView::OnPointerDown(const engine::PointerEvent& e) {
  bDrag = false;
  inputPos = e.position;
}

void RotateView::OnDrag(const engine::PointerEvent& e) {
  if (engine::SceneObject* rig = camRotation.TryGet()) {
    const float yaw = rig->GetTransform().EulerAngles().y;
    const float turn = (e.position.x - inputPos.x) * sensitivity * engine::Time().Delta();
    // Only yaw is carried over; pitch and roll are set to 0 on each drag event.
    rig->GetTransform().SetEulerAngles({0, yaw + turn, 0});
  }
  // Moving the reference point makes each event turn the rig by the step since the last one, not
  // by the whole distance from the press.
  inputPos = e.position;
  bDrag = true;
  // The tutorial's camera step hands over to its clothes step here once the tutorial exists.
}

void RotateView::OnPointerClick(const engine::PointerEvent& e) {
  if (bDrag) return;
  const auto ray = PointerRay(e.position);
  if (!ray) return;
  if (auto hit = engine::Raycast(ray->first, ray->second, kClickReach, layer))
    if (auto* item = hit->collider->Owner().GetComponentInParent<ClothingDisplayItem>()) item->OnClick();
  // This cast does not depend on the first, so one tap can click both a display item and a button.
  if (auto hit = engine::Raycast(ray->first, ray->second, kClickReach, canvasLayer)) {
    engine::SceneObject& object = hit->collider->Owner();
    engine::log::Info("Hit object: {}", object.Name());
    if (auto* button = object.GetComponent<engine::Button>()) button->Press();
  }
}
