/*
 * Builds the viewer's screen from kit widgets and wires each press or drag to the dolls. The state
 * buttons go through ForEach, which finds each doll's animator at the moment of the press, and
 * Still clears the state flags before a new state is set. The counters that pick the next walk,
 * pose, win or reaction sit in one block shared by the handlers. Handlers keep their own copies of
 * the doll references, so they outlast BuildViewerControls and skip dolls that are gone.
 */
#include "scenes/viewer/viewer_controls.h"

#include "body/modify/modify_offset.h"
#include "body/modify/modify_path.h"
#include "engine/animation/skeletal/animator.h"
#include "engine/animation/skeletal/clip/clip.h"
#include "engine/animation/skeletal/graph/clip_overrides.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "character/character.h"
#include "scenes/kit/kit.h"
#include "scenes/viewer/turn_table.h"
#include "scenes/viewer/viewer_wardrobe.h"

namespace scenes {
namespace {

constexpr glm::vec2 kButtonSize{160, 112};
constexpr float kButtonGap = 14;
constexpr glm::vec2 kSliderRow{500, 112};
constexpr int kSliderRows = 6;
// Cycle lengths: fWin runs through 0 to 2 and fPath through 0 to 5 before starting again.
constexpr int kPoseCount = 18, kWinCount = 3, kReactionCount = 6;

using Characters = std::vector<engine::Ref<Character>>;

// What a press does to every character's animator (its current rig's).
void ForEach(const Characters& characters, const std::function<void(engine::Animator&)>& act) {
  for (const auto& ref : characters)
    if (Character* c = ref.TryGet())
      if (engine::Animator* a = c->Anim()) act(*a);
}

// Lowering all four flags is the whole of the Idle button; the other states call this first so
// that no earlier flag stays up beside theirs.
void Still(engine::Animator& a) {
  for (const char* flag : {"bMove", "bPose", "bSit", "bWin"}) a.SetBool(flag, false);
}

// The pose state's second clip becomes `clip`, on the doll's own override set.
void ShowPose(engine::Animator& a, const std::shared_ptr<const engine::Clip>& clip) {
  // Returns before Still, so a doll without an override set, or a press with a null clip, leaves
  // the current state alone.
  const auto& overrides = a.Overrides();
  if (!overrides || !clip) return;
  std::vector<engine::ClipOverrides::Pair> pairs;
  overrides->GetOverrides(pairs);
  // The swap is made in the local list and handed back by ApplyOverrides, before bPose is raised.
  for (auto& [source, replacement] : pairs)
    if (source && source->name.find("pose2_converted") != std::string::npos) replacement = clip;
  overrides->ApplyOverrides(pairs);
  Still(a);
  a.SetFloat("fPose", 1);
  a.SetBool("bPose", true);
}

struct Counters {
  int pose = 0, win = 0, reaction = 0, walk = 0;
};

void AddButton(engine::SceneObject& bar, int index, const char* name, const char* label, std::function<void()> press) {
  kit::ButtonParts b = kit::PillButton(bar, name, label, index == 0 ? kit::Role::Confirm : kit::Role::Lead, kButtonSize);
  b.label.fontSize = kit::size::kMinText + 6;
  kit::Place(b.object, {0, 0.5f}, {index * (kButtonSize.x + kButtonGap), 0});
  b.button.onClick.Add(&b.object, std::move(press));
}

void AddSlider(engine::SceneObject& panel, int index, ModifyPathType part, const Characters& characters) {
  // Example: index 7 gives column 1, row 1, so the line is anchored at 0.515 across with an offset
  // of -122 from the top.
  const float column = index < kSliderRows ? 0.f : 1.f;
  const int row = index % kSliderRows;
  const std::string name(kModifyPathTypeNames[static_cast<int>(part)]);
  engine::SceneObject& line = kit::Box(name + "Row", panel, kSliderRow,
                                       {column * 0.5f + 0.015f, 1}, {0, -row * kSliderRow.y - 10});
  kit::RectOf(line).pivot = {0, 1};
  kit::LabelStyle style;
  style.size = kit::size::kMinText + 4;
  style.alignment = {0, 0.5f};
  kit::AddLabel(kit::Box("label", line, {170, 100}, {0, 0.5f}), "text", name, style);
  kit::SliderParts s = kit::VolumeSlider(line, name, 0.5f, 300);
  kit::Place(s.object, {1, 0.5f});
  // The rig is looked up on every change, so after a gender switch the slider shapes the rig now
  // in use.
  s.slider.onValueChanged.Add(&s.object, [characters, part](float v) {
    for (const auto& ref : characters) {
      Character* c = ref.TryGet();
      GenderReferences* rig = c ? c->CurrentGenderReferences() : nullptr;
      auto* table = rig ? rig->Owner().GetComponent<GenderModifyPathReferences>() : nullptr;
      if (!table) continue;
      for (const auto& e : table->ModifyPathTypes().dicts)
        if (e && e->Key == part)
          for (const auto& p : e->Value)
            if (ModifyPath* path = p.TryGet()) path->OnValueChange(v);
      // c cannot be null here, because table was reached through it. Only the thigh slider also
      // drives the offset.
      if (ModifyOffset* offset = c->GetModifyOffset(); offset && part == ModifyPathType::Thigh) offset->OnValueChange(v);
    }
  });
}

}  // namespace

void BuildViewerControls(const Characters& dolls, std::vector<std::shared_ptr<const engine::Clip>> poses) {
  auto& screen = engine::CreateObject("ViewerScreen");
  screen.AddComponent<engine::RectTransform>();
  screen.AddComponent<engine::Canvas>();

  engine::SceneObject& bar = kit::Box("States", screen, {6 * (kButtonSize.x + kButtonGap), kButtonSize.y}, {0, 1}, {30, -40});
  auto counters = std::make_shared<Counters>();
  AddButton(bar, 0, "idleBtn", "Idle", [dolls] { ForEach(dolls, Still); });
  AddButton(bar, 1, "walkBtn", "Walk", [dolls, counters] {
    // Picked once per press, outside ForEach, so all dolls walk with the same variant: 0, 1, 0 and
    // so on.
    const float variant = static_cast<float>(counters->walk++ % 2);
    ForEach(dolls, [variant](engine::Animator& a) {
      Still(a);
      a.SetFloat("fRandomWalk", variant);
      a.SetBool("bMove", true);
    });
  });
  AddButton(bar, 2, "poseBtn", "Pose", [dolls, counters, poses] {
    if (poses.empty()) return;
    // Two remainders keep the index in range: with 5 clips, counter 17 gives 17 % 18 % 5 = 2, and
    // counter 18 starts again at 0.
    const auto clip = poses[static_cast<std::size_t>(counters->pose++ % kPoseCount) % poses.size()];
    ForEach(dolls, [clip](engine::Animator& a) { ShowPose(a, clip); });
  });
  AddButton(bar, 3, "sitBtn", "Sit", [dolls] {
    ForEach(dolls, [](engine::Animator& a) {
      Still(a);
      a.SetBool("bSit", true);
    });
  });
  AddButton(bar, 4, "winBtn", "Win", [dolls, counters] {
    const float rank = static_cast<float>(counters->win++ % kWinCount);
    ForEach(dolls, [rank](engine::Animator& a) {
      Still(a);
      a.SetFloat("fWin", rank);
      a.SetBool("bWin", true);
    });
  });
  AddButton(bar, 5, "reactBtn", "React", [dolls, counters] {
    const float reaction = static_cast<float>(counters->reaction++ % kReactionCount);
    ForEach(dolls, [reaction](engine::Animator& a) {
      Still(a);
      a.SetFloat("fPath", reaction);
      a.Play("ModifyPathTree", 0.2f);
    });
  });

  engine::SceneObject& sliders = kit::Box("BodySliders", screen, {1060, kSliderRows * kSliderRow.y + 20}, {0.5f, 0}, {0, 20});
  int index = 0;
  // Value 0 gets no slider, so index runs separately from t. An index of 11 would fall on column
  // 1, row 5, which is TurnRow's place.
  for (int t = 1; t < static_cast<int>(kModifyPathTypeNames.size()); ++t)
    AddSlider(sliders, index++, static_cast<ModifyPathType>(t), dolls);
  // The panel's last place: half a turn, to see the backs and what swings on them.
  engine::SceneObject& turnPlace = kit::Box("TurnRow", sliders, kSliderRow, {0.515f, 1}, {0, -(kSliderRows - 1) * kSliderRow.y - 10});
  kit::RectOf(turnPlace).pivot = {0, 1};
  AddButton(turnPlace, 1, "turnBtn", "Turn", [dolls] {
    // Presses add up in the heading; at 300 degrees a second, one half turn takes 0.6 s.
    for (const auto& ref : dolls)
      if (Character* c = ref.TryGet())
        if (auto* turn = c->Owner().GetComponent<TurnTable>()) turn->TurnBy(180);
  });
  BuildViewerWardrobe(screen, dolls);
}

}  // namespace scenes
