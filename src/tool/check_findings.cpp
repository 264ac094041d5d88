/*
 * Judges a game by running a row of checks over its definitions and place records and collecting
 * what they report. check_game puts the image into the program's global records, works out what
 * can be reached, and hands one Checker to the check functions in turn, which fixes the order of
 * the findings. Checks that need a place's event load it into the shared data::place_buffer, where
 * it holds only until the next load. format_finding looks names up in the same globals, so it has
 * to run before another game is loaded.
 */
#include "tool/check_findings.h"

#include <initializer_list>
#include <memory>
#include <string_view>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/command_words.h"
#include "play/shops.h"
#include "play/training.h"
#include "tool/check_reach.h"
#include "tool/play_world.h"

namespace tool {

namespace {

using data::definitions;

std::string utf8(std::string_view johab) {
    return common::johab_to_utf8(johab.data(), johab.size());
}

std::string number(int64_t v) {
    return std::to_string(v);
}

// Concatenation by appending: joining temporaries with + draws a false
// -Wrestrict from g++ 12.
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (const std::string_view p : parts) s += p;
    return s;
}

struct Checker {
    std::vector<Finding> found;
    void add(const char* kind, int place, std::string problem, std::string advice,
             bool stops = false) {
        found.push_back({kind, place, std::move(problem), std::move(advice), stops});
    }
};

// At most one finding for an unreached place. An event with content wins over a name, even on a
// wall cell; a named cell without one counts only where map_cells is 1, and unnamed cells with
// nothing on them stay silent.
void check_reach(Checker& c, const Reach& r) {
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        if (r.places[p]) continue;
        const bool named = data::name_present(data::place_name(definitions, p));
        const bool path = definitions.map_cells[p] == 1;
        if (event_has_content(p))
            c.add("unreachable-event", p,
                  "시작 칸에서 이곳에 갈 수 없어 사건이 한 번도 일어나지 않습니다.",
                  "길을 잇거나, 막는 사건의 조건을 풀 수 있게 하거나, 이곳으로 오는 순간이동을 "
                  "두십시오.");
        else if (named && path)
            c.add("unreachable-place", p, "시작 칸에서 이곳에 갈 수 없습니다.",
                  "길을 잇거나 이곳으로 오는 순간이동을 두십시오.");
    }
}

// Compares each condition with what the whole game can give, not with what can be reached, so an
// item given only behind a closed way raises no finding here.
void check_conditions(Checker& c, const Sources& s, int64_t money) {
    const auto& d = definitions;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        // Conditions matter only where they hold something back: an event that does something, or
        // a blocked passage. event_has_content loads p itself, so place_buffer still holds p for
        // the second test.
        if (!event_has_content(p) && data::place_buffer.blocks_passage != 1) continue;
        for (int slot = 0; slot < data::NEEDED_ITEM_SLOTS; ++slot) {
            const auto item = data::needed_item(d, p, slot);
            if (!item || s.items[*item]) continue;
            const std::string name = data::item_exists(d, *item)
                                         ? std::string("'") + utf8(data::item_name(d, *item)) + "'"
                                         : std::string("없는 아이템 ") + number(*item);
            c.add("item-never-given", p,
                  std::string("조건의 아이템 ") + name +
                      "을(를) 주는 사건, 파는 상점, 떨어뜨리는 적이 없습니다.",
                  "어느 사건이 주게 하거나 상점에서 팔거나 적이 떨어뜨리게 하십시오.");
        }
        if (const auto sw = data::needed_switch(d, p); sw && !s.switches[*sw])
            c.add("switch-never-on", p,
                  std::string("조건의 스위치 ") + number(*sw) + "을(를) 켜는 사건도 적도 없습니다.",
                  "어느 사건이나 적(쓰러뜨림, 대화)이 이 스위치를 켜게 하십시오.");
        // money is INT64_MAX when some source repeats, and then no need can exceed it. With a
        // ceiling of 300, a need of 300 passes and 301 is reported.
        const int64_t need = d.place_need_money[p].get();
        if (need > money)
            c.add("money-never-enough", p,
                  std::string("조건의 돈 ") + number(need) +
                      std::string("은(는) 게임에서 모을 수 있는 돈 ") + number(money) +
                      "보다 많습니다.",
                  "필요한 돈을 줄이거나 돈을 주는 사건이나 적을 더 두십시오.");
    }
}

