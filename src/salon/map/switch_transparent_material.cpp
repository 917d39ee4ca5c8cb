/*
 * Replaces the renderer's whole material list with one of two stored lists; without a live
 * renderer neither call does anything.
 */
#include "salon/map/switch_transparent_material.h"

#include "engine/render/mesh_renderer.h"

void SwitchTransparentMaterial::SetOriginalMaterial() {
  if (engine::MeshRenderer* renderer = mesh.TryGet()) renderer->materials = originalMaterial;
}

void SwitchTransparentMaterial::SetTransparentMaterial() {
  if (engine::MeshRenderer* renderer = mesh.TryGet()) renderer->materials = transparentMaterial;
}
