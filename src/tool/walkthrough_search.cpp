// The walkthrough's search: breadth first over the play states the play
// code reaches, with the state's key, the steps it tries (moves, uses,
// trades, training, fights) and their effects beside it.
// Over 400 lines: the steps and the key are this search's own, each written
// for what the search prunes on, and read with it.
#include "tool/walkthrough_search.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "common/le.h"
#include "common/random.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "play/combat.h"
#include "play/conditions.h"
#include "play/events.h"
#include "play/exits.h"
#include "play/movement.h"
#include "play/runtime_state.h"
#include "play/shops.h"
#include "play/training.h"
#include "play/wandering_enemies.h"
#include "tool/play_world.h"

namespace tool {

namespace {

using Clock = std::chrono::steady_clock;
using data::PlayState;

// What of the play state a plan depends on, apart from the numbers: the
// place, the items held (whether, not how many), the switches, the events
// gone and the enemies down.
std::string key_of(const PlayState& s) {
    std::string k;
    k.reserve(128);
    auto put = [&](const void* p, size_t n) { k.append(static_cast<const char*>(p), n); };
    put(&s.place, sizeof s.place);
    put(&s.column, 4);
    auto bits = [&](auto get, int n) {
        for (int i = 0; i < n; i += 8) {
            uint8_t b = 0;
            for (int j = 0; j < 8 && i + j < n; ++j)
                if (get(i + j)) b |= static_cast<uint8_t>(1 << j);
            k.push_back(static_cast<char>(b));
        }
    };
    bits([&](int i) { return s.item_count[i].get() > 0; }, data::ITEM_COUNT);
    bits([&](int i) { return s.switches[i] != 0; }, data::SWITCH_COUNT);
    bits([&](int i) { return s.event_done[i].get() != 0; }, data::PLACE_COUNT);
    bits([&](int i) { return s.enemies[i].alive != 0; }, data::ENEMY_INSTANCE_COUNT);
    return k;
}

// The hero's numbers: strength, agility, defence, stamina limit, money,
// stamina. One state is as good as another with numbers no smaller.
using Numbers = std::array<int32_t, 6>;
Numbers numbers_of(const PlayState& s) {
    return {s.strength.get(),      s.agility.get(), s.defence.get(),
            s.stamina_limit.get(), s.money.get(),   s.stamina.get()};
}
void set_numbers(PlayState& s, const Numbers& n) {
    s.strength = n[0];
    s.agility = n[1];
    s.defence = n[2];
    s.stamina_limit = n[3];
    s.money = n[4];
    s.stamina = n[5];
}
bool covers(const Numbers& a, const Numbers& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] < b[i]) return false;
    return true;
}

// The inverse of key_of over the state play started from.
void unpack(const std::string& k, PlayState& s) {
    size_t at = 0;
    auto get = [&](void* p, size_t n) {
        std::memcpy(p, k.data() + at, n);
        at += n;
    };
    get(&s.place, sizeof s.place);
    get(&s.column, 4);
    auto bits = [&](auto set, int n) {
        for (int i = 0; i < n; i += 8, ++at)
            for (int j = 0; j < 8 && i + j < n; ++j)
                set(i + j, (static_cast<uint8_t>(k[at]) >> j & 1) != 0);
    };
    bits([&](int i, bool on) { s.item_count[i] = on ? 1 : 0; }, data::ITEM_COUNT);
    bits([&](int i, bool on) { s.switches[i] = on ? 1 : 0; }, data::SWITCH_COUNT);
    bits([&](int i, bool on) { s.event_done[i] = on ? 1 : 0; }, data::PLACE_COUNT);
    bits([&](int i, bool on) { s.enemies[i].alive = on ? 1 : 0; }, data::ENEMY_INSTANCE_COUNT);
}

struct Node {
    const std::string* key; // in the table of states seen
    Numbers numbers;
    int parent;
    Step step;
};

// The satiety a walk never lacks: the hunger of a long walk is left to the
// player's food.
void refresh(PlayState& s) {
    s.satiety = data::SATIETY_FULL;
}

bool alive(const PlayState& s) {
    return s.stamina.get() > 0;
}

bool fights_picked_at(const PlayState& s, int place) {
    const data::DefinitionArea& d = data::definitions;
    for (const data::EnemyState& e : s.enemies) {
        const auto kind = play::existing_kind(e);
        if (!kind || !e.alive || e.column < 0) continue;
        if (e.column + data::MAP_SIZE * e.row == place && d.enemy_picks_fights[*kind] == 1)
            return true;
    }
    return false;
}

