#pragma once
// Materials as files: a JSON object read into a Material, whose picture is a Texture loaded by
// its address key through the same store.
//
//   {"name": "Emotion01", "baseColor": [1, 1, 1, 1], "baseTexture": "art/faces/Emotion01",
//    "transparency": "blend", "cutoff": 0.5, "gloss": 0.4, "rim": 0.25,
//    "doubleSided": false, "unlit": false}
//
// Every member may be left out: it then keeps Material's default, "name" defaults to the last
// segment of the key and no "baseTexture" means white. "transparency" is one of "opaque",
// "cutout", "blend", "additive"; baseColor is four numbers and they, gloss, rim and cutoff lie in
// 0..1.
//
// Failure: the load completes as Failed (with the store's error naming the material's key and
// file) for text that is not JSON or not an object, a member this format does not have, a member
// of the wrong type or out of range, and a base texture that does not load; the reason then
// carries the texture load's own error, which names the texture's key and file.
//
// The loader decodes on the main thread: it starts the texture load there and waits for it, so
// each material costs the main thread one picture read and decode. It holds the texture only
// through the material (the store's hold on the texture load is dropped at once).

namespace engine {

class AssetStore;

// Teaches `store` to load Material; the loader refers back to the store that owns it. Main
// thread.
void RegisterMaterialLoader(AssetStore& store);

}  // namespace engine
