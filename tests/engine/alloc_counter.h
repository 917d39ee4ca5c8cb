#pragma once
// Counts the allocations this test program makes through operator new (and so new[]) while
// counting is on. Kept in a file of its own so that no replaced operator is inlined elsewhere.

namespace alloc_counter {
void Start();
// Stops counting and returns the allocations since Start.
long Stop();
}  // namespace alloc_counter
