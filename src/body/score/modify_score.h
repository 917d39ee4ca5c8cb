#pragma once
// ModifyScore: one per character. Rates the character's body parts against the round's request
// and gives the body score, 3 to 15, that enters the character's total.
//
// A part rates by the deviation d (percent) of its first path from the request size of its region
// (ModifyPath::CompareRequestScale): d >= 60 rates 1, d >= 30 rates 3, else 5. Regions: head =
// Head, Neck; upper = Chest, Torso, Hip, Arm, Forearm, Hand; lower = Thigh, Calf, Foot. The body
// score is the sum of the floored mean rating of each region.
//
// Binding a rig caches the first path of each of the eleven parts; a rig that lacks a part cannot
// be bound (std::out_of_range). Without a bound rig or a request every part rates 1. Main thread.

#include "body/modify/gender_modify_path_references.h"
#include "body/request/modify_request.h"

class ModifyScore : public engine::Component {
 public:
  engine::Ref<ModifyRequest> _modifyRequest;
  engine::Ref<engine::Object> _show;  // not read

  void SetGenderModifyPathReferences(GenderModifyPathReferences& references);
  void SetModifyRequest(ModifyRequest& request) { _modifyRequest = request; }

  int GetFinalScore();
  // The rating of one part against the current (or the given) request, shown as a review.
  void GetHeadReview(ModifyPathType type);
  void GetUpperReview(ModifyPathType type);
  void GetLowerReview(ModifyPathType type);
  void GetReview(ModifyPathType type, const ModifyRequestInfo& request);

  // The rating (1, 3 or 5) of a part's first path against the request of its region.
  int Rate(ModifyPathType type, const ModifyRequestInfo& request) const;

  int HeadScore() const { return _headScore; }
  int UpperScore() const { return _upperScore; }
  int LowerScore() const { return _lowerScore; }

 private:
  const ModifyPath* FirstPath(ModifyPathType type) const;

  engine::Ref<GenderModifyPathReferences> _genderModifyPathReferences;
  engine::Ref<ModifyPath> _head, _neck, _chest, _torso, _hip, _arm, _forearm, _hand, _thigh, _calf,
      _foot;
  int _headScore = 0, _upperScore = 0, _lowerScore = 0;
};
