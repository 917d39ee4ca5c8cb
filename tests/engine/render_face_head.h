#pragma once
// A doll's head for looking at faces: the skull and jaw of the female body, joined smoothly, and
// the shell a face is drawn on. The head faces -z (towards a camera looking +z), so x is the
// picture's right.
//
// The face shell is the front of the head lifted a hair off it, its uvs the face picture
// projected flat along z: u = (x + .21) / .42, v = (1.955 - y) / .44, so the picture spans
// 0.42 m across and 0.44 m down from y 1.955. It holds only triangles inside that window.

#include <memory>

#include "engine/render/mesh.h"

namespace face_head {

inline constexpr float kFaceWidth = 0.42f, kFaceTop = 1.955f, kFaceHeight = 0.44f;

std::shared_ptr<engine::Mesh> MakeHead();
std::shared_ptr<engine::Mesh> MakeFaceShell();

}  // namespace face_head
