/*
 * Answers ray and sphere casts by running Bullet's tests with callbacks that turn raw hits into
 * PhysicsHit values. Both callbacks trace a hit back to its Collider and let Query filter it by
 * layer and trigger setting. The fraction each callback returns tells Bullet how much of the path
 * still matters, which is how nearest-only and all-hits casts differ. Until a cast is finished, a
 * hit's distance holds a fraction of the path from 0 to 1, and it is multiplied by maxDistance
 * just before returning.
 */
#include "engine/physics/physics_queries.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using detail::ToBt;
using detail::ToGlm;

// Directions shorter than this count as zero, which keeps the normalising division away from tiny
// lengths.
constexpr float kTinyDirection = 1e-5f;

struct Query {
  std::uint32_t layers;
  QueryTriggers triggers;
  bool Accepts(const Collider* c) const {
    if (!c) return false;
    if (triggers == QueryTriggers::Ignore && c->isTrigger) return false;
    const int layer = c->Owner().Layer();
    // The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (layers >> layer & 1u);
  }
};

// A compound's child is named by the hit's triangle index; a mesh's triangle is not a child.
Collider* HitCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
  return detail::PhysicsWorld::ColliderOf(*object, info ? info->m_triangleIndex : -1);
}

struct RayHits : btCollisionWorld::RayResultCallback {
  RayHits(Query q, bool a, const btVector3& f, const btVector3& t) : query(q), all(a), from(f), to(t) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    Collider* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
    // Returning the fraction unchanged leaves the ray as long as it was, so a filtered collider
    // does not hide what lies behind it.
    if (!query.Accepts(c)) return m_closestHitFraction;
    // Bullet may give the normal in the object's own space; the object's rotation then brings it
    // into the world.
    const btVector3 n = normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({c, ToGlm(from.lerp(to, r.m_hitFraction)), ToGlm(n.normalized()), r.m_hitFraction});
    m_collisionObject = r.m_collisionObject;
    // A nearest-only cast shortens the ray to this hit. With all set, the fraction stays at its
    // starting 1, so farther hits are still reported.
    if (!all) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
  Query query;
  bool all;
  btVector3 from, to;
  std::vector<PhysicsHit> hits;  // distance holds the fraction until the end
};

std::vector<PhysicsHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Query q, bool all) {
  std::shared_ptr<detail::PhysicsWorld> world = detail::PhysicsWorld::Existing();
  const float length = glm::length(direction);
  // Written as a negated comparison, the length test also turns away NaN.
  if (!world || length < kTinyDirection || !(maxDistance > 0)) return {};
  const glm::vec3 end = origin + direction / length * maxDistance;
  RayHits hits(q, all, ToBt(origin), ToBt(end));
  world->Bullet().rayTest(ToBt(origin), ToBt(end), hits);
  // Bullet does not report hits in order of distance. Even a nearest-only cast can collect
  // several, each nearer than the one before, so the sort must precede the cut to one.
  std::sort(hits.hits.begin(), hits.hits.end(), [](const PhysicsHit& a, const PhysicsHit& b) { return a.distance < b.distance; });
  if (!all && hits.hits.size() > 1) hits.hits.resize(1);
  // With maxDistance 20, a hit at fraction 0.25 ends up at distance 5, whatever the length of the
  // direction passed in.
  for (PhysicsHit& h : hits.hits) h.distance *= maxDistance;
  return std::move(hits.hits);
}

struct SweepHit : btCollisionWorld::ConvexResultCallback {
  explicit SweepHit(Query q) : query(q) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    Collider* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
    // Only a strictly nearer hit replaces the kept one, so of two at the same fraction the first
    // reported stays.
    if (!query.Accepts(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    const btVector3 n = normalInWorld ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Bullet gives a sweep's hit point in world space despite the member's name, so only the
    // normal may need rotating.
    hit = {c, ToGlm(r.m_hitPointLocal), ToGlm(n.normalized()), r.m_hitFraction};
    return m_closestHitFraction;
  }
  Query query;
  std::optional<PhysicsHit> hit;
};

}  // namespace

std::optional<PhysicsHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layers,
                                  QueryTriggers triggers) {
  std::vector<PhysicsHit> hits = Cast(origin, direction, maxDistance, {layers, triggers}, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<PhysicsHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layers,
                                   QueryTriggers triggers) {
  return Cast(origin, direction, maxDistance, {layers, triggers}, true);
}

std::optional<PhysicsHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                                     std::uint32_t layers, QueryTriggers triggers) {
  std::shared_ptr<detail::PhysicsWorld> world = detail::PhysicsWorld::Existing();
  const float length = glm::length(direction);
  if (!world || length < kTinyDirection || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
  const glm::vec3 end = origin + direction / length * maxDistance;
  btSphereShape sphere(radius);
  SweepHit sweep({layers, triggers});
  // The same identity rotation at both ends makes the sweep a pure translation.
  const btQuaternion still(0, 0, 0, 1);
  world->Bullet().convexSweepTest(&sphere, btTransform(still, ToBt(origin)), btTransform(still, ToBt(end)), sweep);
  if (sweep.hit) sweep.hit->distance *= maxDistance;
  return sweep.hit;
}

}  // namespace engine
