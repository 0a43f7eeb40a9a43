/*
 * Runs selvane-service as a child process for the tests. StartServiceProgram forks, sends the
 * child's standard output into a pipe and runs the program, returning the process id and the
 * pipe's reading end. RunServiceProgram reads that pipe until the child closes it, then waits for
 * the exit status.
 */
#include "service_program.h"

#include <sys/wait.h>
#include <unistd.h>

namespace selvane::test {

std::pair<pid_t, int> StartServiceProgram(std::vector<std::string> args)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {-1, -1};
    const pid_t pid = ::fork();
    // In the child, a failed execv leaves through _exit(127).
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        // argv[0] is the program path. The strings point into the child's copy of args and stay
        // valid until execv.
        std::vector<char *> argv{const_cast<char *>(SELVANE_SERVICE_PROGRAM)};
        for (std::string &arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(SELVANE_SERVICE_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

int ExitStatus(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramRun RunServiceProgram(std::vector<std::string> args)
{
    const auto [pid, output] = StartServiceProgram(std::move(args));
    ProgramRun run;
    char buffer[256];
    // Draining before waiting keeps a child that fills the pipe from blocking forever.
    for (ssize_t got; (got = ::read(output, buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(got));
    ::close(output);
    run.status = ExitStatus(pid);
    return run;
}

}  // namespace selvane::test
