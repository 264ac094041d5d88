#include "data/reset_state.h"

#include <cstring>

#include "data/globals.h"
#include "data/name_tables.h"

namespace data {

// The records are plain bytes; memset spares a large temporary.
void reset_state() {
    std::memset(&data_image, 0, sizeof data_image);
    std::memset(&definitions, 0, sizeof definitions);
    std::memset(&place_buffer, 0, sizeof place_buffer);
    std::memset(&play_state, 0, sizeof play_state);
    std::memset(&item_name_table, 0, sizeof item_name_table);
    std::memset(&enemy_name_table, 0, sizeof enemy_name_table);
}

} // namespace data
