// model_look CONTENT OUT [--only VIEW] [--wear ITEM]... [RIG...]: contact sheets of baked rigs,
// drawn by the game's renderer on a hidden GL context, for people to look at. One PNG a rig in
// OUT (RIG.png): front, back, side, a face close-up, a rough pose, the smallest body (every body
// part at the bottom of its range in CONTENT/tables/BodyRanges.json) from the front, and the
// biggest from the front, the back, posed and in a catwalk stride seen from the side; the bones
// are reshaped as the game's flat bones are. --only draws just the named view, twice as big.
// --wear dresses the rig in a baked item (CONTENT/models/items/GENDER/KIND/ITEM.glb, found by
// name) as a character does: skinned items bound to the rig's bones by name, others under the
// rig's Attach_KIND, the body triangles they cover hidden, the default top and pants put away
// when something takes their place. RIG defaults to Female, Male and WeirdFemale
// (CONTENT/models/rigs/RIG.glb). Exits 1 when a rig cannot be loaded or drawn, 2 on a wrong
// command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace {

glm::ivec2 kView{300, 560};

struct View {
  const char* label;
  glm::vec3 eye, at;
  std::function<void(engine::SceneObject&)> pose;  // nothing: the rest pose
  float fieldOfView = 30;
};

void Turn(engine::SceneObject& rig, const char* bone, glm::vec3 degrees) {
  if (auto* b = rig.FindNamed(bone)) b->GetTransform().SetLocalRotation(glm::quat(glm::radians(degrees)));
}

using BoneScales = std::map<std::string, glm::vec3>;

// The body as the game reshapes it: its bones are flat, so a scaled bone moves its children's
// joints without growing them. The rig's bones are nested here, so each undoes its parent's
// scale; what hangs on a bone (items, colliders) grows with it, as it does in the game.
void Reshape(engine::SceneObject& rig, const BoneScales& scales, const std::set<std::string>& bones) {
  std::function<void(engine::SceneObject&, glm::vec3)> walk = [&](engine::SceneObject& o, glm::vec3 parent) {
    glm::vec3 own = parent;
    if (bones.count(o.Name())) {
      const auto it = scales.find(o.Name());
      own = it == scales.end() ? glm::vec3(1) : it->second;
      o.GetTransform().SetLocalScale(own / parent);
    }
    for (auto* c : o.Children()) walk(*c, own);
  };
  if (auto* armature = rig.FindNamed("Armature")) walk(*armature, glm::vec3(1));
}

// Every body part of `rig` at the end of its range (BodyRanges: min or max), by bone.
BoneScales RangeEnd(const nlohmann::json& ranges, const nlohmann::json& skeleton, const std::string& rig, const char* end) {
  BoneScales out;
  if (ranges.is_null() || !ranges["rigs"].contains(rig)) return out;
  for (const auto& [part, bones] : skeleton["bodyParts"].items()) {
    const auto& range = ranges["rigs"][rig]["parts"];
    if (!range.contains(part)) continue;
    const auto& v = range[part][end];
    for (const auto& bone : bones) out[bone.get<std::string>()] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }
  return out;
}

void Rest(engine::SceneObject& rig) {
  std::function<void(engine::SceneObject&)> reset = [&](engine::SceneObject& o) {
    o.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    o.GetTransform().SetLocalScale(glm::vec3(1));
    for (auto* c : o.Children()) reset(*c);
  };
  if (auto* armature = rig.FindNamed("Armature")) reset(*armature);
}

void Pose(engine::SceneObject& rig) {
  Turn(rig, "UpperArm_L", {0, 20, -30});
  Turn(rig, "LowerArm_L", {0, 50, 0});
  Turn(rig, "UpperArm_R", {20, 0, 35});
  Turn(rig, "LowerArm_R", {0, -60, 0});
  Turn(rig, "UpperLeg_L", {-30, 0, 0});
  Turn(rig, "LowerLeg_L", {45, 0, 0});
  Turn(rig, "UpperLeg_R", {15, 0, 5});
  Turn(rig, "Spine", {0, 12, 0});
  Turn(rig, "Chest", {8, 0, 4});
  Turn(rig, "Head", {-10, 25, 8});
}

// A catwalk stride: the front foot reaching out, the back one lifting off behind.
void Stride(engine::SceneObject& rig) {
  Turn(rig, "UpperLeg_L", {-32, 0, 0});
  Turn(rig, "LowerLeg_L", {22, 0, 0});
  Turn(rig, "Foot_L", {-12, 0, 0});
  Turn(rig, "UpperLeg_R", {20, 0, 0});
  Turn(rig, "LowerLeg_R", {55, 0, 0});
  Turn(rig, "Foot_R", {30, 0, 0});
  Turn(rig, "UpperArm_L", {0, 0, -20});
  Turn(rig, "UpperArm_R", {0, 0, 20});
}

