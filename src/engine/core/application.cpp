/*
 * Both answers are fixed when the code is compiled, and a build that defines no version stops
 * there.
 */
#include "engine/core/application.h"

#ifndef STRUT_VERSION
#error "STRUT_VERSION is set by the build"
#endif

namespace engine {

std::string_view ApplicationVersion() { return STRUT_VERSION; }

std::string_view PlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "IPhonePlayer";
#else
  return "LinuxPlayer";
#endif
}

}  // namespace engine