// Whether avoiding such cells means anything: some enemy on the map picks
// fights.
bool some_enemy_picks_fights(const PlayState& s) {
    for (const data::EnemyState& e : s.enemies) {
        const auto kind = play::existing_kind(e);
        if (kind && e.alive && e.column >= 0 && data::definitions.enemy_picks_fights[*kind] == 1)
            return true;
    }
    return false;
}

// A fight against the kind fought many times over with the hero's numbers
// by the blows of the play code: the chance of a win, the stamina left after
// a typical win and the exchanges that settle nearly all of them.
struct FightOdds {
    double win;
    int32_t stamina_left;
    int exchanges;
};
FightOdds fight_odds(const PlayState& s, int kind) {
    const data::DefinitionArea& d = data::definitions;
    constexpr int TRIALS = 400;
    const int32_t hit_ratio = d.game_speeds[data::SPEED_HIT_RATIO].get();
    const play::FightEdges edges = play::fight_edges(s.agility.get(), d.enemy_agility[kind].get());
    std::vector<int32_t> left;
    std::vector<int> lengths;
    for (int t = 0; t < TRIALS; ++t) {
        int32_t hero = s.stamina.get(), enemy = d.enemy_stamina[kind].get();
        int n = 0;
        while (hero > 0 && enemy > 0 && n < 1000) {
            ++n;
            const int32_t w =
                play::blow_lands(edges.hero, edges.enemy)
                    ? play::blow_strength(s.strength.get(), d.enemy_defence[kind].get(), hit_ratio)
                    : 0;
            const int32_t c =
                play::blow_lands(edges.enemy, edges.hero)
                    ? play::blow_strength(d.enemy_strength[kind].get(), s.defence.get(), hit_ratio)
                    : 0;
            hero = std::max(0, common::sub32(hero, c));
            enemy = std::max(0, common::sub32(enemy, w));
        }
        if (enemy <= 0 && hero > 0) {
            left.push_back(hero);
            lengths.push_back(n);
        }
    }
    FightOdds odds{static_cast<double>(left.size()) / TRIALS, 0, 0};
    if (left.empty()) return odds;
    std::sort(left.begin(), left.end());
    std::sort(lengths.begin(), lengths.end());
    odds.stamina_left = left[left.size() / 4]; // a win worse than three in four
    odds.exchanges = lengths[lengths.size() * 99 / 100] + 2;
    return odds;
}

// What a defeated enemy leaves, as the fight gives it, and the arrival event
// the play code runs afterwards.
void defeat(PlayState& s, int instance, int kind) {
    const data::DefinitionArea& d = data::definitions;
    s.money = common::add32(s.money.get(), d.enemy_money[kind].get());
    if (const auto sw = data::switch_on_defeat_of(d, kind); sw && *sw > 0)
        data::set_switch(s, *sw, true);
    if (const auto item = data::drop_item_of(d, kind))
        s.item_count[*item] = s.item_count[*item].get() + 1;
    s.enemies[instance].alive = 0;
    play::compute_exits();
    play::run_place_event(play::TRIGGER_ARRIVAL);
}

// The place opens a shop or a training centre when used: the play code's
// loops there wait for the player, so the search trades on its own.
bool opens_visit(int place) {
    if (data::definitions.place_trigger[place] != 1) return false;
    data::load_place(place);
    return play::shop_list(data::place_buffer).count > 0 ||
           data::training_centre_index(data::place_buffer).has_value();
}

// A use of a shop or centre place: the event's actions, then trade or
// training, then the teleport, in the play code's order.
// Training goes on while the money lasts (one subject a visit).
constexpr int MAX_LESSONS = 200;
int lessons = 0;

void visit(int place, const Step& step) {
    lessons = 0;
    data::load_place(place);
    play::run_event_actions(place);
    play::clamp_hero_numbers();
    if (play::game_cleared) return;
    data::load_place(place);
    const data::PlaceRecord r = data::place_buffer;
    if (step.kind == StepKind::buy) play::buy(step.what);
    if (step.kind == StepKind::train)
        while (play::train(step.what / data::TRAINING_SUBJECT_COUNT,
                           step.what % data::TRAINING_SUBJECT_COUNT) &&
               ++lessons < MAX_LESSONS) {}
    if (const auto t = data::teleport_target(r)) {
        PlayState& s = data::play_state;
        s.column = t->column;
        s.row = t->row;
        s.place = t->column + data::MAP_SIZE * t->row;
    }
}

