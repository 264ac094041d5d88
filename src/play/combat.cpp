/*
 * A fight is a loop of exchanges over numbers fixed at its start: fight_edges turns the two
 * agilities into edges, blow_lands uses them to decide each strike, and blow_strength sizes a
 * strike that lands. The hero's stamina is written to the play state after each exchange, while
 * the enemy's lives in a local of fight, so an enemy left alive starts the next fight at full
 * stamina. When the enemy's count reaches 0, enemy_defeated pays the rewards and then reruns the
 * exits and the place's event. fight_command picks the opponent and leads into all of this.
 */
#include "play/combat.h"

#include <cstdio>
#include <cstring>

#include "common/le.h"
#include "common/random.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "platform/host/clock.h"
#include "play/events.h"
#include "play/exits.h"
#include "play/johab_text.h"
#include "play/place_view.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "play/wandering_enemies.h"
#include "widgets/colours.h"
#include "widgets/reveal_text.h"

namespace play {

using common::literals::operator""_jo;

namespace {

constexpr int32_t EDGE_LIMIT = 100;
constexpr uint32_t EXCHANGE_PAUSE_MS = 300;

// The luck line settles like a title line: every character flickers through
// random characters of the line itself before it stays.
constexpr int LUCK_FLICKERS = 200;
constexpr int LUCK_COLUMN = 1, LUCK_ROW = 21;

// 32-bit signed division as the hero's numbers need it: a divisor of 0 (a
// number of -1 plus one) divides by 1 instead of faulting, and the one
// quotient that does not fit wraps around.
int32_t div32(int32_t a, int32_t b) {
    if (b == 0) return a;
    return common::wrap32(int64_t{a} / b);
}

// The ratio is scaled by 10 before dividing, so equal agilities come out just under 10. With
// agility 20 against 9 the faster side gets 200 / 10 = 20 and the slower 90 / 21 = 4.
int32_t edge(int32_t faster, int32_t slower) {
    const int32_t e = div32(common::mul32(10, faster), common::add32(slower, 1));
    return e > EDGE_LIMIT ? EDGE_LIMIT : e;
}

// A share of the bar scale in percent. Both staminas only fall during a
// fight, so they stay within 0..scale; the product is taken in 64 bits
// because 100 times a large stamina does not fit in 32.
int16_t percent(int32_t value, int32_t scale) {
    if (scale <= 0 || value <= 0) return 0;
    // The division truncates, so a fighter with 1 stamina left on a scale of 200 shows 0 percent
    // and is still standing; the end of a fight must be judged from the stamina, not from the bar.
    const int64_t p = int64_t{value} * 100 / scale;
    return static_cast<int16_t>(p > 100 ? 100 : p);
}

struct Name {
    int length;
    const char* bytes;
};
Name name_arg(std::string_view s) {
    return {static_cast<int>(s.size()), s.data()};
}

// Changes the text colour without putting it back, so the caller saves and restores around it. The
// damage is widened to 64 bits before the minus sign because the lowest 32-bit value has no
// positive counterpart.
void print_blow(int fg, int32_t damage, std::string_view who) {
    widgets::set_colours(fg, 0);
    const Name n = name_arg(who);
    const std::string_view message = hit_message(damage);
    console::console_printf("%4ld, %.*s 이(가) %.*s\n"_jo,
                            static_cast<long>(common::wrap32(-int64_t{damage})), n.length, n.bytes,
                            static_cast<int>(message.size()), message.data());
}

void show_luck_line() {
    static constexpr auto line = "뭔가 좋은일이 일이 일어난것 같은 예감이 듭니다.."_jo;
    widgets::reveal_text(LUCK_COLUMN, LUCK_ROW, line.c_str(), "", 0, 1, LUCK_FLICKERS, 0);
    console::console_puts("\n");
}

// What the defeated enemy leaves behind; it stays down where it stands.
void enemy_defeated(data::EnemyState& e, int kind) {
    const data::DefinitionArea& d = data::definitions;
    data::PlayState& s = data::play_state;
    const Name n = name_arg(data::enemy_name(d, kind));
    widgets::save_and_set_colours(12, 0);
    console::console_printf("%.*s 이(가) 체온이 낮아지며\n바르르 떨고있습니다.\n"_jo, n.length,
                            n.bytes);
    widgets::restore_colours();

    common::add_to(s.money, d.enemy_money[kind].get());
    if (const auto sw = data::switch_on_defeat_of(d, kind); sw && *sw > 0) {
        data::set_switch(s, *sw, true);
        show_luck_line();
    }
    if (const auto item = data::drop_item_of(d, kind)) {
        s.item_count[*item] = s.item_count[*item].get() + 1; // not held to ITEMS_HELD_LIMIT
        show_luck_line();
    }
    e.alive = 0;
    // This leaves a neighbour in the place buffer; the event call that follows works on the hero's
    // own place.
    compute_exits();
    run_place_event(TRIGGER_ARRIVAL);
    input::flush_keys();
}

// The first alive instance of the kind at the hero's cell.
data::EnemyState* first_alive_here(int kind) {
    for (data::EnemyState& e : data::play_state.enemies) {
        if (alive_here(e) && existing_kind(e) == kind) return &e;
    }
    return nullptr;
}

} // namespace

FightEdges fight_edges(int32_t hero_agility, int32_t enemy_agility) {
    return {edge(enemy_agility, hero_agility), edge(hero_agility, enemy_agility)};
}

// With strength 30, hit ratio 10 and defence 9 the base is 300 / 10 = 30. A first draw of 29 adds
// 30 * 29 / 100 = 8, and the second draw adds 0 or 1, giving 38 or 39. A base of 0 can end as 0,
// so a blow that lands may still do no damage.
int32_t blow_strength(int32_t strength, int32_t defence, int32_t hit_ratio) {
    int32_t b = div32(common::mul32(strength, hit_ratio), common::add32(defence, 1));
    b = common::add32(b, common::mul32(b, common::R(30)) / 100);
    return common::add32(b, common::R(2));
}

// With edges 20 and 4, the stronger side's second draw is always below 10, so it never misses; the
// weaker side needs a draw of 20 below 2, which makes 55 percent in all.
bool blow_lands(int32_t striker_edge, int32_t defender_edge) {
    if (common::R(6) < 3) return true;
    return common::R(defender_edge) < striker_edge / 2;
}

// A damage of 0 reads as a dodge, which is how fight reports a miss: it passes 0 for a blow that
// did not land.
std::string_view hit_message(int32_t damage) {
    if (damage <= 0) return JO<"가볍게 피했다.">.view();
    if (damage == 1) return JO<"간지럽게 맞았다.">.view();
    if (damage <= 4) return JO<"아프게 맞았다.">.view();
    if (damage <= 11) return JO<"세게 맞았다">.view();
    if (damage <= 29) return JO<"코피나게 맞았다.">.view();
    return JO<"비참하게 맞았다.">.view();
}

void show_enemy_strength(int kind) {
    const data::DefinitionArea& d = data::definitions;
    if (!data::enemy_kind_index(kind)) return;
    const Name n = name_arg(data::enemy_name(d, kind));
    console::console_printf("[%.*s] 전투력\n"_jo, n.length, n.bytes);
    console::console_printf("    힘:%8ld\n"_jo, static_cast<long>(d.enemy_strength[kind].get()));
    console::console_printf("민첩성:%8ld\n"_jo, static_cast<long>(d.enemy_agility[kind].get()));
    console::console_printf("방어력:%8ld\n"_jo, static_cast<long>(d.enemy_defence[kind].get()));
    console::console_printf("  체력:%8ld\n"_jo, static_cast<long>(d.enemy_stamina[kind].get()));
    console::console_puts("\n전투를 시작합니까?(시작-->엔터, 전투중 끝내기-->ESC)\n"_jo);
}

// Checks only that the instance exists, not that it is alive or at the hero's cell; fight_command
// ensures both by picking it with first_alive_here.
void fight(int instance) {
    print_separator();
    data::EnemyState* e = data::at(data::play_state.enemies, instance);
    const auto found = e ? existing_kind(*e) : std::nullopt;
    if (!found) return;
    const int kind = *found;
    const data::DefinitionArea& d = data::definitions;
    data::PlayState& s = data::play_state;
    const std::string_view enemy = data::enemy_name(d, kind);
    const std::string_view hero = d.hero_name.view();
    const int32_t hit_ratio = d.game_speeds[data::SPEED_HIT_RATIO].get();

    int32_t t = d.enemy_stamina[kind].get();
    // Both bars share the larger starting stamina as their full length, so they can be compared:
    // hero 80 against enemy 200 starts at 40 and 100 percent.
    const int32_t scale = s.stamina.get() > t ? s.stamina.get() : t;
    const FightEdges edges = fight_edges(s.agility.get(), d.enemy_agility[kind].get());

    for (;;) {
        const int32_t w =
            blow_lands(edges.hero, edges.enemy)
                ? blow_strength(s.strength.get(), d.enemy_defence[kind].get(), hit_ratio)
                : 0;
        widgets::save_colours();
        print_blow(12, w, enemy);
        // The enemy strikes back before the hero's blow is taken off its stamina, so even a blow
        // that fells it is answered.
        const int32_t c =
            blow_lands(edges.enemy, edges.hero)
                ? blow_strength(d.enemy_strength[kind].get(), s.defence.get(), hit_ratio)
                : 0;
        print_blow(10, c, hero);
        widgets::restore_colours();

        s.stamina = common::sub32(s.stamina.get(), c);
        if (s.stamina.get() < 0) s.stamina = 0;
        t = common::sub32(t, w);
        if (t < 0) t = 0;

        draw_combat_bar(percent(s.stamina.get(), scale), percent(t, scale));
        show_status_values();
        platform::delay_ms(EXCHANGE_PAUSE_MS);
        // Keys pressed during the pause are dropped, so that only one pressed after the bars are
        // drawn can start an escape.
        input::flush_keys();
        if (input::read_key(1) == input::KEY_ESC) {
            widgets::set_colours(11, 0);
            const Name h = name_arg(hero);
            // One chance in 40 holds whatever the edges are. Otherwise, with hero edge 20 and
            // enemy edge 4, a draw of 4 must fall below 2, an even chance. A failed attempt costs
            // nothing by itself; the fight goes on to the next exchange.
            if (common::R(40) == 0 || common::R(edges.enemy) < edges.hero / 10) {
                console::console_printf("\n%.*s 이(가) 도망갔습니다.\n\n"_jo, h.length, h.bytes);
                break;
            }
            console::console_printf("\n%.*s 이(가) 도망가려다 목덜미를 붙잡혔습니다.\n"_jo,
                                    h.length, h.bytes);
        }
        if (t <= 0 || s.stamina.get() <= 0) break;
    }

    widgets::set_colours(15, 0);
    // The enemy's stamina alone decides the outcome: if both sides reach 0 in the same exchange,
    // the enemy still counts as defeated and pays.
    if (t > 0) {
        input::flush_keys();
        return;
    }
    enemy_defeated(*e, kind);
}

void fight_command() {
    for (;;) {
        const auto line = ask_whom(anyone_alive_here(), "누구와 싸울까요?\n"_jo);
        if (!line) break;
        // The loop does not stop at the first match, so a line that fits several kinds offers each
        // of them in turn, with one living instance per kind.
        for (int kind = 0; kind < data::ENEMY_KIND_COUNT; ++kind) {
            if (!kind_named(kind, *line)) continue;
            data::EnemyState* e = first_alive_here(kind);
            if (!e) continue;
            print_separator();
            input::flush_keys();
            show_enemy_strength(kind);
            // The pointer difference is the instance's index in the enemies array, which is what
            // fight expects. Any key but Enter declines this opponent.
            if (input::read_key(1) == input::KEY_ENTER)
                fight(static_cast<int>(e - data::play_state.enemies));
        }
        if (line->empty() || data::play_state.stamina.get() <= 0 || !anyone_alive_here()) break;
    }
    console::console_puts("\n");
}

} // namespace play
