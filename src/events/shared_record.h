#pragma once
// The event records' shared instance: each record type keeps one, its trigger functions write
// their fields into it, and RaiseShared raises a copy with the kind set. Fields a trigger does
// not write keep the values of the previous trigger.

#include "engine/events/event_bus.h"

template <class E>
E& SharedInstance() {
  static E shared;
  return shared;
}

template <class E, class Kind>
void RaiseShared(Kind kind) {
  E& e = SharedInstance<E>();
  e.EventType = kind;
  engine::Bus::Raise(E(e));
}
