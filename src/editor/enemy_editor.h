// The enemy editor's renumbering of the placement records, run whenever
// the editor is left.
#pragma once

namespace editor {

// Clears the kind byte of all 400 placement records, then gives the kinds
// their records in kind order, enemy_count records each, printing one line
// per record into the current window. Counts that are negative take no
// records; once all 400 are taken the rest go without. Columns and rows are
// left as they are.
void renumber_placements();

// The largest count kind k may have so that all counts together stay within
// the 400 records (0 when the other kinds already take them all).
int largest_allowed_count(int kind);

} // namespace editor
