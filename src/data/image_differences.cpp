/*
 * Compares two data images byte by byte and sorts what it finds into counts of places, items,
 * enemy kinds and pictures, plus one flag for the remainder. Block 0 of each is first copied out
 * into a definition area for the per-entry tests, while place records and pictures are compared
 * straight in the images. The flag comes last, because it is found by overwriting the counted
 * fields in one copy with the other's and looking for what still differs.
 */
#include "data/image_differences.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "data/definition_area.h"
#include "data/place_record.h"

namespace data {

namespace {

// Copies the raw bytes of block 0 into a separate definition area, which can then be changed
// without touching the image.
std::unique_ptr<DefinitionArea> definitions_of(const DataImage& image) {
    auto d = std::make_unique<DefinitionArea>();
    std::memcpy(d.get(), image.blocks[DEFINITION_BLOCK], sizeof *d);
    return d;
}

// Arrays bind by reference here, so sizeof covers the whole array and a row such as enemy_talk[k]
// is compared with all its lines.
template <class T> bool differs(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) != 0;
}

// A place's record without its trailer, which only repeats the start of the
// definitions.
bool record_differs(const DataImage& a, const DataImage& b, int n) {
    const auto at = place_location(n);
    // Place 250 sits in block 1 + 250 / 100 = 3, after 50 records of 320 bytes, at offset 16000.
    // With the trailer compared too, one change at the start of the definitions could show up in
    // every place stored after it.
    return at && std::memcmp(&a.blocks[at->block][at->offset], &b.blocks[at->block][at->offset],
                             offsetof(PlaceRecord, trailer)) != 0;
}

bool place_differs(const DefinitionArea& a, const DefinitionArea& b, int n) {
    return differs(a.place_names[n], b.place_names[n]) || a.map_cells[n] != b.map_cells[n] ||
           differs(a.place_need_money[n], b.place_need_money[n]) ||
           differs(a.place_need_items[n], b.place_need_items[n]) ||
           a.place_trigger[n] != b.place_trigger[n] ||
           a.place_need_switch[n] != b.place_need_switch[n];
}

// Only the picture's number is tested: redrawn pixels count under pictures, not here.
bool item_differs(const DefinitionArea& a, const DefinitionArea& b, int i) {
    return differs(a.item_picture[i], b.item_picture[i]) ||
           differs(a.item_names[i], b.item_names[i]) || differs(a.item_price[i], b.item_price[i]) ||
           differs(a.item_value[i], b.item_value[i]);
}

bool enemy_differs(const DefinitionArea& a, const DefinitionArea& b, int k) {
    return differs(a.enemy_names[k], b.enemy_names[k]) ||
           differs(a.enemy_strength[k], b.enemy_strength[k]) ||
           differs(a.enemy_agility[k], b.enemy_agility[k]) ||
           differs(a.enemy_defence[k], b.enemy_defence[k]) ||
           differs(a.enemy_stamina[k], b.enemy_stamina[k]) ||
           differs(a.enemy_count[k], b.enemy_count[k]) || a.enemy_moves[k] != b.enemy_moves[k] ||
           differs(a.enemy_talk[k], b.enemy_talk[k]) ||
           a.enemy_switch_on_defeat[k] != b.enemy_switch_on_defeat[k] ||
           differs(a.enemy_money[k], b.enemy_money[k]) ||
           a.enemy_respawns[k] != b.enemy_respawns[k] ||
           a.enemy_picks_fights[k] != b.enemy_picks_fights[k] ||
           a.enemy_switch_on_talk[k] != b.enemy_switch_on_talk[k] ||
           a.enemy_drop_item[k] != b.enemy_drop_item[k];
}

// The fields counted above taken from b, so that what still differs is the rest.
void take_counted_fields(DefinitionArea& to, const DefinitionArea& b) {
    // This list has to match the three tests above. A field tested there but not copied here would
    // set the flag as well as its count; one copied here but not tested there would change
    // unnoticed.
    std::memcpy(to.place_names, b.place_names, sizeof to.place_names);
    std::memcpy(to.map_cells, b.map_cells, sizeof to.map_cells);
    std::memcpy(to.place_need_money, b.place_need_money, sizeof to.place_need_money);
    std::memcpy(to.place_need_items, b.place_need_items, sizeof to.place_need_items);
    std::memcpy(to.place_trigger, b.place_trigger, sizeof to.place_trigger);
    std::memcpy(to.place_need_switch, b.place_need_switch, sizeof to.place_need_switch);
    std::memcpy(to.item_picture, b.item_picture, sizeof to.item_picture);
    std::memcpy(to.item_names, b.item_names, sizeof to.item_names);
    std::memcpy(to.item_price, b.item_price, sizeof to.item_price);
    std::memcpy(to.item_value, b.item_value, sizeof to.item_value);
    std::memcpy(to.enemy_names, b.enemy_names, sizeof to.enemy_names);
    std::memcpy(to.enemy_strength, b.enemy_strength, sizeof to.enemy_strength);
    std::memcpy(to.enemy_agility, b.enemy_agility, sizeof to.enemy_agility);
    std::memcpy(to.enemy_defence, b.enemy_defence, sizeof to.enemy_defence);
    std::memcpy(to.enemy_stamina, b.enemy_stamina, sizeof to.enemy_stamina);
    std::memcpy(to.enemy_count, b.enemy_count, sizeof to.enemy_count);
    std::memcpy(to.enemy_moves, b.enemy_moves, sizeof to.enemy_moves);
    std::memcpy(to.enemy_talk, b.enemy_talk, sizeof to.enemy_talk);
    std::memcpy(to.enemy_switch_on_defeat, b.enemy_switch_on_defeat,
                sizeof to.enemy_switch_on_defeat);
    std::memcpy(to.enemy_money, b.enemy_money, sizeof to.enemy_money);
    std::memcpy(to.enemy_respawns, b.enemy_respawns, sizeof to.enemy_respawns);
    std::memcpy(to.enemy_picks_fights, b.enemy_picks_fights, sizeof to.enemy_picks_fights);
    std::memcpy(to.enemy_switch_on_talk, b.enemy_switch_on_talk, sizeof to.enemy_switch_on_talk);
    std::memcpy(to.enemy_drop_item, b.enemy_drop_item, sizeof to.enemy_drop_item);
}

// Anything outside the counted fields: the rest of block 0 (its reserved
// tail included) and the picture block's reserved tail.
bool rest_differs(const DataImage& a, const DataImage& b, DefinitionArea& da,
                  const DefinitionArea& db) {
    take_counted_fields(da, db);
    if (differs(da, db)) return true;
    // 60 pictures of 450 bytes take 27000 bytes, leaving 5000 to compare. The place blocks need no
    // such check, as 100 records of 320 bytes fill their 32000 exactly.
    const size_t tail = sizeof(DefinitionArea), pictures = PICTURE_COUNT * PICTURE_BYTES;
    return std::memcmp(a.blocks[DEFINITION_BLOCK] + tail, b.blocks[DEFINITION_BLOCK] + tail,
                       BLOCK_SIZE - tail) != 0 ||
           std::memcmp(a.blocks[PICTURE_BLOCK] + pictures, b.blocks[PICTURE_BLOCK] + pictures,
                       BLOCK_SIZE - pictures) != 0;
}

} // namespace

ImageDifferences count_differences(const DataImage& a, const DataImage& b) {
    const auto pa = definitions_of(a), pb = definitions_of(b);
    const DefinitionArea &da = *pa, &db = *pb;
    ImageDifferences d;
    // Each test adds 0 or 1, so a place with both its name and its record changed counts once.
    for (int n = 0; n < PLACE_COUNT; ++n)
        d.places += place_differs(da, db, n) || record_differs(a, b, n);
    for (int i = 0; i < ITEM_COUNT; ++i) d.items += item_differs(da, db, i);
    for (int k = 0; k < ENEMY_KIND_COUNT; ++k) d.enemies += enemy_differs(da, db, k);
    for (int p = 0; p < PICTURE_COUNT; ++p)
        d.pictures += std::memcmp(a.blocks[PICTURE_BLOCK] + p * PICTURE_BYTES,
                                  b.blocks[PICTURE_BLOCK] + p * PICTURE_BYTES, PICTURE_BYTES) != 0;
    // Must stay after the loops: da refers to *pa, which this call fills with b's values, so a
    // later count would miss what differs in the definitions.
    d.other = rest_differs(a, b, *pa, db);
    return d;
}

} // namespace data
