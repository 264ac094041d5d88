#include "play/exits.h"

#include "data/data_file.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "gfx/drawing_surface.h"
#include "play/conditions.h"

namespace play {

namespace {

static_assert(2 * EXIT_OPEN + 8 == 10 && 2 * EXIT_BLOCKED + 8 == 12,
              "the compass colours follow from the exit values");

constexpr int ARROW_POINTS = 5;
constexpr int ARROWS[DIRECTION_COUNT][ARROW_POINTS * 2] = {
    {63, 444, 54, 453, 51, 453, 51, 435, 54, 435}, // east
    {15, 444, 24, 435, 27, 435, 27, 453, 24, 453}, // west
    {39, 468, 30, 459, 30, 456, 48, 456, 48, 459}, // south
    {39, 420, 48, 429, 48, 432, 30, 432, 30, 429}, // north
};

// The neighbour's event keeps the hero out while its conditions are unmet,
// whatever its trigger, until it has run once and is gone.
int16_t passage_into(int place) {
    data::load_place(place);
    if (data::place_buffer.blocks_passage != 1 || event_gone(place)) return EXIT_OPEN;
    return place_conditions_met(place) ? EXIT_OPEN : EXIT_BLOCKED;
}

} // namespace

std::array<int16_t, DIRECTION_COUNT> exits_of_hero_cell() {
    std::array<int16_t, DIRECTION_COUNT> result{};
    const data::PlayState& s = data::play_state;
    const int column = s.column.get();
    const int row = s.row.get();
    if (!data::cell_on_map(column, row)) return result;
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        const auto next = data::place_at(column + STEP_COLUMN[d], row + STEP_ROW[d]);
        if (next && data::definitions.map_cells[*next] == 1) result[d] = EXIT_OPEN;
    }
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        if (result[d] != EXIT_OPEN) continue;
        result[d] = passage_into(*data::place_at(column + STEP_COLUMN[d], row + STEP_ROW[d]));
    }
    return result;
}

void draw_compass() {
    gfx::setfillstyle(gfx::SOLID_FILL, 1);
    gfx::bar(15, 420, 63, 468);
    for (int d = 0; d < DIRECTION_COUNT; ++d) {
        if (exits[d] <= 0) continue;
        // Kept on purpose: the colour is worked out from the exit's value, so
        // the exit constants keep theirs (open 10 light green, blocked 12
        // light red).
        const int colour = 2 * exits[d] + 8;
        gfx::setcolor(colour);
        gfx::setfillstyle(gfx::SOLID_FILL, colour);
        gfx::fillpoly(ARROW_POINTS, ARROWS[d]);
    }
}

void compute_exits() {
    const auto found = exits_of_hero_cell();
    for (int d = 0; d < DIRECTION_COUNT; ++d) exits[d] = found[d];
    draw_compass();
}

} // namespace play
