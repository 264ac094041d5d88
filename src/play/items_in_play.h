// What the hero does with the items held: eating first aid and food,
// equipping one item per category of gear, breaking items, and the
// inventory list. Each screen is a loop in the message window that shows a
// list and reads a word until the player enters an empty line.
#pragma once

namespace play {

// Command 9: first aid raises stamina, food satiety; pages with "앞", "뒤".
void eat();
// Command 10: four pages of gear (weapons, armour, clothing, agility gear),
// turned with "앞"/"뒤" or the arrow keys; "해제" takes the page's item off.
void equip();
// Command 11: one held item that is not equipped is thrown away per name.
void break_item();

// Every item held, two to a line.
void list_inventory();

// The rules of one item: eating it when that does the hero good (true when
// it was eaten), putting it on in place of the page's equipped item, and
// taking the page's equipped item off.
bool eat_item(int item);
void equip_item(int page, int item);
void unequip_page(int page);

} // namespace play