void check_teleports(Checker& c) {
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        const data::PlaceRecord& r = data::place_buffer;
        // Stored coordinates carry an offset of 100, and both 0 and 100 count as unset. The place
        // is skipped only when column and row are both unset.
        const bool none = (r.teleport_column == 0 || r.teleport_column == 100) &&
                          (r.teleport_row == 0 || r.teleport_row == 100);
        if (none) continue;
        const auto target = data::teleport_target(r);
        if (!target) {
            c.add("teleport-off-map", p,
                  std::string("순간이동할 곳 (") + number(r.teleport_column - 100) + "," +
                      number(r.teleport_row - 100) +
                      ")이 지도 밖이라 순간이동이 일어나지 않습니다.",
                  "가로와 세로를 1-20 안에서 고르십시오.");
            continue;
        }
        // Target cells count from 0 and messages from 1: on a map 20 wide, column 2 and row 3 give
        // place 62, printed as (3,4).
        const int to = target->column + data::MAP_SIZE * target->row;
        if (to == p)
            c.add("teleport-to-itself", p, "순간이동할 곳이 이곳 자신입니다.",
                  "다른 칸을 고르거나 순간이동을 지우십시오.");
        else if (definitions.map_cells[to] != 1)
            c.add("teleport-into-wall", p,
                  std::string("순간이동할 곳 (") + number(target->column + 1) + std::string(",") +
                      number(target->row + 1) + ")이 벽이라 주인공이 벽 속에 섭니다.",
                  "길인 칸으로 바꾸거나 그 칸을 길로 만드십시오.", true);
    }
}

void check_shops(Checker& c) {
    const auto& d = definitions;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        const data::PlaceRecord& r = data::place_buffer;
        // listed counts the slots that hold an item number, sold what the play code would offer.
        // Comparing them tells a shop with nothing sellable on its list from a place with no shop.
        int listed = 0;
        for (int8_t slot : r.shop_items) {
            const auto item = data::item_index(slot);
            if (!item) continue;
            ++listed;
            if (!data::item_exists(d, *item))
                c.add("shop-item-missing", p,
                      std::string("상점 목록의 아이템 ") + number(*item) +
                          "은(는) 이름이 없어 팔리지 않습니다.",
                      "아이템을 만들거나 목록에서 지우십시오.");
        }
        const int sold = play::shop_list(r).count;
        if (listed > 0 && sold == 0)
            c.add("shop-empty", p, "상점 목록에 팔 수 있는 아이템이 하나도 없습니다.",
                  "목록에 있는 아이템을 넣으십시오.");
        const auto centre = data::training_centre_index(r);
        // A nonzero number without an index is a mistake, while 0 simply means no training centre.
        if (r.training_centre != 0 && !centre)
            c.add("training-missing", p,
                  std::string("수련소 번호 ") + number(r.training_centre) +
                      "은(는) 없는 수련소입니다.",
                  "수련소 A(1)나 B(2)를 고르십시오.");
        // Subjects are looked at only when nothing is sold here, so an empty centre beside a
        // working shop adds no finding.
        if (centre && sold == 0 && play::training_list(*centre).count == 0)
            c.add("training-empty", p,
                  std::string("수련소 ") + (*centre == 0 ? "A" : "B") +
                      "에 과목이 하나도 없습니다.",
                  "수련소에 과목을 만드십시오.");
        // Trigger 1 is the same test that sources_of_game and reach_of_game make before they count
        // a shop's items.
        if ((sold > 0 || centre) && d.place_trigger[p] != 1)
            c.add(
                "shop-never-opens", p,
                "상점이나 수련소는 이용할 때의 사건에서만 열리는데 이 사건은 도착할 때 일어납니다.",
                "사건의 때를 '이용할 때'로 바꾸십시오.");
    }
}

