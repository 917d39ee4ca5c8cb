// glTF 2.0 files into Models: the file, nodes, skins and materials. Meshes in gltf_meshes.cpp.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/assets/asset_path.h"
#include "engine/render/gltf_accessors.h"
#include "engine/render/gltf_mirror.h"
#include "engine/render/model.h"

namespace engine {
namespace gltf {
// Defined in gltf_meshes.cpp and declared only here, so a change to its signature has to be made
// in both places.
ModelMesh ReadMesh(const tinygltf::Model& file, int index, const Model& model);
}
namespace {

// External files are read through the content root's rule, so that a uri cannot leave it.
tinygltf::FsCallbacks RootedFiles(const std::filesystem::path* root) {
  // The callbacks keep a bare pointer to the root, so the path must outlive the reader that uses
  // them. LoadGltf passes its own parameter, which lasts for the whole load.
  tinygltf::FsCallbacks fs{};
  fs.user_data = const_cast<std::filesystem::path*>(root);
  fs.ExpandFilePath = [](const std::string& path, void*) { return path; };
  fs.FileExists = [](const std::string& path, void* data) {
    const auto& r = *static_cast<std::filesystem::path*>(data);
    // ResolveUnder may throw for a path it refuses. The exception is caught here, so the library
    // simply sees a file that does not exist.
    try {
      return !r.empty() && std::filesystem::is_regular_file(ResolveUnder(r, path));
    } catch (const std::exception&) {
      return false;
    }
  };
  fs.ReadWholeFile = [](std::vector<unsigned char>* out, std::string* err, const std::string& path, void* data) {
    const auto& r = *static_cast<std::filesystem::path*>(data);
    try {
      // An empty root means that the model must carry everything itself; a file that names an
      // external buffer or picture gets this error.
      if (r.empty()) throw std::runtime_error("external files are not allowed here");
      std::ifstream in(ResolveUnder(r, path), std::ios::binary);
      if (!in) throw std::runtime_error("cannot be opened");
      out->assign(std::istreambuf_iterator<char>(in), {});
      return true;
    } catch (const std::exception& e) {
      *err += fmt::format("{}: {}\n", path, e.what());
      return false;
    }
  };
  fs.WriteWholeFile = [](std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    *err += "writing is not allowed\n";
    return false;
  };
  return fs;
}

// Null stands for a texture that cannot be used. LoadGltf still stores it, which keeps
// model.textures in step with the file's numbering, and a material that points at it is drawn
// white.
std::shared_ptr<Texture> ReadTexture(const tinygltf::Model& file, const tinygltf::Texture& t) {
  if (t.source < 0 || std::size_t(t.source) >= file.images.size()) return nullptr;
  const tinygltf::Image& src = file.images[std::size_t(t.source)];
  if (src.width <= 0 || src.height <= 0 || src.component != 4) return nullptr;
  Image image{src.width, src.height, std::vector<std::uint8_t>(std::size_t(src.width) * src.height * 4)};
  const std::size_t step = src.bits == 16 ? 2 : 1;  // 16-bit channels keep their high byte
  // With 8-bit channels value i is byte i; with 16-bit ones it is byte 2i + 1, so value 3 comes
  // from byte 7. If the source is shorter than its size promises, the remaining values stay 0.
  for (std::size_t i = 0; i < image.rgba.size() && i * step + step - 1 < src.image.size(); ++i)
    image.rgba[i] = src.image[i * step + step - 1];
  Texture::Filter filter = Texture::Filter::Linear;
  bool mipmaps = true;
  if (t.sampler >= 0 && std::size_t(t.sampler) < file.samplers.size()) {
    const auto& s = file.samplers[std::size_t(t.sampler)];
    if (s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) filter = Texture::Filter::Nearest;
    // An unset filter (-1) gets mipmaps. Plain NEAREST and LINEAR have smaller numbers than the
    // four mipmap filters, so this one comparison tells the two groups apart.
    mipmaps = s.minFilter == -1 || s.minFilter >= TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST;
  }
  return std::make_shared<Texture>(std::move(image), src.name.empty() ? src.uri : src.name, filter, mipmaps);
}

// Looks its texture up in model.textures, so the textures must have been read before.
std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& m, const Model& model) {
  auto out = std::make_shared<Material>();
  out->name = m.name;
  const auto& pbr = m.pbrMetallicRoughness;
  for (int i = 0; i < 4 && std::size_t(i) < pbr.baseColorFactor.size(); ++i) out->baseColor[i] = float(pbr.baseColorFactor[std::size_t(i)]);
  const int t = pbr.baseColorTexture.index;
  if (t >= 0 && std::size_t(t) < model.textures.size()) out->baseTexture = model.textures[std::size_t(t)];
  // Roughness 0.7 becomes gloss 0.3. A file that gives no roughness has the glTF default of 1 and
  // so ends at gloss 0, not at Material's own default.
  out->gloss = float(1 - pbr.roughnessFactor);
  out->doubleSided = m.doubleSided;
  if (m.alphaMode == "BLEND") out->transparency = Transparency::Blend;
  if (m.alphaMode == "MASK") {
    out->transparency = Transparency::Cutout;
    out->cutoff = float(m.alphaCutoff);
  }
  // The extension's presence is the whole switch; its content is not read.
  out->unlit = m.extensions.count("KHR_materials_unlit") > 0;
  return out;
}

}  // namespace

