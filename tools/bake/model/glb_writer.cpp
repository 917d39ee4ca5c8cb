/*
 * Collects a glTF scene piece by piece and serialises it as one GLB. Each Add method appends a
 * JSON object to its list and returns the index by which later calls refer to it, so parents,
 * textures, materials and joints must be added before whatever names them. Numeric arrays and
 * images go through View into one shared binary buffer, and Accessor describes how to read them.
 * Bytes then wraps the JSON and the buffer in their chunks without changing the writer.
 */
#include "model/glb_writer.h"

#include <cstring>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace bake::model {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962, kElementBuffer = 34963;

// Writes the lowest byte first, as GLB requires, whatever the machine's own order: 300 becomes 2c
// 01 00 00.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

}  // namespace

// A negative parent makes a root of the scene; any other must be the index of a node already
// added. A zero translation is left out because it is glTF's default.
int GlbWriter::AddNode(const std::string& name, int parent, glm::vec3 translation, Json extras) {
  Json node = {{"name", name}};
  if (translation != glm::vec3(0)) node["translation"] = {translation.x, translation.y, translation.z};
  if (!extras.is_null()) node["extras"] = std::move(extras);
  const int self = int(nodes_.size());
  nodes_.push_back(std::move(node));
  if (parent < 0) roots_.push_back(self);
  else nodes_[std::size_t(parent)]["children"].push_back(self);
  return self;
}

void GlbWriter::SetMesh(int node, int mesh, int skin) {
  nodes_[std::size_t(node)]["mesh"] = mesh;
  // A negative skin leaves the node unskinned.
  if (skin >= 0) nodes_[std::size_t(node)]["skin"] = skin;
}

// Replaces any extras given to AddNode.
void GlbWriter::SetNodeExtras(int node, Json extras) { nodes_[std::size_t(node)]["extras"] = std::move(extras); }

int GlbWriter::AddMaterial(const MaterialDesc& m) {
  // The metallic factor is written even though it is 0, because glTF takes a missing one as 1.
  // Gloss is the reverse of roughness: 0.3 becomes 0.7.
  Json pbr = {{"baseColorFactor", {m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a}},
              {"metallicFactor", 0.0},
              {"roughnessFactor", 1.0f - m.gloss}};
  if (m.texture >= 0) pbr["baseColorTexture"] = {{"index", m.texture}};
  Json material = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
  if (m.alpha != "OPAQUE") material["alphaMode"] = m.alpha;
  if (m.doubleSided) material["doubleSided"] = true;
  if (!m.extras.is_null()) material["extras"] = m.extras;
  materials_.push_back(std::move(material));
  return int(materials_.size()) - 1;
}

int GlbWriter::AddTexture(const std::string& png, const std::string& name) {
  // The PNG is embedded as it stands. Target 0 leaves the field out of the view, since image data
  // is not a vertex or index buffer.
  const int view = View(png.data(), png.size(), 0);
  images_.push_back({{"name", name}, {"bufferView", view}, {"mimeType", "image/png"}});
  // Sampler 0 is the single shared one that Bytes writes when there are textures.
  textures_.push_back({{"source", int(images_.size()) - 1}, {"sampler", 0}});
  return int(textures_.size()) - 1;
}

int GlbWriter::AddSkin(const std::string& name, const std::vector<int>& joints, const std::vector<glm::mat4>& inverseBinds) {
  if (joints.size() != inverseBinds.size()) throw std::logic_error("a skin needs one inverse bind matrix a joint");
  std::vector<float> m;
  // glm stores matrices by column, which is also glTF's order, so the 16 floats are copied
  // straight across, in the same order as `joints`.
  for (const auto& ib : inverseBinds) m.insert(m.end(), glm::value_ptr(ib), glm::value_ptr(ib) + 16);
  const int accessor = Accessor(View(m.data(), m.size() * 4, 0), kFloat, joints.size(), "MAT4");
  skins_.push_back({{"name", name}, {"inverseBindMatrices", accessor}, {"joints", joints}});
  // The first joint is declared the root of the skeleton, so the caller should list the common
  // root first.
  if (!joints.empty()) skins_.back()["skeleton"] = joints.front();
  return int(skins_.size()) - 1;
}

// Pads before appending so that each view starts on a multiple of 4, as float and 32-bit data
// need. With 10 bytes in the buffer, two zeros are added and the offset is 12. The offset has to
// be recorded before the data goes in.
int GlbWriter::View(const void* data, std::size_t bytes, int target) {
  while (bin_.size() % 4) bin_.push_back('\0');
  Json view = {{"buffer", 0}, {"byteOffset", bin_.size()}, {"byteLength", bytes}};
  if (target) view["target"] = target;
  bin_.append(static_cast<const char*>(data), bytes);
  views_.push_back(std::move(view));
  return int(views_.size()) - 1;
}

