#pragma once
// The round's body request: a size for the head, the upper body and the lower body. The request
// component holds the drawn request; everyone who compares a body with it reads it at the moment
// of use. (Drawing and showing the request belong to its panel.)

#include "body/modify/modify_path_types.h"
#include "engine/scene/component.h"

struct ModifyRequestInfo {
  ::HeadRequestType HeadRequestType = ::HeadRequestType::Small;
  ::UpperBodyRequestType UpperBodyRequestType = ::UpperBodyRequestType::Small;
  ::LowerBodyRequestType LowerBodyRequestType = ::LowerBodyRequestType::Small;
};

class ModifyRequest : public engine::Component {
 public:
  const ModifyRequestInfo& CurrentRequest() const { return _currentRequest; }
  void SetCurrentRequest(const ModifyRequestInfo& request) { _currentRequest = request; }

 private:
  ModifyRequestInfo _currentRequest;
};
