/*
 * Turns the distance of each body part from its requested size into a rating and adds the ratings
 * up by region. A rig has to be bound first: that caches one path per part, which FirstPath hands
 * to Rate. The final score and the single-part reviews both go through Rate, so they judge a part
 * by the same measure.
 */
#include "body/score/modify_score.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "salon/review/review_score.h"

namespace {

enum class Region { Head, Upper, Lower };

Region RegionOf(ModifyPathType type) {
  switch (type) {
    case ModifyPathType::Head:
    case ModifyPathType::Neck:
      return Region::Head;
    case ModifyPathType::Thigh:
    case ModifyPathType::Calf:
    case ModifyPathType::Foot:
      return Region::Lower;
    // The six upper-body parts land here, and so would any part added to the enum without a case
    // of its own.
    default:
      return Region::Upper;
  }
}

// A limit belongs to the lower rating: 29.9 gives 5, 30 gives 3, 59.9 still gives 3 and 60 gives
// 1.
int RatingOf(float deviation) {
  return deviation >= 60 ? 1 : deviation >= 30 ? 3 : 5;
}

}  // namespace

void ModifyScore::SetGenderModifyPathReferences(GenderModifyPathReferences& references) {
  _genderModifyPathReferences = references;
  auto first = [&](ModifyPathType type) {
    // An entry with the right key but an empty list is passed over and the search goes on, so
    // front() is only called on a filled list.
    for (const auto& e : references.ModifyPathTypes().dicts)
      if (e && e->Key == type && !e->Value.empty()) return e->Value.front();
    throw std::out_of_range("the rig lists no path for the body part " +
                            std::string(kModifyPathTypeNames[static_cast<std::size_t>(type)]));
  };
  _head = first(ModifyPathType::Head), _neck = first(ModifyPathType::Neck);
  _chest = first(ModifyPathType::Chest), _torso = first(ModifyPathType::Torso);
  _hip = first(ModifyPathType::Hip), _arm = first(ModifyPathType::Arm);
  _forearm = first(ModifyPathType::Forearm), _hand = first(ModifyPathType::Hand);
  _thigh = first(ModifyPathType::Thigh), _calf = first(ModifyPathType::Calf);
  _foot = first(ModifyPathType::Foot);
}

// Null means that the part was never bound or its path no longer exists; Rate answers that with 1.
const ModifyPath* ModifyScore::FirstPath(ModifyPathType type) const {
  switch (type) {
    case ModifyPathType::Head: return _head.TryGet();
    case ModifyPathType::Neck: return _neck.TryGet();
    case ModifyPathType::Chest: return _chest.TryGet();
    case ModifyPathType::Torso: return _torso.TryGet();
    case ModifyPathType::Hip: return _hip.TryGet();
    case ModifyPathType::Arm: return _arm.TryGet();
    case ModifyPathType::Forearm: return _forearm.TryGet();
    case ModifyPathType::Hand: return _hand.TryGet();
    case ModifyPathType::Thigh: return _thigh.TryGet();
    case ModifyPathType::Calf: return _calf.TryGet();
    case ModifyPathType::Foot: return _foot.TryGet();
    default: return nullptr;
  }
}

int ModifyScore::Rate(ModifyPathType type, const ModifyRequestInfo& request) const {
  const ModifyPath* path = FirstPath(type);
  if (!path) return 1;
  switch (RegionOf(type)) {
    case Region::Head: return RatingOf(path->CompareRequestScale(request.HeadRequestType));
    case Region::Upper: return RatingOf(path->CompareRequestScale(request.UpperBodyRequestType));
    case Region::Lower: return RatingOf(path->CompareRequestScale(request.LowerBodyRequestType));
  }
  return 1;
}

int ModifyScore::GetFinalScore() {
  const ModifyRequest* requestComponent = _modifyRequest.TryGet();
  const ModifyRequestInfo request = requestComponent ? requestComponent->CurrentRequest() : ModifyRequestInfo{};
  auto mean = [&](std::initializer_list<ModifyPathType> parts) {
    int sum = 0;
    // Without a request component the parts aren't compared at all; the default request would
    // otherwise rate them against Small.
    for (ModifyPathType p : parts) sum += requestComponent ? Rate(p, request) : 1;
    // Integer division drops the fraction in each region before the sum. Ratings 5, 3 give 8 / 2 =
    // 4; 5, 5, 5, 3, 3, 1 give 22 / 6 = 3; 5, 5, 3 give 13 / 3 = 4; the total is 11.
    return sum / static_cast<int>(parts.size());
  };
  using T = ModifyPathType;
  _headScore = mean({T::Head, T::Neck});
  _upperScore = mean({T::Chest, T::Torso, T::Hip, T::Arm, T::Forearm, T::Hand});
  _lowerScore = mean({T::Thigh, T::Calf, T::Foot});
  engine::log::Info("{0} Score: {1} - {2} - {3}", "parent", _headScore, _upperScore, _lowerScore);
  return _headScore + _upperScore + _lowerScore;
}

// Leaves the three stored region scores alone; only GetFinalScore renews them.
void ModifyScore::GetReview(ModifyPathType type, const ModifyRequestInfo& request) {
  ReviewScore::ShowReviewAndPlaySFX(Rate(type, request));
}

// Shows nothing when no request component is set.
void ModifyScore::GetHeadReview(ModifyPathType type) {
  if (const ModifyRequest* r = _modifyRequest.TryGet()) GetReview(type, r->CurrentRequest());
}
// Forwarding is enough, because Rate picks the region from the part and not from the method that
// was called.
void ModifyScore::GetUpperReview(ModifyPathType type) { GetHeadReview(type); }
void ModifyScore::GetLowerReview(ModifyPathType type) { GetHeadReview(type); }