nlohmann::json JsonChunk(const std::string& glb) {
  if (glb.size() < 20 || glb.compare(0, 4, "glTF") != 0) throw std::runtime_error("not a .glb file");
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= std::uint32_t(static_cast<unsigned char>(glb[12 + std::size_t(i)])) << (8 * i);
  return nlohmann::json::parse(glb.substr(20, length));
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Shows the body as a character does: without the triangles that what it wears covers.
void HideTriangles(engine::SceneObject& rig, const std::vector<int>& triangles) {
  auto* body = rig.FindNamed("Body");
  auto* renderer = body ? body->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!renderer) throw std::runtime_error("the rig has no skinned Body");
  const engine::Mesh& full = *renderer->mesh;
  auto copy = std::make_shared<engine::Mesh>(full.name);
  copy->positions = full.positions, copy->normals = full.normals, copy->uvs = full.uvs, copy->colors = full.colors;
  copy->occlusion = full.occlusion, copy->boneIndices = full.boneIndices, copy->boneWeights = full.boneWeights;
  std::vector<char> hidden(full.TriangleCount(), 0);
  for (int t : triangles) hidden.at(std::size_t(t)) = 1;
  for (std::size_t t = 0; t < full.TriangleCount(); ++t)
    if (!hidden[t]) copy->indices.insert(copy->indices.end(), full.indices.begin() + long(t * 3), full.indices.begin() + long(t * 3 + 3));
  copy->Changed();
  renderer->mesh = copy;
}

// Puts the items on the rig; returns the body triangles to hide.
std::vector<int> Dress(engine::SceneObject& rig, const nlohmann::json& rigJson, const std::vector<std::filesystem::path>& items,
                       const std::filesystem::path& content) {
  std::vector<int> hidden;
  bool top = false, bottom = false, hidePants = false;
  for (const auto& file : items) {
    const std::string bytes = ReadFile(file);
    const auto item = JsonChunk(bytes)["nodes"][0]["extras"]["item"];
    const std::string kind = item["kind"];
    auto model = engine::LoadGltf(bytes, file.string(), content);
    if (item["skinned"].get<bool>()) {
      engine::SceneObject& made = engine::InstantiateModel(*model, &rig);
      std::vector<engine::SkinnedMeshRenderer*> skins;
      made.GetComponentsInChildren(skins);
      engine::SceneObject& armature = *rig.FindNamed("Armature");
      engine::SceneObject* own = made.FindNamed(item["group"].get<std::string>());
      for (auto* skin : skins)
        for (auto& bone : skin->bones) {
          if (auto* same = armature.FindNamed(bone->Name())) {
            bone = *same;
            continue;
          }
          // A bone of the item's own (a cloth strip): its topmost such ancestor goes under the rig's
          // bone for the nearest ancestor the rig has, keeping its local placement.
          engine::SceneObject* strip = bone.TryGet();
          while (strip->Parent() && strip->Parent() != own && !armature.FindNamed(strip->Parent()->Name())) strip = strip->Parent();
          if (strip->Parent() && strip->Parent() != own) strip->SetParent(armature.FindNamed(strip->Parent()->Name()), false);
        }
      if (auto* group = made.FindNamed(item["group"].get<std::string>())) engine::Engine::Get().GetWorld().Destroy(group);
    } else {
      auto* parent = rig.FindNamed(item["attach"].get<std::string>());
      if (!parent) throw std::runtime_error("the rig has no " + item["attach"].get<std::string>());
      engine::InstantiateModel(*model, parent);
    }
    for (int t : item["trianglesIndex"]) hidden.push_back(t);
    top |= kind == "Shirt" || kind == "Dress" || kind == "FullOutfit";
    bottom |= kind == "Pant" || kind == "Skirt" || kind == "Dress" || kind == "FullOutfit";
    hidePants |= item["hideDefaultPant"].get<bool>();
  }
  const auto& rigExtras = rigJson["nodes"][0]["extras"]["rig"];
  for (const auto& mesh : rigJson["meshes"])
    if (mesh["name"] == rigExtras["body"]) {
      if (!bottom)
        for (int t : mesh["extras"]["pantTriangles"]) hidden.push_back(t);
      if (!top)
        for (int t : mesh["extras"]["shirtTriangles"]) hidden.push_back(t);
    }
  if (top) rig.FindNamed(rigExtras["topMesh"].get<std::string>())->SetActive(false);
  if (hidePants) rig.FindNamed(rigExtras["defaultPant"].get<std::string>())->SetActive(false);
  return hidden;
}

