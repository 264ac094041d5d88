// The map poster: each mark is drawn in its cell, in its colour.
#include "tool/map_poster.h"
#include "tool_fixture.h"

using namespace tool_test;

namespace {

// The poster's geometry at print size (cells of 84 pixels, enlarged twice).
constexpr int SCALE = 2, CELL = 84 * SCALE;
constexpr int LEFT = (28 + 24) * SCALE, TOP = (28 + 84 + 24) * SCALE;

int count_in_cell(const tool::ColourImage& poster, int column, int row, uint8_t colour) {
    int n = 0;
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x)
            n += poster.pixels[static_cast<size_t>((TOP + (row - 1) * CELL + y) * poster.width +
                                                   LEFT + (column - 1) * CELL + x)] == colour;
    return n;
}

TEST(MapPoster, MarksStandInTheirCells) {
    auto image = std::make_unique<Image>();
    tool::Warnings w;
    tool::import_game(tool::parse_json(R"({
      "hero": {"start": [1, 1]},
      "map": ["....................", "...................."],
      "places": [{"column": 2, "row": 1, "shop_items": [0], "trigger": 1},
                 {"column": 3, "row": 1, "talk": ["!"], "clears_game": 1},
                 {"column": 4, "row": 1, "talk": ["!"], "teleport": [10, 2]},
                 {"column": 5, "row": 1, "training_centre": 2, "blocks_passage": 1}],
      "enemies": [{"kind": 0, "name": "곰", "count": 1}],
      "enemy_placements": [{"index": 0, "kind": 0, "column": 6, "row": 1}]})"),
                      *image, w);
    const tool::ColourImage poster = tool::draw_map_poster(*image);
    const struct {
        int column, row;
        uint8_t colour;
    } marks[] = {
        {1, 1, 1},   // the hero's start: blue
        {2, 1, 11},  // an event on use: light cyan
        {2, 1, 10},  // a shop: light green
        {3, 1, 14},  // an event on arrival: yellow
        {3, 1, 4},   // clear: red
        {4, 1, 13},  // a teleport's badge and line: light magenta
        {10, 2, 13}, // the line ends at its target
        {5, 1, 6},   // a training centre: brown
        {6, 1, 12},  // an enemy: light red
    };
    for (const auto& m : marks)
        EXPECT_GT(count_in_cell(poster, m.column, m.row, m.colour), 20)
            << "column " << m.column << " row " << m.row << " colour " << int(m.colour);
    // A plain path cell is white with its grid line; a wall is grey.
    EXPECT_EQ(count_in_cell(poster, 15, 1, 15) + count_in_cell(poster, 15, 1, 8), CELL * CELL);
    EXPECT_GT(count_in_cell(poster, 15, 3, 7), CELL * CELL / 2);
}

} // namespace
