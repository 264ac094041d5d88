// The walkthrough search over a game that uses all 400 places: every cell a
// named path, eight keys in the corners and along the edges (each once), and
// the clear in the middle needing five of them; and over the sample game.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tool/game_json.h"
#include "tool/walkthrough_search.h"

namespace {

// Builds the game as a JSON document and passes it through tool::import_game, so the search gets
// an image made by the tool's own import. The caller owns the image.
std::unique_ptr<data::DataImage> full_map_game() {
    nlohmann::json g = {{"format", "glimmore-game"}, {"format_version", 1}};
    g["game"] = {{"game_title", "X"}, {"ending_lines", {"끝"}}};
    g["hero"] = {{"name", "나"},        {"strength", 5}, {"agility", 5},   {"defence", 5},
                 {"stamina_limit", 30}, {"money", 0},    {"start", {1, 1}}};
    g["map"] = nlohmann::json::array();
    for (int r = 0; r < 20; ++r) g["map"].push_back(std::string(20, '.'));
    // Column and row pairs counted from 1, as in "start". The index k also fixes the item number,
    // 50 + k, so the order here decides which keys the clear asks for.
    const int keys[8][2] = {{20, 1}, {1, 20},  {20, 20}, {10, 1},
                            {1, 10}, {20, 10}, {10, 20}, {5, 15}};
    g["places"] = nlohmann::json::array();
    g["items"] = nlohmann::json::array();
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 20; ++c) {
            // The number in the name is unique because a row stays below 100: column 3, row 12
            // gives 312.
            nlohmann::json p = {
                {"column", c}, {"row", r}, {"name", "곳" + std::to_string(c * 100 + r)}};
            for (int k = 0; k < 8; ++k)
                if (keys[k][0] == c && keys[k][1] == r) {
                    p["event_once"] = 1;
                    p["items_obtained"] = {50 + k};
                    p["talk"] = {"열쇠를 주웠다."};
                }
            if (c == 11 && r == 11) {
                // These are the first five pairs of keys, from (20, 1) to (1, 10). Items 55 to 57
                // can be picked up but open nothing.
                p["need_items"] = {50, 51, 52, 53, 54};
                p["clears_game"] = 1;
            }
            g["places"].push_back(p);
        }
    for (int k = 0; k < 8; ++k)
        g["items"].push_back({{"number", 50 + k}, {"name", "열쇠" + std::to_string(k)}});
    auto image = std::make_unique<data::DataImage>();
    tool::Warnings warnings;
    tool::import_game(g, *image, warnings);
    return image;
}

// Runs after the timed loop, so filling the counters adds nothing to the measured time.
void report(benchmark::State& state, const tool::SearchResult& r) {
    state.counters["states"] = static_cast<double>(r.states);
    state.counters["commands"] = static_cast<double>(r.steps.size());
    state.counters["found"] = r.found ? 1 : 0;
    state.SetLabel("goal: found within the default bounds (400000 states, 60 s)");
}

void BM_WalkthroughAll400Places(benchmark::State& state) {
    const auto image = full_map_game();
    tool::SearchResult r;
    // The empty braces leave the search options at their defaults, which the label's goal refers
    // to.
    for (auto _ : state) r = tool::search_walkthrough(*image, {});
    report(state, r);
}
// One iteration is fixed because a single search may take seconds; otherwise the library would
// choose the count itself.
BENCHMARK(BM_WalkthroughAll400Places)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WalkthroughSampleGame(benchmark::State& state) {
    std::ifstream in(GLIMMORE_SAMPLE_DAT, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    auto image = std::make_unique<data::DataImage>();
    // The smaller size bounds the copy: a longer file is cut at the end of the image, a shorter
    // one leaves the rest as make_unique initialised it.
    std::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), sizeof *image),
              &image->blocks[0][0]);
    tool::SearchResult r;
    for (auto _ : state) r = tool::search_walkthrough(*image, {});
    report(state, r);
}
BENCHMARK(BM_WalkthroughSampleGame)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
