// The play loop's cost per pass on virtual time (the headless run), with
// nobody about and with 30 wandering enemies: the work a pass does besides
// waiting for its tick. Each figure's label names its goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/random.h"
#include "console/bare_console.h"
#include "platform/host/host.h"
#include "play/exits.h"
#include "play/play_loop.h"
#include "play/save_games.h"
#include "tools/games.h"

namespace {

// A game started at the play prompt, in a folder of its own; no key ever
// comes, so every pass finds the keyboard empty.
void start_play(const char* kind) {
    static std::string dir;
    if (dir.empty()) {
        char tmpl[] = "/tmp/glimmore-bench-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    if (::chdir(dir.c_str()) != 0) std::abort();
    console::start_bare_console();
    platform::start_test_script("<wait 2000000000>");
    platform::configure_clock(500, true, 1);
    bench_games::make_game(kind);
    play::start_game(play::NEW_GAME);
    play::compute_exits();
}

void play_passes(benchmark::State& state, const char* kind, const char* goal) {
    start_play(kind);
    for (auto _ : state) play::play_tick();
    state.SetLabel(goal);
    platform::stop_test_script();
}

void BM_PlayPassPlain(benchmark::State& state) {
    // 1 % of a core at 500 passes a second leaves 20 us a pass for all of
    // it, the wait included; the pass's own work should be a small part.
    play_passes(state, "plain", "goal: <= 2 us a pass (1 % of a core at 500/s, waits included)");
}
BENCHMARK(BM_PlayPassPlain);

void BM_PlayPassWanderers(benchmark::State& state) {
    play_passes(state, "wanderers", "goal: <= 10 us a pass (2 % of a core at 500/s)");
}
BENCHMARK(BM_PlayPassWanderers);

} // namespace
