#pragma once
// Counts every allocation made through operator new in this program.

#include <cstdint>

namespace bench {
std::uint64_t Allocations();
}  // namespace bench
