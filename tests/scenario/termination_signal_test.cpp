// A signal from outside (a desktop logging out, Ctrl+C in the terminal)
// ends the windowed program without waiting for an answer to a question,
// with the shell's status for a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/test_dir.h"

namespace {

using namespace std::chrono_literals;

// True once the process has a handler for sig (from /proc/PID/status).
bool catches(pid_t pid, int sig) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

// Waits up to the deadline for the child; -1 if it is still running.
int wait_for(pid_t pid, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    int st = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &st, WNOHANG) == pid) return st;
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &st, 0);
    return -1;
}

TEST(TerminationSignal, EndsTheWindowedProgramWithTheSignalsStatus) {
    const char* bin = std::getenv("GLIMMORE_BIN");
    ASSERT_NE(bin, nullptr);
    test_support::TestDir dir;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(bin, bin, "--sample", "--dir", ".", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 1000 && !catches(pid, sig); ++i) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(200ms); // into the main menu's wait
        ::kill(pid, sig);
        const int st = wait_for(pid, 20s);
        ASSERT_NE(st, -1) << "still running after signal " << sig;
        ASSERT_TRUE(WIFEXITED(st)) << "signal " << sig;
        EXPECT_EQ(WEXITSTATUS(st), 128 + sig);
    }
}

// A key script read from a pipe or a terminal that has not ended yet: Ctrl+C
// still stops the program there, as it would any other program reading.
TEST(TerminationSignal, StopsAHeadlessRunStillReadingItsKeyScript) {
    const char* bin = std::getenv("GLIMMORE_BIN");
    ASSERT_NE(bin, nullptr);
    test_support::TestDir dir;
    int keys[2];
    ASSERT_EQ(::pipe(keys), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(keys[0], STDIN_FILENO);
        ::close(keys[0]);
        ::close(keys[1]);
        ::execl(bin, bin, "--headless", "--keys", "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(keys[0]);
    std::this_thread::sleep_for(300ms); // into the read of the script
    ::kill(pid, SIGINT);
    const int st = wait_for(pid, 10s);
    ::close(keys[1]);
    ASSERT_NE(st, -1) << "still reading its key script after Ctrl+C";
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGINT) << st;
}

} // namespace
