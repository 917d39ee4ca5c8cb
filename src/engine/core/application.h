#pragma once
// Facts about the running application.

#include <string_view>

namespace engine {

// The application's version ("0.1.0"), fixed at build time.
std::string_view ApplicationVersion();
// The platform's name, as a phone build would report it ("Android", "IPhonePlayer", "LinuxPlayer").
std::string_view PlatformName();

}  // namespace engine
