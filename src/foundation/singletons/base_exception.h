#pragma once
// The service layer's exception: a message only.

#include <stdexcept>
#include <string>

namespace Kestal::Exception {

class BaseException : public std::runtime_error {
 public:
  explicit BaseException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Kestal::Exception
