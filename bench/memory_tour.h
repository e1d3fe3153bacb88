// The memory tour runs in a process of its own: engine_bench --memory-tour prints its peak and its
// growth in megabytes.
#pragma once

namespace bench {

int MemoryTourMain();

}  // namespace bench
