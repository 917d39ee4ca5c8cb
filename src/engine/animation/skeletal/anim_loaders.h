#pragma once
// Teaches an AssetStore the animation assets, both decoded on its workers:
//   Clip       a .clip file (clip_text.h): ask for "clips/Walk_A".
//   AnimGraph  a .graph.json file (anim_graph_file.h): ask for "clips/Doll.graph". Its clips are
//              read with it, each from "<name>.clip" in the graph file's folder, so that a graph
//              arrives whole or not at all.
// A load fails (never throws) with the store's error naming the key and file, and the reason:
// the clip file and line of a broken clip, or the graph's key path and the clip and file that
// is missing or broken. Clip files are read below the store's root as it is when this is called,
// so call it after the root is set. Main thread.

namespace engine {

class AssetStore;

void RegisterAnimationLoaders(AssetStore& store);

}  // namespace engine
