#pragma once
// Teaches an AssetStore the render assets: Model (glTF 2.0, .glb or .gltf), Texture and Sprite
// (PNG, JPEG, TGA, BMP; a sprite is the whole picture), and Material (a JSON file, see
// material_loader.h). None needs a graphics context: textures upload on first draw. All but
// Material decode on the store's workers; a material waits for its texture on the main thread.
// External files of a .gltf are read from below the store's root as it is when this is called,
// so call it after the root is set. Main thread.

namespace engine {

class AssetStore;

void RegisterRenderLoaders(AssetStore& store);

}  // namespace engine
