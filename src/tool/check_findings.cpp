/*
 * Runs the checks of a game in a set order and gathers their findings in one Checker. Conditions
 * that nothing in the game can meet are also kept as causes, each with a grant that would meet it.
 * The reach of the hero is then worked out again with those grants, so that a place out of reach
 * can be told together with the conditions that close it off. The checks share the loaded
 * definitions, the place buffer and the play state, and working out a reach changes the play
 * state, so the world is started afresh after it. The small text helpers here also serve the
 * checks in check_details.cpp.
 */
#include "tool/check_findings.h"

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "tool/check_checker.h"
#include "tool/korean_particles.h"
#include "tool/play_world.h"

namespace tool {

namespace check {

std::string utf8(std::string_view johab) {
    return common::johab_to_utf8(johab.data(), johab.size());
}

// Takes 64 bits because money totals can go beyond what an int holds.
std::string number(int64_t v) {
    return std::to_string(v);
}

// The parts are only views, often of temporaries made in the call itself. Those live until the
// full expression ends, which is long enough for the copying here, but the views must not be kept.
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (const std::string_view p : parts) s += p;
    return s;
}

// Gives the 1-based cell and, if there is one, the name: place 22 on a map 20 wide starts with
// (3,2). A place that is no cell gives an empty text.
std::string place_label(int place) {
    const auto cell = data::place_cell(place);
    if (!cell) return "";
    const std::string at = cat({"(", number(cell->column + 1), ",", number(cell->row + 1), ")"});
    const std::string_view name = data::place_name(data::definitions, place);
    return data::name_present(name) ? cat({at, " ", utf8(name)}) : at;
}

// An item that does not exist has no name to show, so it goes by its number, counted from 0.
std::string item_label(int item) {
    return data::item_exists(data::definitions, item)
               ? cat({"아이템 '", utf8(data::item_name(data::definitions, item)), "'"})
               : cat({"아이템 ", number(item), "번"});
}

namespace {

using data::definitions;

constexpr Particle OBJECT = Particle::object, TOPIC = Particle::topic;

// The hero's start cell on a wall: the hero stands in the wall and, with no
// path beside it, goes nowhere.
void check_start(Checker& c) {
    const auto start = data::hero_start(definitions);
    if (!start) return;
    const int p = start->column + data::MAP_SIZE * start->row;
    if (definitions.map_cells[p] == 1) return;
    // hiding_of looks for this very tag among the findings, so a change to it must be made there
    // too.
    c.add("start-on-wall", p, "주인공이 벽인 칸에서 시작합니다.",
          "시작 칸을 길인 칸으로 옮기거나 그 칸을 길로 만드십시오.");
}

// Sources and money are taken over the whole game without asking whether the hero gets there, so a
// finding here means that no place or enemy can meet the condition at all. Each one also leaves a
// Cause whose grant holds just what is lacking.
void check_conditions(Checker& c, const Sources& s, int64_t money) {
    const auto& d = definitions;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        // An event that does nothing still matters when its conditions block the way.
        // event_has_content loads the same place again, so the buffer still holds p afterwards.
        if (!event_has_content(p) && data::place_buffer.blocks_passage != 1) continue;
        for (int slot = 0; slot < data::NEEDED_ITEM_SLOTS; ++slot) {
            const auto item = data::needed_item(d, p, slot);
            if (!item || s.items[*item]) continue;
            Cause cause{p, item_label(*item), {}};
            cause.grant.items.set(*item);
            if (data::item_exists(d, *item))
                c.add("item-never-given", p,
                      cat({"조건에 필요한 ", with_particle(cause.what, OBJECT),
                           " 주는 사건도, 파는 상점도, 떨어뜨리는 적도 없습니다."}),
                      "어느 사건이 주게 하거나 상점에서 팔거나 적이 떨어뜨리게 하십시오.");
            else
                c.add("item-never-given", p,
                      cat({"조건에 필요한 ", with_particle(cause.what, TOPIC),
                           " 이름이 없는 아이템이라 아무도 줄 수 없습니다."}),
                      "그 아이템에 이름을 붙여 주게 하거나 조건에서 지우십시오.");
            // Moved only now, since the texts above still read cause.what.
            c.causes.push_back(std::move(cause));
        }
        if (const auto sw = data::needed_switch(d, p); sw && !s.switches[*sw]) {
            Cause cause{p, cat({"스위치 ", number(*sw), "번"}), {}};
            cause.grant.switches.set(*sw);
            c.add("switch-never-on", p,
                  cat({"조건에 필요한 ", with_particle(cause.what, OBJECT),
                       " 켜는 사건도 적도 없습니다."}),
                  "어느 사건이나 적(쓰러뜨림, 대화)이 이 스위치를 켜게 하십시오.");
            c.causes.push_back(std::move(cause));
        }
        const int64_t need = d.place_need_money[p].get();
        // Needing exactly the ceiling is fine: 500 against 500 passes and 501 does not. When money
        // is without end the ceiling is the largest int64_t, which no need can exceed.
        if (need > money) {
            Cause cause{p, cat({"돈 ", number(need)}), {}};
            cause.grant.money = need;
            c.add("money-never-enough", p,
                  cat({"조건에 필요한 ", with_particle(cause.what, TOPIC),
                       " 게임에서 모을 수 있는 돈 ", number(money), "보다 많습니다."}),
                  "필요한 돈을 줄이거나 돈을 주는 사건, 적, 팔 수 있는 아이템을 더 두십시오.");
            c.causes.push_back(std::move(cause));
        }
        // This is about what the event gives, not what it needs, so it leaves no Cause: granting
        // something would not help.
        for (const int8_t stored : data::place_buffer.items_obtained)
            if (const auto item = data::item_index(stored); item && !data::item_exists(d, *item))
                c.add("event-item-missing", p,
                      cat({"사건이 주는 ", with_particle(item_label(*item), TOPIC),
                           " 이름이 없어 주어지지 않습니다."}),
                      "아이템을 만들거나 사건에서 지우십시오.");
    }
}

// A named place or an event in a wall: nobody stands there (a teleport into
// it is told by itself).
void check_walls(Checker& c) {
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        if (definitions.map_cells[p] == 1) continue;
        // Tested before the name, so a named place with an event gets only the finding about the
        // event.
        if (event_has_content(p))
            c.add("event-on-wall", p, "사건이 벽인 칸에 있어 걸어서는 일어나지 않습니다.",
                  "그 칸을 길로 만들거나 사건을 길인 칸으로 옮기십시오.");
        else if (data::name_present(data::place_name(definitions, p)))
            c.add("place-on-wall", p, "이름이 붙은 곳이 벽인 칸이라 설 수 없습니다.",
                  "그 칸을 길로 만들거나 이름을 지우십시오.");
    }
}