// Pastes `image` into `sheet` at column `column`.
void Paste(engine::Image& sheet, const engine::Image& image, int column) {
  for (int y = 0; y < image.height; ++y)
    std::copy_n(&image.rgba[std::size_t(y) * image.width * 4], std::size_t(image.width) * 4,
                &sheet.rgba[(std::size_t(y) * sheet.width + std::size_t(column) * image.width) * 4]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: model_look CONTENT OUT [RIG...]\n");
    return 2;
  }
  const std::filesystem::path content = argv[1], out = argv[2];
  std::vector<std::string> rigs, wear;
  std::string only;
  for (int i = 3; i < argc; ++i) {
    if (std::string(argv[i]) == "--only" && i + 1 < argc) only = argv[++i], kView *= 2;
    else if (std::string(argv[i]) == "--wear" && i + 1 < argc) wear.push_back(argv[++i]);
    else rigs.push_back(argv[i]);
  }
  if (rigs.empty()) rigs = {"Female", "Male", "WeirdFemale"};
  std::filesystem::create_directories(out);

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "model_look: %s\n", SDL_GetError()), 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("model look", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!gl) return std::fprintf(stderr, "model_look: %s\n", SDL_GetError()), 1;

  int failures = 0;
  {
    engine::EngineOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "strut-model-look";
    engine::Engine engine(options);
    engine::Renderer renderer(engine, kView);
    renderer.samples = 4;
    auto& cameraObject = engine::CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.clearColor = {0.99f, 0.9f, 0.95f, 1};
    // The smallest and the biggest body of the rig being drawn, as the game's sliders make them.
    BoneScales smallest, biggest;
    std::set<std::string> bones;
    const nlohmann::json skeleton = nlohmann::json::parse(ReadFile(content / "models" / "skeleton.json"));
    for (const auto& bone : skeleton["bones"]) bones.insert(bone["name"].get<std::string>());
    nlohmann::json ranges;
    if (std::filesystem::exists(content / "tables" / "BodyRanges.json")) ranges = nlohmann::json::parse(ReadFile(content / "tables" / "BodyRanges.json"));
    // The rig faces -z here: glTF's +z, mirrored by the loader.
    std::vector<View> views = {
        {"front", {0, 1.05f, -4.6f}, {0, 1.0f, 0}, nullptr},
        {"back", {0, 1.05f, 4.6f}, {0, 1.0f, 0}, nullptr},
        {"side", {-4.6f, 1.05f, -0.4f}, {0, 1.0f, 0}, nullptr},
        {"face", {0.25f, 1.8f, -1.3f}, {0, 1.72f, 0}, nullptr, 17},
        {"pose", {1.6f, 1.4f, -4.2f}, {0, 0.95f, 0}, Pose},
        {"small", {0, 1.05f, -4.6f}, {0, 0.9f, 0}, [&](engine::SceneObject& r) { Reshape(r, smallest, bones); }},
        {"big", {0, 1.25f, -5.2f}, {0, 1.15f, 0}, [&](engine::SceneObject& r) { Reshape(r, biggest, bones); }},
        {"bigback", {0, 1.25f, 5.2f}, {0, 1.15f, 0}, [&](engine::SceneObject& r) { Reshape(r, biggest, bones); }},
        {"bigpose", {1.9f, 1.5f, -4.8f}, {0, 1.05f, 0}, [&](engine::SceneObject& r) { Pose(r), Reshape(r, biggest, bones); }},
        {"stride", {-4.6f, 0.8f, -1.2f}, {0, 0.7f, 0}, [&](engine::SceneObject& r) { Stride(r), Reshape(r, biggest, bones); }},
    };
    if (!only.empty()) {
      std::erase_if(views, [&](const View& v) { return v.label != only; });
      if (views.empty()) return std::fprintf(stderr, "model_look: no view \"%s\"\n", only.c_str()), 2;
    }
    for (const std::string& name : rigs) {
      const auto file = content / "models" / "rigs" / (name + ".glb");
      try {
        const std::string bytes = ReadFile(file);
        smallest = RangeEnd(ranges, skeleton, name, "min");
        biggest = RangeEnd(ranges, skeleton, name, "max");
        auto model = engine::LoadGltf(bytes, file.string(), content);
        engine::SceneObject& rig = engine::InstantiateModel(*model);
        std::vector<std::filesystem::path> items;
        const std::string gender = name == "Male" ? "Male" : "Female";
        for (const std::string& item : wear) {
          const std::string kind = item.substr(0, item.find_first_of("0123456789"));
          items.push_back(content / "models" / "items" / gender / kind / (item + ".glb"));
        }
        HideTriangles(rig, Dress(rig, JsonChunk(bytes), items, content));
        engine::Image sheet{kView.x * int(views.size()), kView.y, std::vector<std::uint8_t>(std::size_t(kView.x) * views.size() * kView.y * 4)};
        for (std::size_t v = 0; v < views.size(); ++v) {
          Rest(rig);
          if (views[v].pose) views[v].pose(rig);
          cameraObject.GetTransform().SetPosition(views[v].eye);
          cameraObject.GetTransform().LookAt(views[v].at);
          camera.fieldOfView = views[v].fieldOfView;
          engine::Image picture = renderer.RenderToImage(kView);
          if (picture.rgba.empty()) throw std::runtime_error("nothing was drawn");
          Paste(sheet, picture, int(v));
        }
        std::string error;
        std::string suffix;
        for (const std::string& item : wear) suffix += "-" + item;
        const auto png = out / (name + suffix + (only.empty() ? "" : "-" + only) + ".png");
        if (!engine::SavePng(sheet, png, error)) throw std::runtime_error(error);
        std::printf("model_look: %s\n", png.string().c_str());
        engine.GetWorld().Destroy(&rig);
        engine.Step(1.0 / 60);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "model_look: %s: %s\n", name.c_str(), e.what());
        ++failures;
      }
    }
  }
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return failures ? 1 : 0;
}
