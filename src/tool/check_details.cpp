// The checks that stand alone: teleports, shops and training centres,
// enemies and their placements, command words and texts.
#include <memory>

#include "data/data_file.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/command_words.h"
#include "play/shops.h"
#include "play/training.h"
#include "tool/check_checker.h"
#include "tool/korean_particles.h"

namespace tool::check {

namespace {

using data::definitions;

constexpr Particle OBJECT = Particle::object, SUBJECT = Particle::subject, TOPIC = Particle::topic;

std::string cell_text(int column, int row) {
    return cat({"(", number(column), ",", number(row), ")"});
}

} // namespace

void check_teleports(Checker& c) {
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        // r is a view of the one shared place buffer, not a copy. The event_has_content(to) call
        // further down loads another place into that buffer, so r must not be read after it;
        // target and to are worked out beforehand for that reason.
        const data::PlaceRecord& r = data::place_buffer;
        // Both 0 and 100 stand for an unset half, and the two may be mixed. Column 105 with row
        // 100 is not empty, because one half is set, so it goes on to the target test; if that
        // fails it is shown as (5,0).
        const bool none = (r.teleport_column == 0 || r.teleport_column == 100) &&
                          (r.teleport_row == 0 || r.teleport_row == 100);
        if (none) continue;
        const auto target = data::teleport_target(r);
        // The tests from here on exclude one another, so a place gets at most one teleport
        // finding, the first that fits.
        if (!target) {
            // The stored halves are the author's 1-based numbers plus 100, so 100 is taken off for
            // the text: a stored 121 is shown as 21, outside 1-20.
            c.add("teleport-off-map", p,
                  cat({"순간이동할 곳 ",
                       with_particle(cell_text(r.teleport_column - 100, r.teleport_row - 100),
                                     SUBJECT),
                       " 지도 밖이라 순간이동이 일어나지 않습니다."}),
                  "가로와 세로를 1-20 안에서 고르십시오.");
            continue;
        }
        // The target's column and row count from 0, so column 2 and row 1 make place 22 on a map
        // 20 wide. The texts add 1 back and show that cell as (3,2).
        const int to = target->column + data::MAP_SIZE * target->row;
        if (to == p) {
            c.add("teleport-to-itself", p, "순간이동할 곳이 이곳 자신입니다.",
                  "다른 칸을 고르거나 순간이동을 지우십시오.");
        } else if (definitions.map_cells[to] != 1) {
            // The fifth argument, true, falls in the position of Finding's stops_player: a hero
            // moved into a wall may be unable to go on.
            c.add("teleport-into-wall", p,
                  cat({"순간이동할 곳 ",
                       with_particle(cell_text(target->column + 1, target->row + 1), SUBJECT),
                       " 벽이라 주인공이 벽 속에 섭니다."}),
                  "길인 칸으로 바꾸거나 그 칸을 길로 만드십시오.", true);
        } else if (definitions.place_trigger[to] == 0 && event_has_content(to)) {
            c.add("teleport-skips-arrival", p,
                  cat({"순간이동은 도착할 때의 사건을 부르지 않으므로, 순간이동으로 ",
                       place_label(to), "에 오면 그곳의 사건이 일어나지 않습니다."}),
                  "그 사건의 때를 '이용할 때'로 바꾸거나 순간이동할 곳을 그 옆 칸으로 "
                  "하십시오.");
        }
    }
}