// What keeps each place out of reach: the causes that, met alone, bring it
// in; when none does alone but all together do, those it cannot do without
// (or, when it can do without each, all of them).
struct Hiding {
    // Both run parallel to Checker::causes: entry i is the reach with only cause i met, or with
    // all met but i. They stay empty when there are too many causes to try one by one.
    std::vector<Reach> alone, all_but;
    Reach together;
    bool stuck_in_wall = false; // the start is a wall cell with no way out
};

// Each cause costs two full searches of the map, so 24 of them already mean 48 besides the one for
// all together.
constexpr size_t CAUSES_TRIED_ALONE = 24;

// Joins the grants of all causes but one; an index past the end leaves none out. Items and
// switches are united, but money takes the largest need, since a hero with 500 also meets a need
// of 300.
Grant grant_of(const std::vector<Cause>& causes, size_t left_out) {
    Grant g;
    for (size_t i = 0; i < causes.size(); ++i) {
        if (i == left_out) continue;
        g.items |= causes[i].grant.items;
        g.switches |= causes[i].grant.switches;
        g.money = std::max(g.money, causes[i].grant.money);
    }
    return g;
}

Hiding hiding_of(const Checker& c, const Reach& reach) {
    Hiding h;
    if (c.causes.size() <= CAUSES_TRIED_ALONE)
        for (size_t i = 0; i < c.causes.size(); ++i) {
            h.alone.push_back(reach_of_game(c.causes[i].grant));
            h.all_but.push_back(reach_of_game(grant_of(c.causes, i)));
        }
    h.together = reach_of_game(grant_of(c.causes, c.causes.size()));
    // Reads what check_start reported, so it has to have run before. A reach of one place or none
    // means no step out of the wall was possible.
    for (const Finding& f : c.found)
        h.stuck_in_wall =
            h.stuck_in_wall || (f.kind == "start-on-wall" && reach.places.count() <= 1);
    return h;
}

