// Runs measured in a process of their own, `engine_bench --NAME`, each printing its figures on
// stdout: the memory tour (its own process, since the other benchmarks keep pictures decoded) and
// the desktop's frame of bench/web_hub.txt (run by bench/web_bench.mjs beside the browser's).
#pragma once

namespace bench {

// --memory-tour: "PEAK GROWTH", in megabytes.
int MemoryTourMain();
// --web-hub-frame: the wall milliseconds of a frame (update, draw, present), over 120 frames.
int WebHubFrameMain();

}  // namespace bench
