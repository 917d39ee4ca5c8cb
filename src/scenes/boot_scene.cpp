/*
 * Describes the first scene as a recipe of two steps that share one Preload. The progress step
 * queues the sounds on its first call and reports how far loading has come; the build step then
 * takes the loaded icons, sprites and clips and creates the ad screens, sound manager, loading
 * screen, game manager and services in that order. The loading bar's fill goes to LoadSceneSystem,
 * and that system in turn to GameManager.
 */
#include "scenes/boot_scene.h"

#include <memory>

#include "character/audio_manager.h"
#include "character/game_manager.h"
#include "character/load_scene_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rounded_rect.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/settings/environment_info.h"
#include "scenes/audio_clips.h"
#include "scenes/backdrop.h"
#include "scenes/kit/icons.h"
#include "scenes/ads/ad_screens.h"
#include "scenes/preload.h"
#include "scenes/service_layer.h"

namespace scenes {
namespace {

constexpr int kLoadingSortOrder = 100;  // over every canvas of the game scene while it finishes
constexpr const char* kLogo = "art/ui/logo";
constexpr const char* kBarFill = "art/ui/bar_fill";
constexpr glm::vec2 kBarSize{720, 64};
constexpr glm::vec2 kLabelSize{600, 50};
constexpr float kLabelMargin = 24;

// The object must already have a RectTransform, since the result is dereferenced unchecked.
engine::RectTransform& Rect(engine::SceneObject& o) { return *o.GetComponent<engine::RectTransform>(); }

// A small corner label for the build's name, at `corner` of the screen.
engine::Text& BuildLabel(engine::SceneObject& root, const char* name, glm::vec2 corner) {
  auto& o = engine::CreateUiObject(name, &root, kLabelSize);
  // Both labels sit at the bottom, so only x changes sign: {1, 0} moves 24 left and 24 up, {0, 0}
  // moves 24 right and 24 up. The same corner serves as text alignment, which keeps each text
  // against its own side.
  Rect(o).Pin(corner, kLabelSize, {corner.x > 0 ? -kLabelMargin : kLabelMargin, kLabelMargin});
  auto& text = o.AddComponent<engine::Text>();
  text.fontSize = 34;
  text.wrap = false;
  text.alignment = corner;
  text.color = engine::Rgb(0x5b2a72, 0.6f);
  return text;
}

// The loading screen: wallpaper, logo, bar and a line of text; returns the bar's fill.
engine::UiImage& BuildLoadingScreen(engine::SceneObject& root, const Preload& preload) {
  // The root comes from CreateObject() and not CreateUiObject(), so its RectTransform is added by
  // hand, ahead of the canvas and the children laid out in it.
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = kLoadingSortOrder;
  AddWallpaper(root);

  auto& logo = engine::CreateUiObject("logo", &root, {900, 420});
  Rect(logo).Pin({0.5f, 0.62f}, {900, 420});
  logo.AddComponent<engine::UiImage>(*preload.Get<engine::Sprite>(kLogo));

  // The track is 744 x 88, which leaves a border of 12 on each side of the 720 x 64 fill.
  auto& track = engine::CreateUiObject("loadingBar", &root, kBarSize + glm::vec2{24, 24});
  Rect(track).Pin({0.5f, 0.3f}, kBarSize + glm::vec2{24, 24});
  auto& trackShape = track.AddComponent<engine::RoundedRect>();
  trackShape.color = engine::Rgb(0x5b2a72);
  trackShape.radius = 44;
  trackShape.rimWidth = 6;
  trackShape.lipHeight = 8;
  trackShape.lipColor = engine::Rgb(0x3e1a50);

  auto& fill = engine::CreateUiObject("fillBar", &track, kBarSize);
  auto& image = fill.AddComponent<engine::UiImage>(*preload.Get<engine::Sprite>(kBarFill), engine::UiImage::Type::Filled);
  image.fill = engine::UiImage::Fill::Horizontal;
  image.fillAmount = 0;

  auto& caption = engine::CreateUiObject("loadingText", &root, {800, 80});
  Rect(caption).Pin({0.5f, 0.3f}, {800, 80}, {0, -110});
  auto& text = caption.AddComponent<engine::Text>();
  text.SetText("Getting the salon ready...");
  text.fontSize = 46;
  text.color = engine::Rgb(0x5b2a72);

  auto& version = BuildLabel(root, "versionLabel", {0, 0});
  auto& info = version.Owner().AddComponent<Kestal::Core::EnvironmentInfo>();
  info.showInfo = true;
  info.text = &version;
  auto& environment = BuildLabel(root, "environmentLabel", {1, 0});
  environment.Owner().AddComponent<Kestal::Core::EnvironmentDebug>().text = &environment;
  return image;
}

}  // namespace

engine::SceneRecipe BootScene() {
  // Shared by both lambdas, so the build step reads the very assets the progress step loaded, even
  // through copies of the recipe.
  auto preload = std::make_shared<Preload>();
  preload->Add<engine::Sprite>(kLogo);
  preload->Add<engine::Sprite>(kBarFill);
  for (std::string_view icon : kit::kIconNames) preload->Add<engine::Texture>(kit::IconKey(icon));
  auto listed = std::make_shared<bool>(false);  // the recipe is copied: state lives outside it
  return {
      "Boot",
      [preload, listed] {
        // The table is read when loading starts, not when the recipe is made, so its errors
        // surface in the scene load. The clips are queued before the first Progress() result,
        // which therefore already counts them. The flag keeps later calls from queuing them again.
        if (!*listed) {
          PreloadAudioClips(*preload);
          *listed = true;
        }
        return preload->Progress();
      },
      [preload](engine::SceneId) {
        // The kit gets its icon pictures before any of the screens below are built.
        for (std::string_view icon : kit::kIconNames)
          kit::SetIconPicture(icon, preload->Get<engine::Texture>(kit::IconKey(icon))->Pixels());
        ads::BuildAdScreens();  // first: the services draw on it from their first frame
        auto& audioObject = engine::CreateObject("AudioManager");
        auto& audio = audioObject.AddComponent<AudioManager>();
        audio.keepAcrossScenes = true;
        FillAudioManager(audio, *preload);

        auto& loadingObject = engine::CreateObject("Loading");
        auto& fill = BuildLoadingScreen(loadingObject, *preload);
        auto& loading = loadingObject.AddComponent<LoadSceneSystem>();
        loading.fillBar = &fill;

        auto& shell = engine::CreateObject("GameManager");
        auto& manager = shell.AddComponent<GameManager>();
        manager.keepAcrossScenes = true;
        manager.loadSceneSystem = &loading;
        // Comes last, when both managers and the loading screen exist.
        BuildFirstSceneServices();
      },
  };
}

}  // namespace scenes
