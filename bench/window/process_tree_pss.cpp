#include "process_tree_pss.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace selvane::bench {

namespace {

// The parent of a process: the fourth field of /proc/PID/stat, after the parenthesised name
// (which may itself hold blanks and parentheses). -1 when the process is gone.
pid_t ParentOf(const std::filesystem::path &statFile)
{
    std::ifstream in(statFile);
    std::string stat;
    std::getline(in, stat);
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = -1;
    fields >> state >> parent;
    return fields ? parent : -1;
}

std::multimap<pid_t, pid_t> ChildrenByParent()
{
    std::multimap<pid_t, pid_t> children;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.front())))
            continue;
        const pid_t parent = ParentOf(entry.path() / "stat");
        if (parent > 0)
            children.emplace(parent, static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

// Adds the Pss and Pss_File lines of the process's smaps_rollup (in KiB); nothing when it is gone.
void AddProcess(pid_t pid, TreeMemory &memory)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        long long kib = 0;
        fields >> name >> kib;
        if (name == "Pss:")
            memory.pssKiB += kib;
        else if (name == "Pss_File:")
            memory.pssFileKiB += kib;
    }
    ++memory.processes;
}

}  // namespace

TreeMemory ProcessTreePss(pid_t root)
{
    const std::multimap<pid_t, pid_t> children = ChildrenByParent();
    TreeMemory memory;
    std::vector<pid_t> pending{root};
    while (!pending.empty()) {
        const pid_t pid = pending.back();
        pending.pop_back();
        AddProcess(pid, memory);
        const auto [first, last] = children.equal_range(pid);
        for (auto it = first; it != last; ++it)
            pending.push_back(it->second);
    }
    return memory;
}

}  // namespace selvane::bench