int GlbWriter::Accessor(int view, int componentType, std::size_t count, const char* type, bool normalized, Json min, Json max) {
  // No byte offset is given, so an accessor starts at the beginning of its view; each array here
  // gets a view of its own.
  Json a = {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
  if (normalized) a["normalized"] = true;
  if (!min.is_null()) a["min"] = std::move(min), a["max"] = std::move(max);
  accessors_.push_back(std::move(a));
  return int(accessors_.size()) - 1;
}

int GlbWriter::AddMesh(const std::string& name, const std::vector<Primitive>& primitives, Json extras) {
  Json prims = Json::array();
  for (const Primitive& p : primitives) {
    const Surface& s = *p.surface;
    const std::size_t n = s.positions.size();
    // An optional array is either absent or has one entry for each vertex.
    auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(s.normals.size()) || !fits(s.uvs.size()) || !fits(s.colors.size()) || !fits(s.occlusion.size()) ||
        !fits(s.joints.size()) || s.joints.size() != s.weights.size() || n == 0)
      throw std::logic_error("mesh " + name + ": vertex arrays of different lengths");
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const auto& v : s.positions) lo = glm::min(lo, v), hi = glm::max(hi, v);
    Json attributes;
    // glTF requires the minimum and maximum for positions, and no other attribute here passes
    // them. The byte counts assume tightly packed floats: 12 for three, 8 for two, 16 for four.
    attributes["POSITION"] = Accessor(View(s.positions.data(), n * 12, kArrayBuffer), kFloat, n, "VEC3", false,
                                      {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
    if (!s.normals.empty()) attributes["NORMAL"] = Accessor(View(s.normals.data(), n * 12, kArrayBuffer), kFloat, n, "VEC3");
    if (!s.uvs.empty()) attributes["TEXCOORD_0"] = Accessor(View(s.uvs.data(), n * 8, kArrayBuffer), kFloat, n, "VEC2");
    if (!s.colors.empty()) {
      std::vector<std::uint8_t> bytes;
      for (const auto& c : s.colors)
        for (int k = 0; k < 4; ++k) bytes.push_back(std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255)));
      attributes["COLOR_0"] = Accessor(View(bytes.data(), bytes.size(), kArrayBuffer), kUnsignedByte, n, "VEC4", true);
    }
    // glTF reserves a leading underscore for attributes an application defines itself.
    if (!s.occlusion.empty()) attributes["_OCCLUSION"] = Accessor(View(s.occlusion.data(), n * 4, kArrayBuffer), kFloat, n, "SCALAR");
    if (!s.joints.empty()) {
      std::vector<std::uint8_t> bytes;
      for (const auto& j : s.joints)
        for (int k = 0; k < 4; ++k) {
          // Joints are stored as bytes, so a larger number would silently name another joint.
          if (j[k] > 255) throw std::logic_error("mesh " + name + ": a joint number over 255");
          bytes.push_back(std::uint8_t(j[k]));
        }
      attributes["JOINTS_0"] = Accessor(View(bytes.data(), bytes.size(), kArrayBuffer), kUnsignedByte, n, "VEC4");
      attributes["WEIGHTS_0"] = Accessor(View(s.weights.data(), n * 16, kArrayBuffer), kFloat, n, "VEC4");
    }
    int indices;
    for (auto i : s.indices)
      if (i >= n) throw std::logic_error("mesh " + name + ": an index past its vertices");
    // With 65535 vertices the highest index is 65534, which leaves out 65535, a value glTF forbids
    // in 16-bit indices. Larger meshes take 32-bit ones.
    if (n <= 65535) {
      std::vector<std::uint16_t> small(s.indices.begin(), s.indices.end());
      indices = Accessor(View(small.data(), small.size() * 2, kElementBuffer), kUnsignedShort, small.size(), "SCALAR");
    } else {
      indices = Accessor(View(s.indices.data(), s.indices.size() * 4, kElementBuffer), kUnsignedInt, s.indices.size(), "SCALAR");
    }
    // Mode 4 is a plain triangle list, three indices each.
    Json prim = {{"attributes", attributes}, {"indices", indices}, {"mode", 4}};
    if (p.material >= 0) prim["material"] = p.material;
    prims.push_back(std::move(prim));
  }
  Json mesh = {{"name", name}, {"primitives", prims}};
  if (!extras.is_null()) mesh["extras"] = std::move(extras);
  meshes_.push_back(std::move(mesh));
  return int(meshes_.size()) - 1;
}

std::string GlbWriter::Bytes() const {
  Json file = {{"asset", {{"version", "2.0"}, {"generator", "strut bake"}}}, {"scene", 0}};
  Json scene = {{"nodes", roots_}};
  if (!sceneExtras_.is_null()) scene["extras"] = sceneExtras_;
  file["scenes"] = Json::array({scene});
  file["nodes"] = nodes_;
  // glTF does not allow empty arrays at the top level, so an unused list is left out.
  auto put = [&](const char* key, const Json& list) {
    if (!list.empty()) file[key] = list;
  };
  put("meshes", meshes_);
  put("materials", materials_);
  put("skins", skins_);
  if (!textures_.empty()) file["samplers"] = Json::array({{{"magFilter", 9729}, {"minFilter", 9987}, {"wrapS", 10497}, {"wrapT", 10497}}});
  put("textures", textures_);
  put("images", images_);
  put("accessors", accessors_);
  put("bufferViews", views_);
  // The padding goes on a copy, which lets this method stay const and be called again after more
  // has been added.
  std::string bin = bin_;
  while (bin.size() % 4) bin.push_back('\0');
  if (!bin.empty()) file["buffers"] = Json::array({{{"byteLength", bin.size()}}});
  // Chunks must end on a multiple of 4: JSON is padded with spaces, which parsers skip, and binary
  // data with zeros. This has to happen before the lengths below are written.
  std::string text = file.dump();
  while (text.size() % 4) text.push_back(' ');
  std::string out = "glTF";
  Put32(out, 2);
  // The total counts the 12-byte file header and 8 bytes of header for each chunk. With 100 bytes
  // of text and 40 of data it is 12 + 8 + 100 + 8 + 40 = 168.
  Put32(out, std::uint32_t(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size())));
  Put32(out, std::uint32_t(text.size()));
  Put32(out, 0x4E4F534A);  // JSON
  out += text;
  // The binary chunk is optional, and is dropped together with its `buffers` entry.
  if (!bin.empty()) {
    Put32(out, std::uint32_t(bin.size()));
    Put32(out, 0x004E4942);  // BIN
    out += bin;
  }
  return out;
}

}  // namespace bake::model
