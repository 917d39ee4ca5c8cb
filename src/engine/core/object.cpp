/*
 * Gives each Object a slot in one shared table and turns handles back into pointers. Construction
 * reuses the most recently freed slot or grows the table; destruction raises the slot's generation
 * and links it into the free list.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  std::uint32_t nextFree = 0;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
  std::uint32_t freeHead = 0;
  std::uint32_t live = 0;
  std::uint64_t nextInstanceId = 1;
};

Table& T() {
  static Table table;
  return table;
}

}  // namespace

Object::Object() {
  Table& t = T();
  std::uint32_t index = t.freeHead;
  if (index != 0) {
    t.freeHead = t.slots[index].nextFree;
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  // Taken only after emplace_back, which can move the slots.
  Slot& slot = t.slots[index];
  slot.object = this;
  handle_ = {index, slot.generation};
  instanceId_ = t.nextInstanceId++;
  ++t.live;
}

Object::~Object() {
  Table& t = T();
  Slot& slot = t.slots[handle_.index];
  slot.object = nullptr;
  // The first object gets {1, 1}; its death leaves generation 2, so the next owner gets {1, 2} and
  // the old handle resolves to null.
  ++slot.generation;
  slot.nextFree = t.freeHead;
  t.freeHead = handle_.index;
  --t.live;
}

namespace detail {

Object* Resolve(Handle handle) {
  if (handle.index == 0) return nullptr;
  const Table& t = T();
  if (handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

std::uint32_t LiveObjectCount() { return T().live; }

}  // namespace detail
}  // namespace engine
