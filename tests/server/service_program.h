#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace selvane::test {

// Starts selvane-service with its standard output on a pipe; the process and the pipe's reading end.
std::pair<pid_t, int> StartServiceProgram(std::vector<std::string> args);

// The exit status of the process, or -1 when it did not exit normally.
int ExitStatus(pid_t pid);

struct ProgramRun {
    int status = -1;
    std::string output;  // standard output
};

// Runs selvane-service to its end.
ProgramRun RunServiceProgram(std::vector<std::string> args);

}  // namespace selvane::test
