#pragma once
#include <sys/types.h>

namespace selvane::bench {

// The proportional set size of a process and all its descendants (the engine's helper processes
// and their renderers), from /proc/PID/smaps_rollup: a page shared by n processes counts 1/n.
// File-backed pages (libraries, fonts) are also shared with every other program that maps the
// same files, so their share moves with whatever else runs; the rest (anonymous and shared
// memory) belongs to the tree alone.
struct TreeMemory {
    long long pssKiB = 0;
    long long pssFileKiB = 0;
    int processes = 0;
};
TreeMemory ProcessTreePss(pid_t root);

}  // namespace selvane::bench
