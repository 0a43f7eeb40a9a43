#pragma once
#include "paint_probe.h"

#include <string>

namespace selvane::bench {

// The driver starts itself in one of these hidden modes for the cold-start and memory figures.
// A child writes one line per milestone to its standard output, "<name> <nanoseconds>" on the
// steady clock (shared by all processes of the machine), ends with "painted" or "failed", and
// then stays as it is until its standard input closes, so that its memory can be measured.
inline constexpr char kWindowChildMode[] = "--window-child";  // followed by the service base URL
inline constexpr char kBareChildMode[] = "--bare-child";

// A milestone's time as the lines carry it.
inline long long Nanoseconds(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// The client's window against the service, as the program starts it: milestones "main",
// "constructed", "window" (FormCreate returned and the window is shown) and "painted" (the first
// result tab).
int RunWindowChild(const std::string &serviceBase, Clock::time_point entered);

// One view of the engine and a small page written into it: milestones "main" and "painted".
int RunBareChild(Clock::time_point entered);

}  // namespace selvane::bench
