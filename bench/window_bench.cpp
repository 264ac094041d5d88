// The window's costs without a display (SDL's dummy video driver): a whole
// frame presented at scale 1 and 2, and start-up to the first presented
// frame; a headless walk of 10,000 commands, and the memory a key script of
// the largest size takes. Each figure's label names its goal.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/surface.h"
#include "platform/host/window.h"
#include "tools/games.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string bench_dir() {
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/glimmore-bench-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    return dir;
}

pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, GLIMMORE_BIN, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

void BM_PresentFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::HostOptions o;
    o.scale = static_cast<int>(state.range(0));
    if (platform::host_start(o) != platform::HostStart::ok) {
        state.SkipWithError("no window");
        return;
    }
    for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
        for (int x = 0; x < platform::SCREEN_WIDTH; ++x)
            platform::screen().pixels[y][x] = static_cast<uint8_t>((x ^ y) & 15);
    for (auto _ : state) platform::window::present();
    platform::host_finish();
    state.SetLabel("goal: <= 1 ms a frame (6 % of a core at 60 frames a second, at most)");
}
BENCHMARK(BM_PresentFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// From the spawn to the first frame the window presents, which the dummy
// driver writes out as a picture file.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const std::string dir = bench_dir() + "/start";
    mkdir(dir.c_str(), 0755);
    if (chdir(dir.c_str()) != 0) std::abort();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver counts windows and frames from 1.
    const char* frame = "SDL_window1-00000001.bmp";
    for (auto _ : state) {
        std::remove(frame);
        const auto start = Clock::now();
        const pid_t pid = spawn({"glimmore", "--scale", "1"});
        struct stat st;
        while (stat(frame, &st) != 0 && Clock::now() - start < std::chrono::seconds(10))
            usleep(200);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
    state.SetLabel("goal: <= 50 ms");
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// 10,000 walk commands (east and west in turn) in the two-place game.
void BM_HeadlessWalk(benchmark::State& state) {
    const std::string dir = bench_dir() + "/walk";
    mkdir(dir.c_str(), 0755);
    if (chdir(dir.c_str()) != 0) std::abort();
    bench_games::make_game("plain");
    data::save_data_file();
    {
        std::ofstream keys("walk.keys");
        keys << "<Enter>";
        for (int i = 0; i < 5000; ++i) keys << "ehd<Enter>tj<Enter>";
    }
    // The walk's own CPU time beside the wall time: steadier on a shared
    // machine.
    double cpu_s = 0;
    for (auto _ : state) {
        const pid_t pid = spawn({"glimmore", "--headless", "--keys", "walk.keys", "--seed", "1"});
        struct rusage usage {};
        wait4(pid, nullptr, 0, &usage);
        cpu_s += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    state.counters["cpu_s"] = cpu_s / static_cast<double>(state.iterations());
    state.SetLabel("goal: <= 0.5 s");
}
BENCHMARK(BM_HeadlessWalk)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak memory of a headless run, in bytes.
long peak_rss_of(std::vector<std::string> args) {
    const pid_t pid = spawn(std::move(args));
    struct rusage usage {};
    wait4(pid, nullptr, 0, &usage);
    return usage.ru_maxrss * 1024L;
}

// A 16 MiB key script (the most one may hold) that closes at its first key:
// the memory it takes beyond a one-key script's run, per byte of script.
void BM_LargestKeyScriptMemory(benchmark::State& state) {
    const std::string dir = bench_dir() + "/keys";
    mkdir(dir.c_str(), 0755);
    if (chdir(dir.c_str()) != 0) std::abort();
    constexpr size_t SIZE = size_t{16} << 20;
    std::ofstream("small.keys") << "<close>";
    {
        // Written in pieces: a run's peak counts the memory of the process
        // it was started from.
        std::ofstream large("large.keys");
        large << "<close>" << std::string(4089, 'a');
        const std::string piece(4096, 'a');
        for (size_t n = 4096; n < SIZE; n += piece.size()) large << piece;
    }
    double per_byte = 0, peak = 0;
    for (auto _ : state) {
        const long small = peak_rss_of({"glimmore", "--headless", "--keys", "small.keys"});
        const long large = peak_rss_of({"glimmore", "--headless", "--keys", "large.keys"});
        per_byte += static_cast<double>(large - small) / static_cast<double>(SIZE);
        peak += static_cast<double>(large) / 1e6;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["bytes_per_script_byte"] = per_byte / runs;
    state.counters["peak_mb"] = peak / runs;
    state.SetLabel("goal: <= 2");
}
BENCHMARK(BM_LargestKeyScriptMemory)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