void check_shops(Checker& c) {
    const auto& d = definitions;
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        data::load_place(p);
        const data::PlaceRecord& r = data::place_buffer;
        int listed = 0;
        // listed counts each slot that holds an item number, whether or not the item exists, while
        // sold below is what the play code would offer. Comparing the two tells a shop with
        // nothing to sell from a place that has no shop at all, where listed stays 0.
        for (int8_t slot : r.shop_items) {
            const auto item = data::item_index(slot);
            if (!item) continue;
            ++listed;
            if (!data::item_exists(d, *item))
                c.add("shop-item-missing", p,
                      cat({"상점 목록의 ", with_particle(item_label(*item), TOPIC),
                           " 이름이 없어 팔리지 않습니다."}),
                      "아이템을 만들거나 목록에서 지우십시오.");
        }
        const int sold = play::shop_list(r).count;
        if (listed > 0 && sold == 0)
            c.add("shop-empty", p, "상점 목록에 팔 수 있는 아이템이 하나도 없습니다.",
                  "목록에 있는 아이템을 넣으십시오.");
        const auto centre = data::training_centre_index(r);
        // A stored 0 means no centre was chosen and is passed over. Any other number that yields
        // no index is reported with the stored number itself.
        if (r.training_centre != 0 && !centre)
            c.add("training-missing", p,
                  cat({"수련소 번호 ", with_particle(number(r.training_centre), TOPIC),
                       " 없는 수련소입니다."}),
                  "수련소 A(1)나 B(2)를 고르십시오.");
        // The centre's subjects are looked at only when the shop sells nothing; pays_for_trading
        // in check_reach.cpp skips the centre in the same case. Change the two together.
        if (centre && sold == 0 && play::training_list(*centre).count == 0)
            c.add("training-empty", p,
                  cat({"수련소 ", *centre == 0 ? "A" : "B", "에 과목이 하나도 없습니다."}),
                  "수련소에 과목을 만드십시오.");
        // Trigger 1 is the event that runs on use. An empty centre passes this test too, so one
        // place can be told both training-empty and shop-never-opens.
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
        // Placements without a kind, or of a kind that does not exist, stand for no enemy and are
        // left out before any name is read.
        if (!kind || !data::enemy_exists(d, *kind)) continue;
        const std::string who =
            cat({"배치 ", number(k), "번의 적 '", utf8(data::enemy_name(d, *kind)), "'"});
        const auto cell = data::placement_cell(pl);
        if (!cell) {
            // Column 0 with row 0 is a placement never put on the map and is passed over in
            // silence. One half other than 0, such as (0,7), was meant for somewhere and is
            // reported with its stored numbers.
            if (pl.column != 0 || pl.row != 0)
                c.add("enemy-off-map", -1,
                      cat({with_particle(who, SUBJECT), " 지도 밖 ", cell_text(pl.column, pl.row),
                           "에 있습니다."}),
                      "지도 안의 길에 두십시오.");
            continue;
        }
        const int p = cell->column + data::MAP_SIZE * cell->row;
        if (d.map_cells[p] != 1)
            c.add("enemy-on-wall", p, with_particle(who, SUBJECT) + " 벽에 서 있습니다.",
                  "길인 칸에 두십시오.");
    }
    for (int k = 0; k < data::ENEMY_KIND_COUNT; ++k) {
        // Drops belong to the kind, not to a placement, so this second pass reports a missing item
        // once per kind, even for a kind that has no placement.
        const auto item = data::drop_item_of(d, k);
        if (!data::enemy_exists(d, k) || !item || data::item_exists(d, *item)) continue;
        c.add("drop-item-missing", -1,
              cat({"종류 ", number(k), "의 적 ",
                   with_particle("'" + utf8(data::enemy_name(d, k)) + "'", SUBJECT), " 떨어뜨리는 ",
                   with_particle(item_label(*item), TOPIC),
                   " 이름이 없어 무엇인지 보이지 않습니다."}),
              "아이템을 만들거나 떨어뜨리는 아이템을 지우십시오.");
    }
}

// The enemy editor gives the placements their kinds again whenever it is
// left: the first count of kind 0, then kind 1, and so on; a placement on
// the map of another kind then becomes another enemy or none.
void check_placement_kinds(Checker& c) {
    const auto& d = definitions;
    // Starts as all 0, so the placements beyond the sum of the counts are expected to have no
    // kind.
    uint8_t given[data::ENEMY_INSTANCE_COUNT] = {};
    int next = 0;
    // Deals the kinds out in order, stored as kind + 1. Counts of 2, 0 and 1 give 1, 1, 3 and then
    // zeros. The test on next keeps the writes inside the array when the counts add up to more
    // than there are placements.
    for (int k = 0; k < data::ENEMY_KIND_COUNT; ++k)
        for (int n = 0; n < d.enemy_count[k].get() && next < data::ENEMY_INSTANCE_COUNT; ++n)
            given[next++] = static_cast<uint8_t>(k + 1);
    // Only a placement on the map shows the change.
    std::vector<int> wrong;
    for (int i = 0; i < data::ENEMY_INSTANCE_COUNT; ++i)
        if (d.enemy_placements[i].kind != given[i] && data::placement_cell(d.enemy_placements[i]))
            wrong.push_back(i);
    if (wrong.empty()) return;
    std::string listed;
    // Only the first five numbers are spelled out, while the text gives the full count: seven
    // wrong placements show as 7 with five numbers and a closing "등".
    for (size_t i = 0; i < wrong.size() && i < 5; ++i)
        listed += (i ? ", " : "") + number(wrong[i]) + "번";
    if (wrong.size() > 5) listed += " 등";
    c.add("placement-kind-mismatch", -1,
          cat({"적 배치 ", number(static_cast<int64_t>(wrong.size())), "개(", listed,
               ")의 종류가 적마다의 수와 맞지 않아, 적 편집기를 나올 때 다시 매겨져 다른 적이 "
               "되거나 사라집니다."}),
          "적마다의 수를 맞추고 배치를 종류 차례로(종류 0의 수만큼, 다음 종류 1, …) "
          "두십시오.");
}

