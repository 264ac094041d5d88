// A watchdog for a test that could wait for ever (a read on an empty key
// buffer): once armed, the test binary ends after the given seconds unless
// disarmed first. On POSIX systems the alarm signal does it: a thread would
// be in every death test's fork, and the leak checker of the sanitizer build
// then adds a line about it to the child's standard error, which those tests
// read. Windows has no alarm signal, so there a thread of its own watches.
#pragma once

#ifndef _WIN32
#include <unistd.h>

namespace test_support {

inline void arm_watchdog(unsigned seconds) {
    alarm(seconds);
}

inline void disarm_watchdog() {
    alarm(0);
}

} // namespace test_support

#else

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace test_support {

namespace detail {

class Watchdog {
  public:
    Watchdog() {
        std::thread([this] { watch(); }).detach();
    }
    void arm(unsigned seconds) {
        std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        armed_ = true;
        changed_.notify_one();
    }
    void disarm() {
        std::lock_guard lock(mutex_);
        armed_ = false;
        changed_.notify_one();
    }

  private:
    void watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!armed_) {
                changed_.wait(lock);
            } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                       std::chrono::steady_clock::now() >= deadline_) {
                std::fputs("watchdog: the test waited too long (for a key it was never given?)\n",
                           stderr);
                std::fflush(nullptr);
                std::_Exit(128 + 14); // as the alarm signal would end it
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::chrono::steady_clock::time_point deadline_{};
    bool armed_ = false;
};

// Made once and never destroyed: its thread outlives every test.
inline Watchdog& watchdog() {
    static Watchdog* dog = new Watchdog;
    return *dog;
}

} // namespace detail

inline void arm_watchdog(unsigned seconds) {
    detail::watchdog().arm(seconds);
}

inline void disarm_watchdog() {
    detail::watchdog().disarm();
}

} // namespace test_support

#endif
