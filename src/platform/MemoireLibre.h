#pragma once
// What a large command freed goes back to the system: the allocator keeps
// the pages of freed blocks for later allocations, so that a check of
// millions of figures would leave the program holding their memory once its
// windows are closed.

namespace platform {

void RendreMemoireLibre();

} // namespace platform
