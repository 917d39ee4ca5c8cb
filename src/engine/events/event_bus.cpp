#include "engine/events/event_bus.h"

namespace engine::detail {
namespace {
std::vector<void (*)()>& Channels() {
  static std::vector<void (*)()> channels;
  return channels;
}
}  // namespace

void RegisterBusChannel(void (*clear)()) { Channels().push_back(clear); }

void ClearBusChannels() {
  for (auto clear : Channels()) clear();
}

}  // namespace engine::detail