namespace {

// Names a command by the first of its built-in words, whatever word the author has entered for it.
std::string command_label(int command) {
    return utf8(play::BUILTIN_WORDS[command][0]);
}

// Relies on the converter putting U+FFFD, whose UTF-8 bytes are searched for here, in place of
// what it cannot read. An empty text has none and passes.
bool drawable(std::string_view johab) {
    return utf8(johab).find("\xEF\xBF\xBD") == std::string::npos;
}

} // namespace

// The last-match rule: a word entered for one command that another command's
// word also matches runs the later one.
void check_words(Checker& c) {
    // The defaults are filled into a copy, so matching sees the words as play would while the
    // shared definitions stay as loaded. check_texts reads the stored words from those afterwards.
    auto d = std::make_unique<data::DefinitionArea>(definitions);
    play::fill_default_command_words(*d);
    for (int cmd = 0; cmd < play::COMMAND_COUNT; ++cmd) {
        const std::string_view w = data::command_word(*d, cmd);
        // The program's own default words are left as they are.
        if (w.empty() || w == play::DEFAULT_AUTHOR_WORDS[cmd]) continue;
        const std::string word = "'" + utf8(w) + "'";
        // Asks the play code which command the word really runs. No match at all gives no finding
        // here; only a match with a different command does.
        const auto runs = play::match_command(w, *d);
        if (runs && *runs != cmd)
            c.add("word-shadowed", -1,
                  cat({"'", command_label(cmd), "' 명령의 낱말 ", with_particle(word, TOPIC), " '",
                       command_label(*runs), "' 명령으로 실행됩니다(뒤에 맞는 낱말이 이깁니다)."}),
                  "다른 명령의 낱말과 겹치지 않는 낱말을 고르십시오.");
        // The other direction: a built-in word of another command that now runs something else. If
        // command 5 takes a built-in word of command 2, that word runs 5 and is reported here. If
        // command 2 takes one of command 5, the later 5 still wins, so this loop passes over it
        // and word-shadowed above tells it.
        for (int other = 0; other < play::COMMAND_COUNT; ++other) {
            if (other == cmd) continue;
            for (const std::string_view b : play::BUILTIN_WORDS[other]) {
                if (b != w || play::match_command(b, *d) == other) continue;
                c.add("word-shadows-builtin", -1,
                      cat({"'", command_label(cmd), "' 명령의 낱말 ", with_particle(word, SUBJECT),
                           " '", command_label(other), "' 명령의 기본 낱말을 가립니다."}),
                      "기본 낱말과 다른 낱말을 고르십시오.");
            }
        }
    }
}

void check_texts(Checker& c) {
    const auto& d = definitions;
    // Reports a text once however many bad bytes it has. The place is -1 for texts that belong to
    // no cell.
    auto text = [&](int place, const std::string& what, std::string_view t) {
        if (!drawable(t))
            c.add("text-not-johab", place,
                  what + "에 한글(조합형)이 아닌 바이트가 있어 그릴 수 없습니다.",
                  "그 글을 다시 입력하십시오.");
    };
    for (int p = 0; p < data::PLACE_COUNT; ++p) {
        text(p, "곳의 이름", d.place_names[p].view());
        // Names lie in the definitions, but the talk lines are reached only through the shared
        // buffer, so the place must be loaded before they are read.
        data::load_place(p);
        for (int l = 0; l < data::PLACE_TALK_LINES; ++l)
            text(p, cat({"사건의 말 ", number(l + 1), "번째 줄"}),
                 data::place_buffer.talk_lines[l].view());
    }
    for (int i = 0; i < data::ITEM_COUNT; ++i)
        text(-1, cat({"아이템 ", number(i), "번의 이름"}), d.item_names[i].view());
    for (int k = 0; k < data::ENEMY_KIND_COUNT; ++k) {
        text(-1, cat({"적 종류 ", number(k), "의 이름"}), d.enemy_names[k].view());
        for (int l = 0; l < data::ENEMY_TALK_LINES; ++l)
            text(-1, cat({"적 종류 ", number(k), "의 말 ", number(l + 1), "번째 줄"}),
                 d.enemy_talk[k][l].view());
    }
    for (int l = 0; l < data::TITLE_LINE_COUNT; ++l) {
        text(-1, cat({"첫 화면 ", number(l + 1), "번째 줄"}), d.title_lines[l].view());
        text(-1, cat({"끝 화면 ", number(l + 1), "번째 줄"}), d.ending_lines[l].view());
    }
    text(-1, "게임 제목", d.game_title.view());
    text(-1, "주인공 이름", d.hero_name.view());
    // Reads the words as stored, without the defaults that check_words filled into its copy.
    for (int w = 0; w < data::COMMAND_WORD_COUNT; ++w)
        text(-1, cat({"명령어 ", number(w), "번"}), d.command_words[w].view());
}

} // namespace tool::check
