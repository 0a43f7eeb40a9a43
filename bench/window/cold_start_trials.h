#pragma once
#include "process_tree_pss.h"

#include <QStringList>

#include <map>
#include <string>

namespace selvane::bench {

// One start of this program in a child mode: the milestones it reported, in milliseconds from the
// moment the driver spawned it, and the memory of its process tree once painted and settled.
struct ChildRun {
    bool painted = false;
    std::map<std::string, double> msFromSpawn;
    TreeMemory memory;
};

// Spawns the child, waits for it to paint, lets it settle, measures its process tree and ends it.
ChildRun RunChild(const QStringList &arguments, int settleMs);

}  // namespace selvane::bench
