#pragma once
// The simple name of a type ("GameSettings" for Kestal::Core::GameSettings), known at compile
// time, without namespaces or template arguments' namespaces stripped.

#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
  std::string_view p = __PRETTY_FUNCTION__;  // "... TypeName() [with T = ns::Name<int>; ...]"
  const auto start = p.find("T = ") + 4;
  auto end = p.find_first_of(";]", start);
  std::string_view full = p.substr(start, end - start);
  // Drop the namespaces of the outer name, but keep template arguments as written.
  const auto angle = full.find('<');
  const auto head = full.substr(0, angle);
  const auto colon = head.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
