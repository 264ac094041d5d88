// Shops and training centres, opened by the event of a use-trigger place.
// A place with at least one item for sale is a shop and never opens its
// training centre.
#pragma once

#include "data/counts.h"
#include "data/place_record.h"

namespace play {

// Opens the shop or the training centre of the hero's place, with its
// record in the place buffer.
void open_shop_or_centre();

// The items a place sells that exist, in slot order.
struct ItemList {
    int items[data::SHOP_ITEM_SLOTS];
    int count;
};
ItemList shop_list(const data::PlaceRecord& r);

// One sale each way; true when it took place. Buying needs the price and
// room below 100 held; selling pays half the price while money is below
// 99,999,999 and does not look at whether the item is equipped.
bool buy(int item);
bool sell(int item);

} // namespace play
