#pragma once
// Runs a piece of a test in a forked child, so the child can put limits on itself (address space,
// file size) that a fault would hit, without touching the test process. Wait for pending
// background work before forking: only the calling thread goes on in the child.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace TestSupport {

// The child's exit code, or minus the signal that ended it. `body` returns the exit code; an
// exception escaping it exits with 99.
inline int RunInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1000;
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : -1001;
}

// Caps the calling process's address space at what it maps now plus `bytes`: an allocation past
// the budget fails (or, under a sanitizer, ends the process).
inline bool LimitAddressSpaceGrowth(size_t bytes) {
    std::ifstream status("/proc/self/status");
    size_t mappedKb = 0;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) mappedKb = std::stoul(line.substr(7));
    if (mappedKb == 0) return false;
    const rlimit limit{mappedKb * 1024 + bytes, mappedKb * 1024 + bytes};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace TestSupport
