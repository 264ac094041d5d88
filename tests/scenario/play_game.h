// Play-mode scenarios: a small game written as glimmore.dat into the test's
// folder, the program run headless over it, and what it left behind read
// back (transcript, screenshots, save files).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "run_program.h"
#include "support/png.h"
#include "support/test_dir.h"
#include "support/text.h"

namespace play_scenario {

using test_support::count_of;
using test_support::jo;
using test_support::read_file;
using test_support::read_shot;
using test_support::Shot;
using test_support::TestDir;

inline int place_of(int column, int row) {
    return column + 20 * row;
}

// A fresh data file with the program's own defaults, in memory, to be
// shaped by a test and then written.
class GameFile {
  public:
    GameFile() {
        std::remove(data::DATA_FILE_NAME);
        std::memset(&data::data_image, 0, sizeof data::data_image);
        std::memset(&data::definitions, 0, sizeof data::definitions);
        std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
        data::load_data_file();
        data::load_definitions();
        defs().game_title.assign("X"); // no title screen
    }
    static data::DefinitionArea& defs() { return data::definitions; }

    void path(int column, int row, std::string_view name) {
        defs().map_cells[place_of(column, row)] = 1;
        defs().place_names[place_of(column, row)].assign(jo(name));
    }
    void start(int column, int row) {
        defs().hero_start_cell[0] = column + 1;
        defs().hero_start_cell[1] = row + 1;
    }
    template <class F> void event(int column, int row, F edit) {
        data::load_place(place_of(column, row));
        edit(data::place_buffer);
        data::store_place(place_of(column, row));
    }
    void write() {
        data::store_definitions();
        data::save_data_file();
    }
};

// The transcript without the status panel's numbers, which are redrawn on
// every tick of the play loop.
inline std::string story(const std::string& transcript) {
    std::string out;
    size_t at = 0;
    while (at < transcript.size()) {
        size_t end = transcript.find('\n', at);
        if (end == std::string::npos) end = transcript.size();
        const std::string line = transcript.substr(at, end - at);
        const bool number =
            line.size() == 8 && line.find_first_not_of(" -0123456789") == std::string::npos;
        if (!number) out += line + "\n";
        at = end + 1;
    }
    return out;
}

// A key (or run of keys) n times over.
inline std::string repeat(const std::string& keys, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

// The definitions block at the start of a data or recovery file (all zero
// when the file is shorter).
inline data::DefinitionArea definitions_in(const std::string& file) {
    data::DefinitionArea d{};
    if (file.size() >= sizeof d) std::memcpy(&d, file.data(), sizeof d);
    return d;
}

// Runs the game from the main menu: Enter chooses play, then the keys.
struct Played {
    ProgramRun run;
    std::string transcript; // UTF-8
    std::string text;       // the transcript without the status numbers
};
inline Played play(const std::string& keys, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--transcript", "transcript.txt", "--seed", "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    Played p;
    p.run = run_headless("<Enter>" + keys, args);
    p.transcript = read_file("transcript.txt");
    p.text = story(p.transcript);
    return p;
}

} // namespace play_scenario

namespace play_scenario {

// The small world of the play scenarios, columns and rows counted from 0:
//
//   (0,0) 마을 -- (1,0) 샘터 -- (2,0) 성문        (5,5) 탑 -- (6,5) 왕좌
//                   |
//                 (1,1) 사당
//
// 샘터: on arrival, once: speech, money +50, strength +3, switch 5, item 0.
// 성문: blocks passage until switch 6 is on; on arrival it teleports to 탑.
// 사당: an event on use that needs item 0 and turns switch 6 on.
// 왕좌: on arrival the game is won. A 도깨비 stands at 마을.
inline void build_world(GameFile& g) {
    data::DefinitionArea& d = g.defs();
    g.path(0, 0, "마을");
    g.path(1, 0, "샘터");
    g.path(2, 0, "성문");
    g.path(1, 1, "사당");
    g.path(5, 5, "탑");
    g.path(6, 5, "왕좌");
    d.place_names[place_of(19, 0)].assign(jo("동쪽끝"));
    g.start(0, 0);
    const int32_t stats[] = {10, 5, 4, 30, 0};
    for (int i = 0; i < 5; ++i) d.hero_start_stats[i] = stats[i];
    d.hero_name.assign(jo("길동"));
    d.item_names[0].assign(jo("약초"));
    d.enemy_names[0].assign(jo("도깨비"));
    d.enemy_count[0] = 1;
    d.enemy_placements[0] = {1, 1, 1, 0, 0};
    d.ending_lines[0].assign(jo("모험은 끝났다."));
    d.version_text.assign(jo("작은 모험 1.0"));

    g.event(1, 0, [](data::PlaceRecord& r) {
        r.talk_lines[0].assign(jo("맑은 샘물이 솟는다."));
        r.talk_lines[2].assign(jo("돈주머니를 주웠다."));
        r.gain_money = 50;
        r.gain_strength = 3;
        r.switches_on[0] = 5;
        r.items_obtained[0] = 0;
        r.event_once = 1;
    });
    d.place_need_switch[place_of(2, 0)] = 6;
    g.event(2, 0, [](data::PlaceRecord& r) {
        r.blocks_passage = 1;
        r.talk_lines[0].assign(jo("성문이 열렸다."));
        r.teleport_column = 106;
        r.teleport_row = 106;
    });
    d.place_trigger[place_of(1, 1)] = 1;
    d.place_need_items[place_of(1, 1)][0] = 0;
    g.event(1, 1, [](data::PlaceRecord& r) {
        r.talk_lines[0].assign(jo("신이 응답했다."));
        r.switches_on[1] = 6;
    });
    g.event(6, 5, [](data::PlaceRecord& r) {
        r.talk_lines[0].assign(jo("왕좌에 앉았다."));
        r.clears_game = 1;
    });
    g.write();
}

// A test in a folder of its own holding the small world above.
class SmallWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
        GameFile g;
        build_world(g);
    }
    TestDir dir;
};

// Command words typed on the 2-beolsik layout in Hangul mode.
constexpr const char* EAST = "ehd<Enter>";   // 동
constexpr const char* WEST = "tj<Enter>";    // 서
constexpr const char* SOUTH = "ska<Enter>";  // 남
constexpr const char* NORTH = "qnr<Enter>";  // 북
constexpr const char* USE = "dldyd<Enter>";  // 이용
constexpr const char* SAVE = "wjwkd<Enter>"; // 저장
constexpr const char* LOAD = "qnfma<Enter>"; // 부름
constexpr const char* QUIT = "rmaks<Enter>"; // 그만
constexpr const char* LOOK = "qhk<Enter>";   // 봐

// The places shown, in order, as "[ name ] 입니다." lines.
inline std::vector<std::string> places_shown(const std::string& text) {
    std::vector<std::string> out;
    const std::string open = "[ ", close = " ] 입니다.";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t end = text.find(close, at);
        if (end == std::string::npos) break;
        out.push_back(text.substr(at + 2, end - at - 2));
    }
    return out;
}

} // namespace play_scenario
