// A Model as scene objects.
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/node_extras.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Works in two passes: first the whole object tree, then the renderers, because a skin's joints
// may lie anywhere in the tree.
SceneObject& InstantiateModel(const Model& model, SceneObject* parent) {
  World& world = Engine::Get().GetWorld();
  // Lives until the function returns, so creation hooks find the renderers with their meshes,
  // materials and bones already set.
  World::BuildScope scope(world, parent ? parent->Scene() : 0);
  SceneObject& root = world.CreateObject(model.name, parent);
  // Indexed like model.nodes; a node that cannot be reached from the roots stays null and gets no
  // renderer.
  std::vector<SceneObject*> made(model.nodes.size(), nullptr);
  // Parents before children: walk down from the roots.
  std::vector<std::pair<int, SceneObject*>> todo;
  for (int r : model.roots) todo.push_back({r, &root});
  while (!todo.empty()) {
    auto [index, under] = todo.back();
    todo.pop_back();
    const ModelNode& node = model.nodes[std::size_t(index)];
    SceneObject& object = world.CreateObject(node.name, under);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    if (!node.extras.is_null()) object.AddComponent<NodeExtras>().extras = node.extras;
    made[std::size_t(index)] = &object;
    // Pushed backwards because the stack pops from the end: children {4, 7} go on as 7, 4, so 4
    // and all below it are made before 7, as the file lists them.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) todo.push_back({*it, &object});
  }
  // Renderers once every node exists, so that skins can reach their joints.
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& node = model.nodes[i];
    if (!made[i] || node.mesh < 0) continue;
    const ModelMesh& mesh = model.meshes[std::size_t(node.mesh)];
    MeshRenderer* renderer = nullptr;
    if (node.skin >= 0) {
      const ModelSkin& skin = model.skins[std::size_t(node.skin)];
      auto& skinned = made[i]->AddComponent<SkinnedMeshRenderer>();
      // A joint without an object still adds a null entry, since a bone's position in the list is
      // the index the vertices use. Skipping it would shift every later bone onto the wrong joint.
      for (int joint : skin.joints)
        skinned.bones.push_back(joint >= 0 && std::size_t(joint) < made.size() ? made[std::size_t(joint)] : nullptr);
      skinned.inverseBindMatrices = skin.inverseBindMatrices;
      renderer = &skinned;
    } else {
      renderer = &made[i]->AddComponent<MeshRenderer>();
    }
    // Shared with the model and its other instances, so an edit to the mesh or a material shows in
    // all of them.
    renderer->mesh = mesh.mesh;
    renderer->materials = mesh.materials;
  }
  return root;
}

}  // namespace engine
