#pragma once
// The kit's icons: the baked pictures art/icons/<name> (coin, star, ad_play, outfit, settings,
// music, sound, close, check) and art/ui/logo, by their short names ("coin", "logo").
//
// LoadIcons starts loading them as textures through an asset store (RegisterRenderLoaders must
// have run on it); they arrive with the store's next Update. Until a picture has arrived, icons
// of that name draw nothing; a picture that fails to load (the store logs why) stays blank.
//
// IconGraphic draws an icon from the UI atlas, resampled to the icon's size on screen, so a
// screen of icons, shapes and text draws in one batch and icons stay crisp at any scale. Each
// size on screen packs a picture of its own: to animate an icon's size, tween its object's
// scale (which keeps the picture) rather than its rect.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
class AssetStore;
}

namespace scenes::kit {

inline constexpr std::string_view kIconNames[] = {"coin",  "star",  "ad_play", "outfit", "settings",
                                                  "music", "sound", "close",   "check",  "logo"};

// The asset key of an icon: "art/icons/coin", "art/ui/logo".
std::string IconKey(std::string_view name);
void LoadIcons(engine::AssetStore& store);
// The picture of an icon; nullptr until it has arrived.
const engine::Image* IconPicture(std::string_view name);
// Puts a picture under a name (in place of a loaded one).
void SetIconPicture(std::string_view name, engine::Image picture);

class IconGraphic : public engine::Graphic {
 public:
  IconGraphic() { touchable = false; }
  explicit IconGraphic(std::string name) : IconGraphic() { icon = std::move(name); }

  std::string icon;
  bool preserveAspect = true;  // fit the picture's proportions inside the rect

  void Populate(engine::UiMesh& mesh, const engine::UiRect& rect, engine::UiContext& context) override;
};

// `picture` scaled to width x height: each pixel averages the pixels it covers (blended by
// their alpha, so clear pixels lend no colour); enlarging blends the nearest four.
engine::Image Resample(const engine::Image& picture, int width, int height);

}  // namespace scenes::kit