// Gives the reason as a sentence that starts with a space, ready to append, or an empty text when
// the unmet conditions do not explain it.
std::string hidden_by(const Checker& c, const Hiding& h, int p) {
    if (h.stuck_in_wall) return " 주인공이 벽 속에서 시작해 움직일 수 없기 때문입니다.";
    std::vector<const Cause*> found;
    for (size_t i = 0; i < h.alone.size(); ++i)
        if (h.alone[i].places[p]) found.push_back(&c.causes[i]);
    if (found.empty() && h.together.places[p]) {
        // A place that needs causes 0 and 1 but not 2 is missing from all_but[0] and all_but[1]
        // and present in all_but[2], so just the first two are named. If it has two separate ways
        // in, dropping any one cause may still leave it in reach; then all are named.
        for (size_t i = 0; i < h.all_but.size(); ++i)
            if (!h.all_but[i].places[p]) found.push_back(&c.causes[i]);
        if (found.empty())
            for (const Cause& cause : c.causes) found.push_back(&cause);
    }
    // Not even meeting everything brings the place in, so the map itself cuts it off and no
    // condition is blamed.
    if (found.empty()) return "";
    constexpr size_t NAMED = 3; // a broken file has hundreds
    std::string list;
    for (size_t i = 0; i < found.size() && i < NAMED; ++i)
        list += cat({list.empty() ? "" : ", ", place_label(found[i]->place), "의 조건(",
                     found[i]->what, ")"});
    if (found.size() > NAMED)
        list += cat({" 등 ", number(static_cast<int64_t>(found.size())), "가지 조건"});
    return cat({" ", list, "을 채울 수 없기 때문입니다."});
}

void check_reach(Checker& c, const Reach& r, const Hiding& h) {
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        // Wall cells are left to check_walls. A path cell with neither event nor name gets no
        // finding either.
        if (r.places[p] || definitions.map_cells[p] != 1) continue;
        const bool named = data::name_present(data::place_name(definitions, p));
        if (event_has_content(p))
            c.add("unreachable-event", p,
                  "시작 칸에서 이곳에 갈 수 없어 사건이 한 번도 일어나지 않습니다." +
                      hidden_by(c, h, p),
                  "길을 잇거나, 막는 사건의 조건을 풀 수 있게 하거나, 이곳으로 오는 순간이동을 "
                  "두십시오.");
        else if (named)
            c.add("unreachable-place", p, "시작 칸에서 이곳에 갈 수 없습니다." + hidden_by(c, h, p),
                  "길을 잇거나 이곳으로 오는 순간이동을 두십시오.");
    }
}

void check_clear(Checker& c, const Reach& r) {
    int clears = 0, reached = 0;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        if (data::place_buffer.clears_game != 1) continue;
        ++clears;
        // Counts events that can run, not cells that can be reached: standing at the last place
        // does not end the game if its conditions stay unmet.
        if (r.events[p]) ++reached;
    }
    if (clears == 0)
        c.add("no-clear", -1, "게임을 끝내는(클리어) 사건이 하나도 없습니다.",
              "마지막 곳의 사건에 '게임 클리어'를 켜십시오.", true);
    else if (reached == 0)
        c.add("clear-unreachable", -1,
              cat({"게임을 끝내는 사건이 ", number(clears),
                   "곳에 있지만 어느 것에도 이를 수 없습니다."}),
              "위의 갈 수 없는 곳과 이룰 수 없는 조건을 고치십시오.", true);
}

} // namespace

} // namespace check

std::vector<Finding> check_game(const data::DataImage& image) {
    using namespace check;
    start_play_world(image, 1);
    Checker c;
    const Reach reach = reach_of_game();
    // The search above dressed and moved the hero in the shared play state, so the world is
    // started again.
    start_play_world(image, 1);
    // Causes first, then what they keep out of reach.
    check_start(c);
    check_conditions(c, sources_of_game(), money_ceiling(definitions));
    check_walls(c);
    // Needs the findings of check_start and the causes of check_conditions, so it cannot move
    // above them. Its searches change the play state again, hence the fresh start that follows.
    const Hiding hiding = hiding_of(c, reach);
    start_play_world(image, 1);
    check_reach(c, reach, hiding);
    check_teleports(c);
    check_shops(c);
    check_enemies(c);
    check_placement_kinds(c);
    check_clear(c, reach);
    check_words(c);
    check_texts(c);
    return c.found;
}

// A finding without a cell fills both the cell and the name with "-", and a cell without a name
// fills only the name, so a line keeps its five fields. stops_player is not written.
std::string format_finding(const Finding& f) {
    std::string where = "-\t-";
    if (const auto cell = data::place_cell(f.place)) {
        const std::string_view name = data::place_name(data::definitions, f.place);
        where = check::cat({"(", check::number(cell->column + 1), ",", check::number(cell->row + 1),
                            ")\t", data::name_present(name) ? check::utf8(name) : "-"});
    }
    return f.kind + "\t" + where + "\t" + f.problem + "\t" + f.advice;
}

} // namespace tool
