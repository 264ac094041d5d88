/*
 * Item numbers decide what an item does: the first twenty are eaten, the next forty are gear in
 * four pages, and break_item and list_inventory range over all items. The command loops print a
 * list, read a line through read_command and typed_line, match it against the names of held items,
 * and leave the change itself to eat_item, equip_item and unequip_page. Equipped gear is already
 * added into the hero's numbers, so the equipped flags and those numbers must change together.
 */
#include "play/items_in_play.h"

#include <string_view>

#include "common/le.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "pictures/item_picture.h"
#include "platform/host/clock.h"
#include "play/command_line.h"
#include "play/events.h"
#include "play/johab_text.h"
#include "play/play_screen.h"
#include "play/typed_line.h"
#include "widgets/colours.h"

namespace play {

using common::literals::operator""_jo;

namespace {

constexpr int PICTURE_X = 16, PICTURE_Y = 312;
constexpr int FOOD_FIRST = 10;
constexpr int EATABLE_END = 20; // items 0-19 are eaten
constexpr int GEAR_FIRST = 20;  // items 20-59 are equipped, ten to a page
constexpr int GEAR_PAGES = 4;
constexpr int INVENTORY_LINES_PER_PAUSE = 20;
constexpr uint32_t INVENTORY_PAUSE_MS = 500;

constexpr std::string_view EATING_LABELS[] = {JO<"체력">.view(), JO<"배부름">.view()};

// One page of gear. The pointer to member names the hero's number the page works on, so equipping
// and unequipping need no case per page.
struct GearPage {
    std::string_view title;
    std::string_view label; // the number the gear raises
    common::le32 data::PlayState::*number;
};
// Indexed by page number. Pages 1 and 2 both raise defence, and since each page has its own
// equipped item, the two add up.
constexpr GearPage GEAR[GEAR_PAGES] = {
    {JO<"무장도구">.view(), JO<"힘">.view(), &data::PlayState::strength},
    {JO<"방어도구">.view(), JO<"방어력">.view(), &data::PlayState::defence},
    {JO<"방어복장">.view(), JO<"방어력">.view(), &data::PlayState::defence},
    {JO<"민첩장비">.view(), JO<"민첩성">.view(), &data::PlayState::agility},
};

int16_t held(int item) {
    return data::play_state.item_count[item].get();
}
bool equipped(int item) {
    return data::play_state.equipped[item].get() == 1;
}
int32_t value_of(int item) {
    return data::definitions.item_value[item].get();
}
bool exists(int item) {
    return data::item_exists(data::definitions, item);
}
// Page 2, for example, starts at 20 + 10 * 2 = item 40.
int page_first(int page) {
    return GEAR_FIRST + data::ITEMS_PER_CATEGORY * page;
}

bool any_held(int first, int end) {
    for (int i = first; i < end; ++i) {
        if (held(i) > 0) return true;
    }
    return false;
}

// The first item of first..end-1 that exists, is held and has the typed
// name; -1 for none.
int held_item_named(std::string_view line, int first, int end) {
    for (int i = first; i < end; ++i) {
        if (exists(i) && held(i) > 0 && data::item_name(data::definitions, i) == line) return i;
    }
    return -1;
}

// Printed as "%.*s" arguments.
int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

// Every picture goes to the same spot, so while a page is listed each one is drawn over the one
// before.
void draw_picture(int item) {
    pictures::draw_item_picture(PICTURE_X, PICTURE_Y, data::definitions.item_picture[item].get(),
                                1);
}

void show_eating_page(int page) {
    const std::string_view label = EATING_LABELS[page];
    widgets::set_colours(15, 0);
    console::console_puts("\n");
    console::console_printf("<< %.*s 증가품>>\n\n"_jo, length_of(label), label.data());
    const int first = data::ITEMS_PER_CATEGORY * page;
    for (int i = first; i < first + data::ITEMS_PER_CATEGORY; ++i) {
        if (held(i) <= 0 || !exists(i)) continue;
        const std::string_view name = data::item_name(data::definitions, i);
        console::console_printf("     %.*s[%d] -> %.*s증가: %ld\n\n"_jo, length_of(name),
                                name.data(), held(i), length_of(label), label.data(),
                                static_cast<long>(value_of(i)));
        draw_picture(i);
    }
}

void show_gear_page(int page) {
    const GearPage& g = GEAR[page];
    console::console_printf("\n<< %.*s >>\n\n"_jo, length_of(g.title), g.title.data());
    const int first = page_first(page);
    for (int i = first; i < first + data::ITEMS_PER_CATEGORY; ++i) {
        if (held(i) < 1 || !exists(i)) continue;
        const std::string_view name = data::item_name(data::definitions, i);
        const char* state = equipped(i) ? JO<"무장">.c_str() : JO<"비무장">.c_str();
        console::console_printf("     %.*s[%2d] -- %.*s증가: %ld --> %s\n\n"_jo, length_of(name),
                                name.data(), held(i), length_of(g.label), g.label.data(),
                                static_cast<long>(value_of(i)), state);
        draw_picture(i);
    }
}

} // namespace

// The item is used up only when the number it raises is below its limit. The value is added in
// full and clamped afterwards: stamina 95 with a limit of 100 and an item worth 20 goes to 115 and
// back to 100. Whether the item is held is for the caller to check, as the count is lowered
// without a test.
bool eat_item(int item) {
    data::PlayState& s = data::play_state;
    bool eaten = false;
    if (item < FOOD_FIRST) {
        eaten = s.stamina_limit.get() > s.stamina.get();
        if (eaten) common::add_to(s.stamina, value_of(item));
    } else {
        eaten = s.satiety.get() < data::SATIETY_FULL;
        if (eaten) common::add_to(s.satiety, value_of(item));
    }
    if (eaten) s.item_count[item] = held(item) - 1;
    clamp_hero_numbers();
    show_status_values();
    return eaten;
}

// Takes the value off the same number equip_item added it to. It stops at the first equipped item,
// which is enough because equip_item keeps at most one per page; a page with nothing on is left
// unchanged.
void unequip_page(int page) {
    const int first = page_first(page);
    for (int i = first; i < first + data::ITEMS_PER_CATEGORY; ++i) {
        if (!equipped(i)) continue;
        data::play_state.equipped[i] = 0;
        common::le32& number = data::play_state.*GEAR[page].number;
        number = common::sub32(number.get(), value_of(i));
        return;
    }
}

void equip_item(int page, int item) {
    // The old item must come off before the new flag is set, or the search could find the new item
    // and subtract a value not yet added. With strength 50 including an item worth 10, putting on
    // one worth 25 gives 40, then 65. Choosing the item already worn takes it off and puts it back
    // on, with no net change.
    unequip_page(page);
    data::play_state.equipped[item] = 1;
    common::add_to(data::play_state.*GEAR[page].number, value_of(item));
}

void eat() {
    int page = 0;
    std::string_view line;
    do {
        // Tested again on every turn, since the last eatable item may just have been used up.
        if (!any_held(0, EATABLE_END)) {
            console::console_puts("\n먹을것이 없습니다.\n"_jo);
            break;
        }
        show_eating_page(page);
        read_command();
        line = typed_line();
        // In a do-while loop, continue jumps to the test at the bottom, so an empty line still
        // ends the loop here.
        if (!data::name_present(line)) continue;
        if (line == JO<"앞">.view()) page = 0;
        if (line == JO<"뒤">.view()) page = 1;
        // Both pages are searched, whichever is shown, so food can be eaten while the first-aid
        // page is up.
        const int item = held_item_named(line, 0, EATABLE_END);
        if (item >= 0) eat_item(item);
    } while (!line.empty());
    console::console_puts("\n");
}

void equip() {
    int page = 0;
    std::string_view line;
    do {
        show_gear_page(page);
        read_command();
        line = typed_line();
        // The arrow keys at the prompt give "L" and "R".
        const char first_byte = line.empty() ? '\0' : line[0];
        if (line == JO<"앞">.view() || first_byte == 'L') {
            if (page > 0) --page;
        }
        if (line == JO<"뒤">.view() || first_byte == 'R') {
            if (page < GEAR_PAGES - 1) ++page;
        }
        if (line == JO<"해제">.view()) unequip_page(page);
        // Worked out after the page may have turned, so the name is looked up on the new page.
        // Unlike eating, only that page's ten items can match.
        const int first = page_first(page);
        const int item = held_item_named(line, first, first + data::ITEMS_PER_CATEGORY);
        if (item >= 0) equip_item(page, item);
        // Needed here because equip_item and unequip_page change the numbers without redrawing
        // them, whereas eat_item redraws by itself.
        show_status_values();
    } while (!line.empty());
    console::console_puts("\n");
}

void break_item() {
    std::string_view line;
    do {
        console::console_puts("\n");
        if (!any_held(0, data::ITEM_COUNT)) {
            console::console_puts("\n가진 아이템이 없습니다.\n\n"_jo);
            return;
        }
        list_inventory();
        read_command();
        line = typed_line();
        for (int i = 0; i < data::ITEM_COUNT; ++i) {
            // An equipped item is refused even when several are held: its value is still part of
            // the hero's number and comes off only through unequip_page.
            if (exists(i) && held(i) > 0 && !equipped(i) &&
                data::item_name(data::definitions, i) == line) {
                data::play_state.item_count[i] = held(i) - 1;
                // One line throws away one piece, even if another item has the same name.
                break;
            }
        }
    } while (!line.empty());
}

void list_inventory() {
    console::console_puts("\n");
    int listed = 0;
    for (int i = 0; i < data::ITEM_COUNT; ++i) {
        if (held(i) <= 0 || !exists(i)) continue;
        const std::string_view name = data::item_name(data::definitions, i);
        console::console_printf("%.*s[%d], ", length_of(name), name.data(), held(i));
        // Lines end after every second item, and the pause falls on each twentieth full line: at
        // 40 items listed, 40 / 2 = 20 gives the first one.
        if (++listed % 2 != 0) continue;
        console::console_puts("\n");
        if ((listed / 2) % INVENTORY_LINES_PER_PAUSE == 0) platform::delay_ms(INVENTORY_PAUSE_MS);
    }
    // An odd count leaves the last line open, so it is closed here.
    if (listed % 2 != 0) console::console_puts("\n");
}

} // namespace play
