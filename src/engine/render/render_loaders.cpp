/*
 * Registers with the asset store how models, textures and sprites are made from an asset's bytes,
 * and adds the material loader. Each loader names its source by file, or by key when there is no
 * file, for the decoder to use.
 */
#include "engine/render/render_loaders.h"

#include "engine/assets/asset_store.h"
#include "engine/render/image_io.h"
#include "engine/render/material_loader.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"

namespace engine {

void RegisterRenderLoaders(AssetStore& store) {
  const std::filesystem::path root = store.Root();
  // `root` is captured by value because the loader runs after this function has returned. It
  // bounds where a model's external files may be read from.
  store.RegisterLoader<Model>([root](AssetSource& source) {
    auto model = LoadGltf(source.bytes, source.file.empty() ? source.key : source.file, root);
    if (!source.subObject.empty()) model->name = source.subObject;
    return model;
  });
  store.RegisterLoader<Texture>([](AssetSource& source) {
    Image image = DecodeImage(source.bytes, source.file.empty() ? source.key : source.file);
    return std::make_shared<Texture>(std::move(image), source.key, Texture::Filter::Linear, true);
  });
  // A sprite is a whole picture as its own texture (the baked SVGs): full rect, no borders.
  store.RegisterLoader<Sprite>([](AssetSource& source) {
    Image image = DecodeImage(source.bytes, source.file.empty() ? source.key : source.file);
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the image is moved into the texture below; after the move it could
    // no longer be relied on.
    sprite->size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    sprite->name = source.key;
    // The sprite makes a texture of its own here and does not go through the Texture loader, so
    // loading the same picture both ways gives two textures.
    sprite->texture = std::make_shared<Texture>(std::move(image), source.key, Texture::Filter::Linear, true);
    return sprite;
  });
  RegisterMaterialLoader(store);
}

}  // namespace engine
