#include "play/exits.h"

#include "data/data_file.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "gfx/drawing_surface.h"
#include "platform/host/surface.h"
#include "play/conditions.h"
#include "play/reset_state.h"

#include <cstring>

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

// The compass's square, which its drawing covers: the arrows lie inside.
constexpr int COMPASS_LEFT = 15, COMPASS_TOP = 420, COMPASS_RIGHT = 63, COMPASS_BOTTOM = 468;
constexpr int COMPASS_SIDE = COMPASS_RIGHT - COMPASS_LEFT + 1;
static_assert(COMPASS_BOTTOM - COMPASS_TOP + 1 == COMPASS_SIDE);

// The compass's last drawing: the exits, the graphics settings before and
// after it, and the pixels it left. The same exits drawn with the same
// settings onto those pixels would leave every one as it is (the play loop
// draws the compass twice on every arrival).
struct CompassDrawn {
    bool valid = false;
    int16_t exits[DIRECTION_COUNT] = {};
    gfx::DrawingSettings before{}, after{};
    uint8_t pixels[COMPASS_SIDE][COMPASS_SIDE] = {};
};

CompassDrawn g_compass;

// The first of the square's screen rows, SCREEN_WIDTH apart; the viewport
// must stand at the screen's corner.
uint8_t* compass_rows() {
    return platform::screen_area(COMPASS_LEFT, COMPASS_TOP, COMPASS_RIGHT + 1, COMPASS_BOTTOM + 1);
}

bool compass_as_drawn(const gfx::DrawingSettings& before) {
    const CompassDrawn& c = g_compass;
    if (!c.valid || std::memcmp(c.exits, exits, sizeof c.exits) != 0 ||
        !gfx::same_drawing_settings(c.before, before))
        return false;
    const uint8_t* row = compass_rows();
    for (int r = 0; r < COMPASS_SIDE; ++r, row += platform::SCREEN_WIDTH)
        if (std::memcmp(c.pixels[r], row, COMPASS_SIDE) != 0) return false;
    return true;
}

void remember_compass(const gfx::DrawingSettings& before) {
    CompassDrawn& c = g_compass;
    c.valid = gfx::viewport_left() == 0 && gfx::viewport_top() == 0;
    if (!c.valid) return;
    std::memcpy(c.exits, exits, sizeof c.exits);
    c.before = before;
    c.after = gfx::drawing_settings();
    const uint8_t* row = compass_rows();
    for (int r = 0; r < COMPASS_SIDE; ++r, row += platform::SCREEN_WIDTH)
        std::memcpy(c.pixels[r], row, COMPASS_SIDE);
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
    const gfx::DrawingSettings before = gfx::drawing_settings();
    if (compass_as_drawn(before)) {
        gfx::restore_drawing_settings(g_compass.after);
        platform::mark_screen_changed(); // as the drawing would
        return;
    }
    gfx::setfillstyle(gfx::SOLID_FILL, 1);
    gfx::bar(COMPASS_LEFT, COMPASS_TOP, COMPASS_RIGHT, COMPASS_BOTTOM);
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
    remember_compass(before);
}

void compute_exits() {
    const auto found = exits_of_hero_cell();
    for (int d = 0; d < DIRECTION_COUNT; ++d) exits[d] = found[d];
    draw_compass();
}

namespace detail {
void reset_compass() {
    g_compass = CompassDrawn{};
}
} // namespace detail

} // namespace play
