/*
 * Offers the stored item names as a pick list and turns the answer into the contents of an item
 * slot.
 */
#include "editor/item_list.h"

#include "data/counts.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "editor/field_text.h"
#include "widgets/scrolling_list.h"
#include "widgets/shapes.h"

namespace editor {

int8_t pick_item(int col, int row) {
    // The names as terminated strings: a name read from a file may fill its field.
    PrintableText<21> names[data::ITEM_COUNT];
    // These pointers lead into `names`, so both arrays have to live until the list returns.
    const char* items[data::ITEM_COUNT];
    for (int i = 0; i < data::ITEM_COUNT; ++i) {
        names[i] = printable(data::definitions.item_names[i]);
        items[i] = names[i].text;
    }
    return widgets::scrolling_list(col, row, widgets::BLACK, widgets::LIGHT_CYAN, widgets::YELLOW,
                                   widgets::RED, 10, data::ITEM_COUNT, items);
}

void choose_item(int col, int row, int8_t& slot) {
    const int8_t chosen = pick_item(col, row);
    if (chosen == widgets::LIST_DELETE)
        slot = -1;
    else if (data::item_index(chosen))
        slot = chosen;
}

} // namespace editor
