/*
 * Runs a visit to a shop or training centre at the hero's place, working from the record in the
 * place buffer. The existing items of that record are gathered first; if there are none, the place
 * is tried as a training centre. In a shop, one loop asks for buying or selling, and an inner loop
 * matches typed names against the list. Each trade changes the play state directly and refreshes
 * the status values.
 */
#include "play/shops.h"

#include <string_view>

#include "common/le.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "pictures/item_picture.h"
#include "play/command_line.h"
#include "play/events.h"
#include "play/johab_text.h"
#include "play/play_screen.h"
#include "play/training.h"
#include "play/typed_line.h"
#include "widgets/colours.h"

namespace play {

using common::literals::operator""_jo;

namespace {

constexpr int PICTURE_X = 16, PICTURE_Y = 320;

// The values take part in arithmetic: price_in divides by mode + 1, so an item priced 15 costs 15
// to buy and brings 7 when sold.
enum ListMode : int { BUYING = 0, SELLING = 1 };

// The price an item goes for in the mode: the whole price when buying,
// half of it (toward zero) when selling.
int32_t price_in(int item, int mode) {
    return data::definitions.item_price[item].get() / (mode + 1);
}

void show_item_list(const ItemList& list, int mode) {
    const data::DefinitionArea& d = data::definitions;
    const char* price_label = mode == BUYING ? JO<"가격">.c_str() : JO<"판매가">.c_str();
    widgets::set_colours(15, 0);
    console::console_puts("\n");
    for (int n = 0; n < list.count; ++n) {
        const int item = list.items[n];
        const std::string_view name = data::item_name(d, item);
        widgets::set_colours(15, 8);
        // The name is a view, so its length is passed as the precision instead of relying on a
        // terminator.
        console::console_printf("\n        이름: %-20.*s  증가치: %8ld\n"_jo,
                                static_cast<int>(name.size()), name.data(),
                                static_cast<long>(d.item_value[item].get()));
        console::console_printf("        소유: %3d개                 %6s: %8ld"_jo,
                                data::play_state.item_count[item].get(), price_label,
                                static_cast<long>(price_in(item, mode)));
        widgets::set_colours(15, 0);
        console::console_puts("\n");
        // Every item is drawn at the same spot: the last one stays in view.
        pictures::draw_item_picture(PICTURE_X, PICTURE_Y, d.item_picture[item].get(), 1);
    }
}

// Shows the list, reads a name and trades the first listed item of that
// name that can be traded, until an empty line.
void trading_loop(const ItemList& list, int mode) {
    std::string_view line;
    do {
        // Printed again on every pass, so the held counts include the trade just made.
        show_item_list(list, mode);
        read_command();
        line = typed_line();
        for (int n = 0; n < list.count; ++n) {
            const int item = list.items[n];
            if (data::item_name(data::definitions, item) != line) continue;
            // A refused trade prints nothing and the search goes on. If two listed items share a
            // name and the first is already held up to the limit, the second is tried.
            if (mode == BUYING ? buy(item) : sell(item)) break;
        }
    } while (!line.empty());
}

void run_shop(const ItemList& list) {
    widgets::set_colours(15, 0);
    for (;;) {
        console::console_puts("\n");
        console::console_puts("무었을 하시겠습니까?(산다,판다)\n"_jo);
        console::console_puts("나가시려면 아무키나 누르십시요\n"_jo);
        read_command();
        const std::string_view line = typed_line();
        // Only a line without a usable name leaves the shop; an unknown word matches neither
        // comparison and the question is asked again.
        if (!data::name_present(line)) break;
        if (line == JO<"산다">.view()) trading_loop(list, BUYING);
        if (line == JO<"판다">.view()) trading_loop(list, SELLING);
    }
}

// The early returns of open_shop_or_centre come before any colours are set, so a visit that never
// opens skips this restore as well.
void close_visit(const char* closing) {
    console::console_puts("\n");
    console::console_puts(closing);
    console::console_puts("\n");
    widgets::restore_colours();
}

} // namespace

ItemList shop_list(const data::PlaceRecord& r) {
    ItemList list{};
    for (int8_t stored : r.shop_items) {
        // Slots without a valid, existing item are skipped and the rest close up: item, nothing,
        // item gives a count of 2.
        const auto item = data::item_index(stored);
        if (item && data::item_exists(data::definitions, *item)) list.items[list.count++] = *item;
    }
    return list;
}

bool buy(int item) {
    data::PlayState& s = data::play_state;
    common::le16& held = s.item_count[item];
    const int32_t price = price_in(item, BUYING);
    // Both tests come before any change, so a refusal leaves money and count as they were. Having
    // exactly the price is enough: 30 in money pays for a price of 30 and leaves 0.
    if (s.money.get() < price || held.get() >= data::ITEMS_HELD_LIMIT) return false;
    held = held.get() + 1;
    s.money = common::sub32(s.money.get(), price);
    show_status_values();
    return true;
}

bool sell(int item) {
    data::PlayState& s = data::play_state;
    common::le16& held = s.item_count[item];
    // Money is tested before the proceeds are added, so one sale can carry it past the limit, as
    // 99,999,990 plus 50 does. That is why the clamp comes after the addition and before the
    // values are shown.
    if (s.money.get() >= data::NUMBER_LIMIT || held.get() <= 0) return false;
    held = held.get() - 1;
    common::add_to(s.money, price_in(item, SELLING));
    clamp_hero_numbers();
    show_status_values();
    return true;
}

void open_shop_or_centre() {
    const int place = data::play_state.place.getu();
    const uint8_t* trigger = data::at(data::definitions.place_trigger, place);
    // A place number with no trigger entry gives null and opens nothing, like a trigger other than
    // 1.
    if (!trigger || *trigger != 1) return;
    const data::PlaceRecord& r = data::place_buffer;

    const ItemList items = shop_list(r);
    if (items.count > 0) {
        run_shop(items);
        close_visit("감사합니다. 또 이용해 주십시요."_jo);
        return;
    }
    const auto centre = data::training_centre_index(r);
    if (!centre) return;
    const SubjectList subjects = training_list(*centre);
    // The greeting waits until a centre with at least one subject is found; otherwise the visit
    // ends without printing anything.
    if (subjects.count == 0) return;
    widgets::set_colours(15, 0);
    console::console_puts("\n");
    console::console_puts("어서오십시요.  수련소입니다.\n"_jo);
    run_training(*centre, subjects);
    close_visit("감사합니다.  또 이용해 주십시요\n"_jo);
}

} // namespace play
