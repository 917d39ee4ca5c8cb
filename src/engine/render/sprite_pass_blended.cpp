// Particles and lines: the blended part of the sprite pass.
#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_pass.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

glm::u8vec4 Bytes(glm::vec4 c) { return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f)); }

template <class Points>
Bounds BoundsOf(const Points& points, float pad) {
  // Starts inside out so that the first point sets both corners. With no points it stays that way,
  // so callers skip empty lists first.
  Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (const auto& p : points) {
    b.min = glm::min(b.min, p - pad);
    b.max = glm::max(b.max, p + pad);
  }
  return b;
}

// Only the points are transformed; a line's width is not scaled by its object.
std::vector<glm::vec3> WorldPoints(const LineRenderer& line) {
  std::vector<glm::vec3> out = line.points;
  if (!line.worldSpace)
    for (auto& p : out) p = line.GetTransform().TransformPoint(p);
  return out;
}

}  // namespace

// Gives each visible system or line one depth, that of its bounds' centre, and an entry number for
// DrawBlended. Particle systems count from 0 and lines from 1 << 30, so the third line is
// 1073741826 and the number alone tells the kind. Pointers are stored, not copies, so the objects
// must live until they are drawn; entries hold until the next Begin.
void SpritePass::Collect(const std::vector<ParticleSystem*>& particles, const std::vector<LineRenderer*>& lines) {
  for (const ParticleSystem* s : particles) {
    if (s->Particles().empty() || !view_->Sees(s->Owner().Layer())) continue;
    std::vector<glm::vec3> at;
    for (const auto& p : s->Particles()) at.push_back(p.position);
    // A quad's corner lies about 0.71 of its size from its centre, so padding by the larger size
    // covers it at any age.
    const Bounds b = BoundsOf(at, std::max(s->startSize, s->endSize));
    if (!view_->frustum.Intersects(b)) continue;
    // The size is read before the push below, which makes it the index of this system.
    blended_.push_back({view_->Depth(b.Centre()), particles_.size()});
    particles_.push_back(s);
  }
  for (const LineRenderer* l : lines) {
    if (l->points.size() < 2 || !view_->Sees(l->Owner().Layer())) continue;
    const Bounds b = BoundsOf(WorldPoints(*l), l->width);
    if (!view_->frustum.Intersects(b)) continue;
    blended_.push_back({view_->Depth(b.Centre()), (1u << 30) + lines_.size()});
    lines_.push_back(l);
  }
}

void SpritePass::DrawBlended(std::size_t entry) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  ++stats_->objects;
  if (entry < (1u << 30)) {
    const ParticleSystem& s = *particles_[entry];
    s.additive ? gl::BlendAdditive() : gl::BlendStraightAlpha();
    BuildParticles(s);
    Flush(s.texture ? s.texture.get() : softDisc_.get(), false);
  } else {
    gl::BlendStraightAlpha();
    BuildLine(*lines_[entry - (1u << 30)]);
    Flush(nullptr, false);
  }
  glDepthMask(GL_TRUE);
}

void SpritePass::BuildParticles(const ParticleSystem& s) {
  std::vector<const ParticleSystem::Particle*> order;
  for (const auto& p : s.Particles()) order.push_back(&p);
  // Additive blending gives the same sum in any order, so only straight alpha pays for the sort.
  if (!s.additive)  // straight alpha needs the far ones first
    std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return view_->Depth(a->position) > view_->Depth(b->position); });
  for (const auto* p : order) {
    // At age 0.5 of lifetime 2, t is 0.25; a size going from 1 to 0 is then 0.75, and half is
    // 0.375.
    const float t = std::clamp(p->age / p->lifetime, 0.0f, 1.0f);
    const float half = 0.5f * (s.startSize + (s.endSize - s.startSize) * t);
    AddQuad(p->position, view_->right * half, view_->up * half, Bytes(glm::mix(s.startColor, s.endColor, t)));
  }
}

void SpritePass::BuildLine(const LineRenderer& line) {
  const std::vector<glm::vec3> points = WorldPoints(line);
  const std::size_t n = points.size();
  const glm::u8vec4 color = Bytes(line.color);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3 prev = (i > 0) ? points[i - 1] : (line.loop ? points[n - 1] : points[i]);
    const glm::vec3 next = (i + 1 < n) ? points[i + 1] : (line.loop ? points[0] : points[i]);
    // Perpendicular to both the line and the direction to the eye, so the strip turns its flat
    // side to the camera. The result vanishes when the line points at the eye or the neighbours
    // coincide; the camera's up then stands in, as normalising zero would give NaN.
    glm::vec3 side = glm::cross(next - prev, view_->eye - points[i]);
    side = glm::length(side) > 1e-9f ? glm::normalize(side) * (line.width * 0.5f) : view_->up * (line.width * 0.5f);
    // Needs at least two points, which Collect has made sure of.
    const float v = float(i) / float(n - 1);
    vertices_.push_back({points[i] + side, {0, v}, color});
    vertices_.push_back({points[i] - side, {1, v}, color});
  }
  const std::size_t segments = line.loop ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    // The modulo closes a loop: with 4 points, the last segment joins vertices 6 and 7 to 0 and 1.
    const auto a = base + std::uint32_t(2 * i), b = base + std::uint32_t(2 * ((i + 1) % n));
    indices_.insert(indices_.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace engine
