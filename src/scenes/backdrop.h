#pragma once
// The salon's striped wallpaper, stretched over the whole of `parent` (a canvas or panel).

namespace engine {
class SceneObject;
}

namespace scenes {
void AddWallpaper(engine::SceneObject& parent);
// The pink salon floor over the lower `height` (a fraction) of `parent`.
void AddFloor(engine::SceneObject& parent, float height);
}  // namespace scenes
