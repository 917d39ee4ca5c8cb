/*
 * Builds cards and discs directly as triangles, appending every statement's vertices and indices
 * to one surface. Each shape is laid out as corners in a unit square, which serve both as texture
 * coordinates and, once scaled, turned and moved, as positions. A second face repeats the corners
 * with its own normals and reversed winding.
 */
#include "model/flat_shapes.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "model/shape.h"

namespace bake::model {

bool IsFlat(const Statement& s) { return !s.words.empty() && (s.words[0] == "card" || s.words[0] == "disc"); }

Surface FlatSurface(const std::vector<Statement>& statements, const std::string& file) {
  Surface out;
  for (const Statement& s : statements) {
    Words w(s, file);
    const std::string kind = w.Word("a kind");
    // Checked here as well as by IsFlat, so a list that mixes flat shapes with field statements is
    // refused.
    if (kind != "card" && kind != "disc") w.Fail(fmt::format("a flat piece cannot hold \"{}\": flat shapes and fields do not mix", kind));
    const glm::vec3 centre = w.Point("a centre");
    float width = 0, height = 0, radius = 0;
    if (kind == "card") width = w.Number("a width"), height = w.Number("a height");
    else radius = w.Number("a radius");
    glm::vec3 turn(0);
    int sides = 1, segments = 48;
    while (!w.Done()) {
      if (w.Take("turn")) turn = w.Point("a turn in degrees");
      else if (kind == "card" && w.Take("sides")) sides = w.Integer("1 or 2");
      else if (kind == "disc" && w.Take("segments")) segments = std::max(3, w.Integer("a number of segments"));
      else w.Fail(fmt::format("`{}` does not take \"{}\"", kind, w.Peek()));
    }
    // The transpose of a rotation is its inverse, so this takes local directions to world ones.
    const glm::mat3 toWorld = glm::transpose(TurnToLocal(turn));
    const glm::vec3 normal = toWorld * glm::vec3(0, 0, 1);
    std::vector<glm::vec2> corners;  // local x, y in 0..1 of the shape's square
    if (kind == "card") {
      corners = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    } else {
      // Corner 0 is the disc's middle, and the rim starts at corner 1.
      corners.push_back({0.5f, 0.5f});
      for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * float(i) / float(segments);
        corners.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
      }
    }
    const glm::vec2 size = kind == "card" ? glm::vec2(width, height) : glm::vec2(2 * radius);
    // More than two sides count as two; a disc keeps the default of one.
    for (int face = 0; face < std::min(sides, 2); ++face) {
      const auto first = std::uint32_t(out.positions.size());
      const float facing = face == 0 ? 1.0f : -1.0f;
      for (const glm::vec2& c : corners) {
        out.positions.push_back(centre + toWorld * glm::vec3((c.x - 0.5f) * size.x, (c.y - 0.5f) * size.y, 0));
        out.normals.push_back(normal * facing);
        // v is flipped to run down from the top, and the back face flips u so that its picture is
        // not mirrored when seen from behind.
        out.uvs.push_back({face == 0 ? c.x : 1 - c.x, 1 - c.y});
        // One value for each vertex, as GlbWriter::AddMesh rejects a filled array of any other
        // length.
        out.occlusion.push_back(1);
      }
      auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (face == 0) out.indices.insert(out.indices.end(), {first + a, first + b, first + c});
        else out.indices.insert(out.indices.end(), {first + a, first + c, first + b});
      };
      if (kind == "card") {
        tri(0, 1, 2), tri(0, 2, 3);
      } else {
        // The remainder closes the fan: with 48 segments, the last triangle uses corners 0, 48 and
        // 1.
        for (int i = 0; i < segments; ++i) tri(0, std::uint32_t(1 + i), std::uint32_t(1 + (i + 1) % segments));
      }
    }
  }
  return out;
}

}  // namespace bake::model
