#include "platform/os/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace platform::os {

bool can_run(const std::string& program) {
    return ::access(program.c_str(), X_OK) == 0;
}

namespace {

// A file made anew for the child's output, not passed on to other children.
int open_output(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

void close_all(std::initializer_list<int> fds) {
    for (int fd : fds)
        if (fd >= 0) ::close(fd);
}

} // namespace

int run_program(const std::vector<std::string>& args, const std::string& output,
                const std::string& error_output) {
    if (args.empty()) return -1;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The files are opened here, before the child exists: one that cannot
    // be made stops the run (the child never writes into this program's
    // own output instead), and the child only moves descriptors, which is
    // all that is safe between fork and exec.
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = open_output(output);
    const int err = error_output.empty() ? out : open_output(error_output);
    if (in < 0 || out < 0 || err < 0) {
        close_all({in, out, err == out ? -1 : err});
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
            ::dup2(err, STDERR_FILENO) < 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    close_all({in, out, err == out ? -1 : err});
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace platform::os