void check_enemies(Checker& c) {
    const auto& d = definitions;
    for (int k = 0; k < data::ENEMY_INSTANCE_COUNT; ++k) {
        const data::EnemyPlacement& pl = d.enemy_placements[k];
        const auto kind = data::placement_kind(pl);
        if (!kind || !data::enemy_exists(d, *kind)) continue;
        const std::string who = std::string("적 '") + utf8(data::enemy_name(d, *kind)) +
                                std::string("'(") + number(k) + "번)";
        const auto cell = data::placement_cell(pl);
        if (!cell) {
            // Column and row both 0 count as a placement left empty and stay silent. Any other
            // pair without a cell is reported with its raw numbers and place -1, as there is no
            // cell to point at.
            if (pl.column != 0 || pl.row != 0)
                c.add("enemy-off-map", -1,
                      who + std::string("이(가) 지도 밖 (") + number(pl.column) + std::string(",") +
                          number(pl.row) + ")에 있습니다.",
                      "지도 안의 길에 두십시오.");
            continue;
        }
        const int p = cell->column + data::MAP_SIZE * cell->row;
        if (d.map_cells[p] != 1)
            c.add("enemy-on-wall", p, who + "이(가) 벽에 서 있습니다.", "길인 칸에 두십시오.");
    }
}

void check_clear(Checker& c, const Reach& r) {
    int clears = 0, reached = 0;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        if (data::place_buffer.clears_game != 1) continue;
        ++clears;
        // A clear counts as reached by its event, not by its cell: standing there is not enough if
        // the conditions cannot hold.
        if (r.events[p]) ++reached;
    }
    // One reached clear is enough. With three clears and one reached nothing is added; with none
    // reached a single finding covers all three.
    if (clears == 0)
        c.add("no-clear", -1, "게임을 끝내는(클리어) 사건이 하나도 없습니다.",
              "마지막 곳의 사건에 '게임 클리어'를 켜십시오.", true);
    else if (reached == 0)
        c.add("clear-unreachable", -1,
              std::string("게임을 끝내는 사건이 ") + number(clears) +
                  "곳에 있지만 어느 것에도 이를 수 없습니다.",
              "위의 갈 수 없는 곳과 이룰 수 없는 조건을 고치십시오.", true);
}

std::string command_label(int command) {
    return utf8(play::BUILTIN_WORDS[command][0]);
}

// The last-match rule: a word entered for one command that another command's
// word also matches runs the later one.
void check_words(Checker& c) {
    // Filling in the defaults writes into the area, so it is done on a copy and the global
    // definitions keep the words as the author entered them.
    auto d = std::make_unique<data::DefinitionArea>(definitions);
    play::fill_default_command_words(*d);
    for (int cmd = 0; cmd < play::COMMAND_COUNT; ++cmd) {
        const std::string_view w = data::command_word(*d, cmd);
        // The program's own default words are left as they are.
        if (w.empty() || w == play::DEFAULT_AUTHOR_WORDS[cmd]) continue;
        const auto runs = play::match_command(w, *d);
        if (runs && *runs != cmd)
            c.add("word-shadowed", -1,
                  cat({"'", command_label(cmd), "' 명령의 낱말 '", utf8(w), "'은(는) '",
                       command_label(*runs), "' 명령으로 실행됩니다(뒤에 맞는 낱말이 이깁니다)."}),
                  "다른 명령의 낱말과 겹치지 않는 낱말을 고르십시오.");
        for (int other = 0; other < play::COMMAND_COUNT; ++other) {
            if (other == cmd) continue;
            for (const std::string_view b : play::BUILTIN_WORDS[other]) {
                // Here the words must be equal. If command 2 takes a built-in word of command 5,
                // matching that word may now yield 2, which is reported; if it still yields 5, the
                // built-in word is not hidden.
                if (b != w || play::match_command(b, *d) == other) continue;
                c.add("word-shadows-builtin", -1,
                      cat({"'", command_label(cmd), "' 명령의 낱말 '", utf8(w), "'이(가) '",
                           command_label(other), "' 명령의 기본 낱말을 가립니다."}),
                      "기본 낱말과 다른 낱말을 고르십시오.");
            }
        }
    }
}