class Search {
  public:
    Search(const SearchLimits& limits, bool avoid, const PlayState& start)
        : limits_(limits), avoid_(avoid), start_(start) {
        for (int p = 0; p < data::PLACE_COUNT; ++p)
            for (int slot = 0; slot < data::NEEDED_ITEM_SLOTS; ++slot)
                if (const auto item = data::needed_item(data::definitions, p, slot))
                    needed_.set(*item);
    }

    SearchResult run() {
        const auto started = Clock::now();
        auto last_progress = started;
        data::play_state = start_;
        add(-1, {StepKind::move, -1}, data::play_state);
        SearchResult result;
        result.avoided_fights = avoid_ && some_enemy_picks_fights(start_);
        for (size_t at = 0; at < nodes_.size(); ++at) {
            const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
            if (limits_.progress && Clock::now() - last_progress > std::chrono::milliseconds(250)) {
                last_progress = Clock::now();
                std::fprintf(stderr, "\rsearching: %zu states, %zu expanded, %.1f s   ",
                             nodes_.size(), at, seconds);
            }
            if (nodes_.size() >= limits_.max_states) return stop(result, "states", started);
            if (seconds >= limits_.max_seconds) return stop(result, "time", started);
            if (const int goal = expand(static_cast<int>(at)); goal >= 0) {
                for (int n = goal; nodes_[n].parent >= 0; n = nodes_[n].parent)
                    result.steps.push_back(nodes_[n].step);
                std::reverse(result.steps.begin(), result.steps.end());
                result.found = true;
                return stop(result, "", started);
            }
        }
        return stop(result, "exhausted", started);
    }

  private:
    SearchResult& stop(SearchResult& r, const char* why, Clock::time_point started) {
        if (limits_.progress) std::fprintf(stderr, "\r%60s\r", "");
        r.states = nodes_.size();
        r.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        r.stopped_by = why;
        return r;
    }

    // A new state; the index of a goal, else -1.
    int add(int parent, const Step& step, const PlayState& s) {
        const Numbers numbers = numbers_of(s);
        if (play::game_cleared) {
            nodes_.push_back({nullptr, numbers, parent, step});
            return static_cast<int>(nodes_.size()) - 1;
        }
        if (!alive(s) || play::game_over) return -1;
        auto [it, fresh] = seen_.try_emplace(key_of(s));
        std::vector<Numbers>& frontier = it->second;
        for (const Numbers& n : frontier)
            if (covers(n, numbers)) return -1;
        std::erase_if(frontier, [&](const Numbers& n) { return covers(numbers, n); });
        frontier.push_back(numbers);
        nodes_.push_back({&it->first, numbers, parent, step});
        return -1;
    }

    void restore(int n) {
        data::play_state = start_;
        unpack(*nodes_[n].key, data::play_state);
        set_numbers(data::play_state, nodes_[n].numbers);
        play::game_cleared = play::game_over = false;
    }

    int try_step(int n, const Step& step) {
        restore(n);
        PlayState& s = data::play_state;
        const int place = s.place.getu();
        switch (step.kind) {
        case StepKind::move: {
            const auto open = play::exits_of_hero_cell();
            if (open[step.what] != play::EXIT_OPEN) return -1;
            const int to =
                place + play::STEP_COLUMN[step.what] + data::MAP_SIZE * play::STEP_ROW[step.what];
            if (avoid_ && fights_picked_at(s, to)) return -1;
            std::copy(open.begin(), open.end(), play::exits);
            play::step(step.what);
            // The arrival as play makes it, less the redrawing of the place and
            // the compass, which change nothing a plan depends on.
            s.place = s.column.get() + data::MAP_SIZE * s.row.get();
            if (play::event_would_run(s.place.getu(), play::TRIGGER_ARRIVAL))
                play::run_place_event(play::TRIGGER_ARRIVAL);
            break;
        }
        case StepKind::use:
            if (!play::event_would_run(place, play::TRIGGER_USE)) return -1;
            if (opens_visit(place)) {
                visit(place, step);
                refresh(s);
                return add(n, {StepKind::use, 1}, s);
            }
            play::run_place_event(play::TRIGGER_USE);
            break;
        case StepKind::buy:
            visit(place, step);
            break;
        case StepKind::train: {
            visit(place, step);
            Step taken = step;
            taken.exchanges = lessons; // how many lessons were paid for
            refresh(s);
            return lessons > 0 ? add(n, taken, s) : -1;
        }
        case StepKind::fight:
        case StepKind::talk:
            return -1; // made by expand, which knows the odds
        }
        refresh(s);
        return add(n, step, s);
    }

