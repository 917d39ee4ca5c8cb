/*
 * Registers the loaders that decode clips and animation graphs from the bytes the store hands
 * over. The graph loader gives ParseAnimGraph a callback that reads a named clip from disk through
 * ReadClipBeside; such clips are parsed for that graph, not fetched from the store. Problems leave
 * ReadClipBeside as exceptions whose text begins with the clip file.
 */
#include "engine/animation/skeletal/anim_loaders.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/animation/skeletal/graph/anim_graph_file.h"
#include "engine/animation/skeletal/clip/clip_text.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/asset_store.h"

namespace engine {
namespace {

std::string FileOf(const AssetSource& source) { return source.file.empty() ? source.key : source.file; }

// Reads the clip `name` beside the graph file `graphFile` (both relative to the root).
std::shared_ptr<const Clip> ReadClipBeside(const std::filesystem::path& root, const std::string& graphFile,
                                           const std::string& name) {
  // A graph file clips/Doll.graph.json that names Walk_A leads to clips/Walk_A.clip. A graph
  // directly in the root has an empty folder, and then no slash is put in front.
  const std::string folder = std::filesystem::path(graphFile).parent_path().generic_string();
  const std::string file = (folder.empty() ? "" : folder + "/") + name + ".clip";
  std::filesystem::path path;
  try {
    path = ResolveUnder(root, file);
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: {}", file, e.what()));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: no such file", file));
  const std::string text(std::istreambuf_iterator<char>(in), {});
  auto clip = std::make_shared<Clip>(ParseClip(text, file));
  // Graphs find clips by file name, so a clip whose inner name differs is refused rather than
  // known under two names.
  if (clip->name != name) throw std::runtime_error(fmt::format("{}: it names itself \"{}\"", file, clip->name));
  return clip;
}

}  // namespace

void RegisterAnimationLoaders(AssetStore& store) {
  // Captured by value below, since the graph loader runs after this function has returned.
  const std::filesystem::path root = store.Root();
  store.RegisterLoader<Clip>([](AssetSource& source) {
    return std::make_shared<Clip>(ParseClip(source.bytes, FileOf(source)));
  });
  store.RegisterLoader<AnimGraph>([root](AssetSource& source) {
    const std::string file = FileOf(source);
    return ParseAnimGraph(source.bytes, file,
                          [&](const std::string& name) { return ReadClipBeside(root, file, name); });
  });
}

}  // namespace engine
