// The short toasts of the round, and the catwalk introductions.
#include "scenes/round/screens_parts.h"
#include "scenes/round/widgets_toast_fit.h"

namespace scenes::round {
namespace {

// Shared by every toast, the introduction included, so two shown at once would overlap.
constexpr glm::vec2 kToastAt{0, -430};  // from the top middle, under the theme pill

// `type` is the key in ui.notifications, `name` the scene object's name and `text` the words
// shown.
struct Words {
  NotifiType type;
  const char* name;
  const char* text;
};
// Toasts with fixed words only: a new one needs just a row here, with a type no other row uses.
constexpr Words kToasts[] = {
    {NotifiType::MaxClothing, "MaxClothing", "Hands full! Take something off first"},
    {NotifiType::UnlockFail, "UnlockFail", "Can't unlock that one yet"},
    {NotifiType::WaitPose, "WaitPose", "Hold that pose a moment!"},
    {NotifiType::SecondSub60, "SecondSub60", "+60 seconds to dress!"},
    {NotifiType::GetItemFormGiftBox, "GetItemFormGiftBox", "Find this in a lucky box!"},
    {NotifiType::ConvertItemToGold, "ConvertItemToGold", "You have it already: here's gold!"},
    {NotifiType::NeedMoreStarsToUnlock, "NeedMoreStarsToUnlock", "Win more stars to unlock this"},
    {NotifiType::ChangeOtherForm, "ChangeOtherForm", "That's already your look!"},
    {NotifiType::UserIntroduce, "UserIntroduce", "Your turn! Strut your stuff!"},
};

// Hidden twice over, by scale 0 and by being inactive, so showing a toast takes both: activate it
// and scale it up.
engine::SceneObject& Toast(engine::SceneObject& hud, const char* name, const char* text) {
  kit::ToastParts toast = kit::Toast(hud, name, text);
  kit::Place(toast.object, {0.5f, 1}, kToastAt);
  toast.object.GetTransform().SetLocalScale(glm::vec3(0));
  toast.object.SetActive(false);
  return toast.object;
}

}  // namespace

void BuildToasts(engine::SceneObject& hud, UIManager& ui) {
  for (const Words& w : kToasts) ui.notifications.Add(w.type, &Toast(hud, w.name, w.text));
  // The rival's introduction: the screen manager writes "Next up is Mika".
  kit::ToastParts intro = kit::Toast(hud, "BotIntroduce", "Next up is Anastasia");
  // The same steps as Toast, repeated because that returns only the object, while the text and the
  // pop are needed below.
  kit::Place(intro.object, {0.5f, 1}, kToastAt);
  intro.object.GetTransform().SetLocalScale(glm::vec3(0));
  intro.object.SetActive(false);
  intro.text.Owner().SetName("botIntroduceTxt");
  // The rival's name changes the length of the words after building, which the fixed toasts never
  // face, so only this one gets a ToastFit.
  intro.object.AddComponent<ToastFit>().pop = &intro.pop;
  ui.botIntroduceTxt = &intro.text;
  // The manager holds this toast twice: the text to write the name into, and the object under its
  // type like the others.
  ui.notifications.Add(NotifiType::BotIntroduce, &intro.object);
}

}  // namespace scenes::round
