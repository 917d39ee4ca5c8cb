/*
 * Builds the small pieces that the house ad views and the full-screen ad are put together from,
 * and derives a creative's look from its id and colour. CreativePicture takes the disc's colour
 * from CreativeColour and its icon from CreativeIcon, so a creative looks the same wherever it is
 * drawn. Nothing here keeps state, and the shapes are untouchable so that they take no touches
 * from the view they sit on.
 */
#include "scenes/ads/ad_parts.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "scenes/kit/kit.h"

namespace scenes::ads {

engine::SceneObject& AdMark(engine::SceneObject& parent, float height) {
  // Leaves 12 units around the smallest text. Width, radius and rim follow the raised height, not
  // the one asked for.
  height = std::max(height, kit::size::kMinText + 12);
  engine::SceneObject& mark = kit::Box("AdMark", parent, {height * 1.7f, height});
  kit::ShapeStyle pill;
  pill.face = kit::colour::kPlum;
  pill.lip = kit::colour::kPlumLip;
  pill.radius = height / 2;
  pill.rim = std::max(3.f, height * 0.07f);
  pill.lipHeight = 0;
  kit::AddShape(mark, pill).touchable = false;
  kit::LabelStyle text;
  text.size = std::max(kit::size::kMinText, height * 0.6f);
  text.outline = 0;
  text.shrinkToFit = false;
  kit::AddLabel(mark, "Text", "Ad", text);
  return mark;
}

std::string CreativeIcon(const std::string& creativeId) {
  static const std::pair<const char*, const char*> kIcons[] = {
      {"stylist_pass", "outfit"}, {"lucky_box", "star"}, {"body_studio", "outfit"}, {"daily_gifts", "check"},
      {"gold_booster", "coin"},   {"hair_salon", "star"}, {"catwalk_night", "music"}, {"makeup_bar", "star"},
  };
  for (const auto& [id, icon] : kIcons)
    if (creativeId == id) return icon;
  // An id that is not in the table gets the star.
  return "star";
}

glm::vec4 CreativeColour(const platform::local::HouseCreative& creative) { return engine::Rgb(creative.colour); }

glm::vec4 CreativeTint(const platform::local::HouseCreative& creative, float amount) {
  // 0 gives the plain colour and 1 gives paper; the clamp keeps mix from running past either end.
  return glm::mix(CreativeColour(creative), kit::colour::kPaper, std::clamp(amount, 0.f, 1.f));
}

engine::SceneObject& CreativePicture(engine::SceneObject& parent, const platform::local::HouseCreative& creative,
                                     float diameter) {
  engine::SceneObject& disc = kit::Box("Picture", parent, {diameter, diameter});
  kit::ShapeStyle round;
  round.face = CreativeColour(creative);
  round.lip = glm::mix(round.face, kit::colour::kPlum, 0.35f);
  round.radius = diameter / 2;
  round.rim = std::max(4.f, diameter * 0.035f);
  round.lipHeight = std::max(4.f, diameter * 0.04f);
  kit::AddShape(disc, round).touchable = false;
  kit::AddIcon(disc, CreativeIcon(creative.id), glm::vec2(diameter * 0.62f), {0.5f, 0.5f}, {0, diameter * 0.01f});
  return disc;
}

double ScreenSeconds() {
  const engine::Clock& clock = engine::Engine::Get().GetClock();
  // Both parts are needed: FullScreenAd::Tick counts by the difference between two readings, and
  // that has to grow in paused frames too.
  return clock.RealTime() + clock.PausedRealTime();
}

}  // namespace scenes::ads
