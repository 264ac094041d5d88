#include "platform/os/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform::os {

bool can_run(const std::string& program) {
    return ::access(program.c_str(), X_OK) == 0;
}

int run_program(const std::vector<std::string>& args, const std::string& output,
                const std::string& error_output) {
    if (args.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (std::FILE* f = std::freopen(output.c_str(), "w", stdout)) (void)f;
        const bool apart = !error_output.empty();
        if (std::FILE* f = std::freopen(apart ? error_output.c_str() : output.c_str(),
                                        apart ? "w" : "a", stderr))
            (void)f;
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace platform::os