// Fills the model in order of dependence: materials look up textures, meshes look up materials,
// and nodes check their mesh and skin numbers against what has been loaded. Failure throws
// std::runtime_error with the file's name in front.
std::shared_ptr<Model> LoadGltf(std::string_view bytes, const std::string& file, const std::filesystem::path& root) {
  tinygltf::TinyGLTF reader;
  reader.SetFsCallbacks(RootedFiles(&root));
  reader.SetStoreOriginalJSONForExtrasAndExtensions(true);  // node extras keep their JSON whole
  tinygltf::Model src;
  std::string err, warn;
  const std::string folder = std::filesystem::path(file).parent_path().generic_string();
  // A binary glTF starts with these four bytes; anything else is parsed as JSON text.
  const bool binary = bytes.size() >= 4 && bytes.substr(0, 4) == "glTF";
  const bool ok = binary ? reader.LoadBinaryFromMemory(&src, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       unsigned(bytes.size()), folder)
                         : reader.LoadASCIIFromString(&src, &err, &warn, bytes.data(), unsigned(bytes.size()), folder);
  if (!ok) throw std::runtime_error(fmt::format("{}: not a glTF file it can read: {}", file, err.empty() ? warn : err));
  auto model = std::make_shared<Model>();
  model->name = std::filesystem::path(file).stem().string();
  try {
    for (const auto& t : src.textures) model->textures.push_back(ReadTexture(src, t));
    for (const auto& m : src.materials) model->materials.push_back(ReadMaterial(m, *model));
    for (int i = 0; std::size_t(i) < src.meshes.size(); ++i) model->meshes.push_back(gltf::ReadMesh(src, i, *model));
    for (const auto& s : src.skins) {
      ModelSkin skin{s.name, s.joints, {}};
      std::vector<float> m = s.inverseBindMatrices >= 0 ? gltf::ReadFloats(src, s.inverseBindMatrices, 16) : std::vector<float>{};
      // Joint j owns floats 16j to 16j + 15, so the second joint needs at least 32 floats. A joint
      // without a matrix gets the identity, which mirroring leaves unchanged.
      for (std::size_t j = 0; j < skin.joints.size(); ++j)
        skin.inverseBindMatrices.push_back(gltf::MirrorMatrix(j * 16 + 16 <= m.size() ? glm::make_mat4(&m[j * 16]) : glm::mat4(1)));
      model->skins.push_back(std::move(skin));
    }
    gltf::ReadNodes(src, *model);
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: {}", file, e.what()));
  }
  return model;
}

}  // namespace engine
