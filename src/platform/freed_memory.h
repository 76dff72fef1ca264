// Memory the program has let go of, handed back to the system. The C library keeps a
// large block freed amid its heap resident for the next allocation; where the next one
// is larger (a data file grown past the block of the one it replaces), both would count.
#pragma once

#include <cstddef>

namespace numira {

// Blocks from this size on are worth handing back at once.
inline constexpr std::size_t kLargeFreedBlock = 1u << 20;

// Hands the free memory of the heap back (glibc's malloc_trim); does nothing where the
// C library gives it back by itself.
void releaseFreedMemory();

}  // namespace numira