    int expand(int n) {
        for (int d = 0; d < play::DIRECTION_COUNT; ++d)
            if (const int g = try_step(n, {StepKind::move, d}); g >= 0) return g;
        if (const int g = try_step(n, {StepKind::use, 0}); g >= 0) return g;
        restore(n);
        const int place = data::play_state.place.getu();
        if (play::event_would_run(place, play::TRIGGER_USE) && opens_visit(place)) {
            data::load_place(place);
            const play::ItemList items = play::shop_list(data::place_buffer);
            const auto centre = data::training_centre_index(data::place_buffer);
            // Only what a condition asks for is bought, once.
            for (int i = 0; i < items.count; ++i) {
                const int item = items.items[i];
                if (!needed_[item] || data::play_state.item_count[item].get() > 0) continue;
                if (const int g = try_step(n, {StepKind::buy, item}); g >= 0) return g;
                restore(n);
            }
            if (items.count == 0 && centre) {
                const play::SubjectList list = play::training_list(*centre);
                for (int j = 0; j < list.count; ++j)
                    if (const int g =
                            try_step(n, {StepKind::train, *centre * data::TRAINING_SUBJECT_COUNT +
                                                              list.subjects[j]});
                        g >= 0)
                        return g;
            }
        }
        return meet_enemies(n);
    }

    // Fights and talks worth having: an enemy that stands still and gives a
    // switch, an item or money when beaten, or a switch when talked to.
    int meet_enemies(int n) {
        const data::DefinitionArea& d = data::definitions;
        restore(n);
        const PlayState here = data::play_state;
        for (int k = 0; k < data::ENEMY_INSTANCE_COUNT; ++k) {
            const data::EnemyState& e = here.enemies[k];
            const auto kind = play::existing_kind(e);
            if (!kind || !play::at_hero_place(e) || d.enemy_moves[*kind] == 1) continue;
            if (const auto sw = data::switch_on_talk_of(d, *kind);
                sw && *sw > 0 && !data::switch_on(here, *sw) &&
                data::name_present(data::enemy_talk_line(d, *kind, 0))) {
                restore(n);
                data::set_switch(data::play_state, *sw, true);
                if (const int g = add(n, {StepKind::talk, k}, data::play_state); g >= 0) return g;
            }
            if (!e.alive) continue;
            const bool worth = (data::switch_on_defeat_of(d, *kind).value_or(0) > 0) ||
                               data::drop_item_of(d, *kind) || d.enemy_money[*kind].get() > 0;
            if (!worth) continue;
            const FightOdds odds = fight_odds(here, *kind);
            if (odds.win < limits_.min_win) continue;
            restore(n);
            data::play_state.stamina = odds.stamina_left;
            defeat(data::play_state, k, *kind);
            refresh(data::play_state);
            // With someone still here, the question of whom comes again.
            const bool asked_again = play::anyone_alive_here();
            if (const int g = add(n, {StepKind::fight, k, odds.win, odds.exchanges, asked_again},
                                  data::play_state);
                g >= 0)
                return g;
        }
        return -1;
    }

    SearchLimits limits_;
    bool avoid_;
    PlayState start_;
    std::bitset<data::ITEM_COUNT> needed_; // items some condition asks for
    std::vector<Node> nodes_;
    std::unordered_map<std::string, std::vector<Numbers>> seen_;
};

} // namespace

SearchResult search_walkthrough(const data::DataImage& image, const SearchLimits& limits) {
    start_play_world(image, 1);
    // As play starts: the exits of the start cell and its arrival event.
    play::compute_exits();
    play::run_place_event(play::TRIGGER_ARRIVAL);
    SearchResult result;
    if (play::game_cleared) {
        result.found = true;
        return result;
    }
    refresh(data::play_state);
    const auto start = std::make_unique<PlayState>(data::play_state);
    // Around the enemies that pick fights first; through them when there is
    // no other way.
    SearchResult first = Search(limits, true, *start).run();
    if (first.found || first.stopped_by != "exhausted") return first;
    data::play_state = *start;
    SearchLimits rest = limits;
    rest.max_seconds = std::max(0.0, limits.max_seconds - first.seconds);
    SearchResult second = Search(rest, false, *start).run();
    second.states += first.states;
    second.seconds += first.seconds;
    return second;
}

} // namespace tool
