// Strut: the game in its window.
#include <chrono>

#include "app/run_loop.h"

int main() {
  GameOptions options;
  options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return RunWindowed(options, "strut");
}