// The three bytes are U+FFFD in UTF-8, the replacement character for what cannot be decoded. A
// single one in the converted text is enough to reject the text.
bool drawable(std::string_view johab) {
    return utf8(johab).find("\xEF\xBF\xBD") == std::string::npos;
}

void check_texts(Checker& c) {
    const auto& d = definitions;
    auto text = [&](int place, const std::string& what, std::string_view t) {
        if (!drawable(t))
            c.add("text-not-johab", place,
                  what + "에 한글(조합형)이 아닌 바이트가 있어 그릴 수 없습니다.",
                  "그 글을 다시 입력하십시오.");
    };
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        text(p, "곳의 이름", d.place_names[p].view());
        // Talk lines live in the place record, unlike the name above, which is in the definitions.
        data::load_place(p);
        for (int l = 0; l < data::PLACE_TALK_LINES; ++l)
            text(p, std::string("사건의 말 ") + number(l + 1) + "째 줄",
                 data::place_buffer.talk_lines[l].view());
    }
    for (int i = 0; i < data::ITEM_COUNT; ++i)
        text(-1, std::string("아이템 ") + number(i) + "의 이름", d.item_names[i].view());
    for (int k = 0; k < data::ENEMY_KIND_COUNT; ++k) {
        text(-1, std::string("적 ") + number(k) + "의 이름", d.enemy_names[k].view());
        for (int l = 0; l < data::ENEMY_TALK_LINES; ++l)
            text(-1,
                 std::string("적 ") + number(k) + std::string("의 말 ") + number(l + 1) + "째 줄",
                 d.enemy_talk[k][l].view());
    }
    for (int l = 0; l < data::TITLE_LINE_COUNT; ++l) {
        text(-1, std::string("첫 화면 ") + number(l + 1) + "째 줄", d.title_lines[l].view());
        text(-1, std::string("끝 화면 ") + number(l + 1) + "째 줄", d.ending_lines[l].view());
    }
    text(-1, "게임 제목", d.game_title.view());
    text(-1, "주인공 이름", d.hero_name.view());
    for (int w = 0; w < data::COMMAND_WORD_COUNT; ++w)
        text(-1, std::string("명령어 ") + number(w), d.command_words[w].view());
}

} // namespace

std::vector<Finding> check_game(const data::DataImage& image) {
    start_play_world(image, 1);
    Checker c;
    const Reach reach = reach_of_game();
    // reach_of_game leaves its own items, switches, money and hero position in play_state, so the
    // world is started afresh before the checks.
    start_play_world(image, 1);
    check_reach(c, reach);
    check_conditions(c, sources_of_game(), money_ceiling(definitions));
    check_teleports(c);
    check_shops(c);
    check_enemies(c);
    check_clear(c, reach);
    check_words(c);
    check_texts(c);
    return c.found;
}

std::string format_finding(const Finding& f) {
    // Two columns in one string, so that a finding for the whole game still has five tab-separated
    // fields.
    std::string where = "-\t-";
    if (const auto cell = data::place_cell(f.place)) {
        const std::string_view name = data::place_name(definitions, f.place);
        where = std::string("(") + number(cell->column + 1) + std::string(",") +
                number(cell->row + 1) + ")\t" + (data::name_present(name) ? utf8(name) : "-");
    }
    return f.kind + "\t" + where + "\t" + f.problem + "\t" + f.advice;
}

} // namespace tool
