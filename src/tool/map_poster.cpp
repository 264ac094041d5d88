/*
 * Draws the map of a data image on one canvas of EGA colour numbers and returns it enlarged for
 * print. draw_map_poster copies the definition block and one record per place out of the image,
 * pairs them as Place, and runs drawing steps that paint over one another: title, ground, teleport
 * lines, cells, legend. The teleport lines and the badges both ask Place what a cell does, so they
 * agree. A cell's number is its column plus N times its row, from 0, while the hero's start and
 * the enemies are stored counting from 1.
 */
#include "tool/map_poster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/johab.h"
#include "data/definition_area.h"
#include "data/lookups.h"
#include "data/place_record.h"
#include "tool/poster_canvas.h"

namespace tool {

namespace {

using data::DefinitionArea;
using data::PlaceRecord;

// Colour numbers of the EGA palette.
enum : uint8_t {
    BLACK = 0,
    BLUE = 1,
    GREEN = 2,
    CYAN = 3,
    RED = 4,
    MAGENTA = 5,
    BROWN = 6,
    LIGHT_GREY = 7,
    DARK_GREY = 8,
    LIGHT_BLUE = 9,
    LIGHT_GREEN = 10,
    LIGHT_CYAN = 11,
    LIGHT_RED = 12,
    LIGHT_MAGENTA = 13,
    YELLOW = 14,
    WHITE = 15,
};

// Splits cell numbers back into coordinates as well: n % N is the column and n / N the row, so
// cell 45 on a map 20 wide is column 5, row 2, printed as 6 and 3.
constexpr int N = data::MAP_SIZE;
// A multiple of 12, the step of the wall hatching, so that the diagonals of neighbouring wall
// cells meet at their common edge.
constexpr int CELL = 84;   // pixels a cell, before the enlargement for print
constexpr int MARGIN = 28; // around everything
constexpr int RULER = 24;  // the column and row numbers
constexpr int TITLE_HEIGHT = 84;
constexpr int LEGEND_ROW = 26;
constexpr int PRINT_SCALE = 2;

// For the UTF-8 literals of this source only, since Canvas::text reads Johab. Texts taken from the
// game data go to the canvas as they are and must not pass through here.
std::string jo(const char* utf8) {
    return common::utf8_to_johab(utf8);
}

struct Badge {
    const char* glyph; // one Hangul syllable, UTF-8
    uint8_t background, foreground;
    const char* meaning;
};

// The order is that of the rows of BADGE, which is indexed by kind, and BADGES at the end is their
// number. A new kind needs its row at the same place; without one its texts would be null
// pointers.
enum BadgeKind { ARRIVAL, USE, CONDITIONS, BLOCKS, SHOP, TRAINING, TELEPORT, CLEAR, START, BADGES };

const Badge BADGE[BADGES] = {
    {"도", YELLOW, BLACK, "도착하면 실행되는 이벤트"},
    {"용", LIGHT_CYAN, BLACK, "'이용'하면 실행되는 이벤트"},
    {"조", LIGHT_BLUE, WHITE, "조건: 돈, 아이템, 스위치"},
    {"막", DARK_GREY, WHITE, "조건이 안 맞으면 못 지나감"},
    {"상", LIGHT_GREEN, BLACK, "상점"},
    {"수", BROWN, WHITE, "수련소 A / B"},
    {"이", LIGHT_MAGENTA, BLACK, "순간이동 (-> 열,행)"},
    {"끝", RED, YELLOW, "클리어: 게임이 끝남"},
    {"주", BLUE, WHITE, "주인공이 시작하는 곳"},
};

constexpr int BADGE_SIZE = 20;

// A badge at (x, y); its width.
int draw_badge(Canvas& canvas, int x, int y, BadgeKind kind, const std::string& extra = "") {
    const Badge& b = BADGE[kind];
    // The glyph fills x + 2 to x + 17 and the extra text follows at x + 18, so the box grows by
    // just that text's width: 20 pixels without it, 28 with "A".
    const int w = BADGE_SIZE + text_width(extra);
    canvas.fill(x, y, w, BADGE_SIZE, b.background);
    canvas.frame(x, y, w, BADGE_SIZE, BLACK);
    canvas.text(x + 2, y + 2, jo(b.glyph), b.foreground);
    if (!extra.empty()) canvas.text(x + 18, y + 2, extra, b.foreground);
    return w;
}

// Up to two lines of at most `width` bytes, whole characters, preferring a
// break at a space.
std::vector<std::string> wrap(std::string_view text, size_t width) {
    // With a width of 10, "abcde fghijk" has the prefix "abcde fghi"; its space moves the break
    // back, giving "abcde" and "fghijk". What does not fit on the second line is dropped.
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < 2) {
        size_t n = data::johab_prefix_length(text, width);
        if (n < text.size()) {
            const size_t space = text.substr(0, n).rfind(' ');
            // Only the first line gives way to a space. The second is the last one, so it is
            // filled as far as it goes instead of losing another word. A space at position 0 is no
            // break, as it would leave an empty line.
            if (space != std::string_view::npos && space > 0 && lines.empty()) n = space + 1;
        }
        std::string line(text.substr(0, n));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        text.remove_prefix(n);
    }
    return lines;
}

// Holds a reference to the definition area, which must outlive each Place, but its own copy of the
// record.
struct Place {
    const DefinitionArea& d;
    PlaceRecord record;
    int n;

    // Decides whether a cell gets event badges at all. The gains are compared with 0, so a loss
    // counts as much as a gain, and of the talk lines only the first is looked at.
    bool has_actions() const {
        const auto& r = record;
        bool any = r.talk_lines[0].present() || r.gain_money != 0 || r.gain_strength != 0 ||
                   r.gain_agility != 0 || r.gain_defence != 0 || r.gain_stamina_limit != 0 ||
                   r.gain_satiety != 0 || r.gain_stamina != 0 || r.event_once == 1 ||
                   r.clears_game == 1 || r.training_centre != 0 || teleport();
        for (int s = 0; s < data::SWITCH_SLOTS; ++s)
            any = any || r.switches_on[s] != 0 || r.switches_off[s] != 0;
        for (int s = 0; s < data::OBTAINED_ITEM_SLOTS; ++s)
            any = any || data::item_index(r.items_obtained[s]);
        return any || shop();
    }
    // The conditions lie in the definition area, indexed by place number, and not in the place's
    // record. An item slot counts only when item_index finds an item for it.
    bool has_conditions() const {
        bool any = d.place_need_money[n] > 0 || d.place_need_switch[n] != 0;
        for (int s = 0; s < data::NEEDED_ITEM_SLOTS; ++s)
            any = any || data::item_index(d.place_need_items[n][s]);
        return any;
    }
    bool shop() const {
        for (int s = 0; s < data::SHOP_ITEM_SLOTS; ++s)
            if (data::item_index(record.shop_items[s])) return true;
        return false;
    }
    // The target cell, 0-based, as play mode moves the hero.
    std::optional<data::Cell> teleport() const {
        // The bytes are read as signed and hold the coordinate plus 100: 105 and 112 mean column
        // 5, row 12, returned as the cell {4, 11}. A 0 byte gives -100, and bytes from 128 up turn
        // negative, so both fall out of the range test below and mean no teleport.
        const int c = static_cast<int8_t>(record.teleport_column) - 100;
        const int r = static_cast<int8_t>(record.teleport_row) - 100;
        if (c < 1 || c > N || r < 1 || r > N) return std::nullopt;
        return data::Cell{c - 1, r - 1};
    }
};

int cell_x(int column) {
    return MARGIN + RULER + column * CELL;
}
int cell_y(int row) {
    return MARGIN + TITLE_HEIGHT + RULER + row * CELL;
}

void draw_ground(Canvas& canvas, const DefinitionArea& d) {
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            const int x = cell_x(c), y = cell_y(r);
            if (d.map_cells[c + N * r] == 1) {
                canvas.fill(x, y, CELL, CELL, WHITE);
            } else {
                canvas.fill(x, y, CELL, CELL, LIGHT_GREY);
                // Each k is one diagonal of pixels whose offsets add up to k. The sums in a cell
                // reach 2 * CELL - 2, hence the double range; the test on k - i cuts off what lies
                // outside the cell.
                for (int k = 0; k < 2 * CELL; k += 12) // hatching, light enough to print
                    for (int i = 0; i < CELL; ++i)
                        if (k - i >= 0 && k - i < CELL) canvas.put(x + i, y + k - i, DARK_GREY);
            }
        }
    // The grid comes after all the cells because each line lies on the first pixels of the next
    // cell, whose fill would cover it. N cells need N + 1 lines, and the extra pixel of length
    // closes the lower right corner.
    for (int k = 0; k <= N; ++k) {
        canvas.fill(cell_x(k), cell_y(0), 1, N * CELL + 1, DARK_GREY);
        canvas.fill(cell_x(0), cell_y(k), N * CELL + 1, 1, DARK_GREY);
    }
    // One pixel outside the grid on every side, which is why the size is 3 more than the cells:
    // the last grid line and two frame pixels.
    canvas.frame(cell_x(0) - 1, cell_y(0) - 1, N * CELL + 3, N * CELL + 3, BLACK);
    for (int k = 0; k < N; ++k) {
        const std::string number = std::to_string(k + 1);
        canvas.text(cell_x(k) + (CELL - text_width(number)) / 2, cell_y(0) - RULER + 2, number,
                    BLACK);
        canvas.text(cell_x(0) - RULER + (RULER - text_width(number)) / 2 - 2,
                    cell_y(k) + (CELL - 16) / 2, number, BLACK);
    }
}

// A dashed line from the edge of a teleport's cell to the edge of its
// target, with a square where it arrives; the cells' own marks stay clear.
void draw_teleport_lines(Canvas& canvas, const std::vector<Place>& places) {
    for (const Place& p : places) {
        const auto to = p.teleport();
        if (!to || !p.has_actions()) continue;
        const double x0 = cell_x(p.n % N) + CELL / 2.0, y0 = cell_y(p.n / N) + CELL / 2.0;
        const double dx = cell_x(to->column) + CELL / 2.0 - x0;
        const double dy = cell_y(to->row) + CELL / 2.0 - y0;
        // The part of the way from centre to centre that lies inside one cell.
        const double longer = std::max(std::abs(dx), std::abs(dy));
        // Measured along the longer axis, so diagonal neighbours (84 pixels) are skipped too, and
        // targets two cells away (168) are drawn. It also stops a teleport to its own cell, where
        // the division below would be by 0.
        if (longer < CELL * 1.5) continue; // a neighbour: the "->" text says enough
        // For a target three columns to the right, dx is 252 and t is 1/6: the line starts 42
        // pixels from the centre, on the cell's edge, and ends 42 pixels before the target's
        // centre.
        const double t = CELL / 2.0 / longer;
        const int ax = static_cast<int>(x0 + dx * t), ay = static_cast<int>(y0 + dy * t);
        const int bx = static_cast<int>(x0 + dx * (1 - t)),
                  by = static_cast<int>(y0 + dy * (1 - t));
        canvas.line(ax, ay, bx, by, LIGHT_MAGENTA, 3, 6);
        canvas.fill(bx - 4, by - 4, 9, 9, LIGHT_MAGENTA);
        canvas.frame(bx - 4, by - 4, 9, 9, MAGENTA);
    }
}

// How many enemies of each kind stand on each cell at the start.
std::map<int, std::map<int, int>> enemies_by_cell(const DefinitionArea& d) {
    // Keyed by cell number, then by kind. The inner map is sorted, so the entry draw_cell shows is
    // the lowest kind on the cell.
    std::map<int, std::map<int, int>> out;
    for (const auto& e : d.enemy_placements) {
        const auto kind = data::enemy_kind_index(e.kind - 1);
        // Kind, column and row are stored from 1; a placement with any of them out of range is
        // left out, so the keys stay within the map.
        if (!kind || e.column < 1 || e.column > N || e.row < 1 || e.row > N) continue;
        ++out[(e.column - 1) + N * (e.row - 1)][*kind];
    }
    return out;
}

// The heights are shared out by hand: name lines at 4 and 21, badges from 42 to 61, the bottom
// line at 65, each 16 pixels of text. A taller part would run into the next one. enemies is null
// for a cell without any.
void draw_cell(Canvas& canvas, const Place& p, const std::map<int, int>* enemies) {
    const auto& d = p.d;
    const int x = cell_x(p.n % N), y = cell_y(p.n / N);
    int ty = y + 4;
    // Ten bytes of Johab take 80 pixels, the most that fits into the 84 of a cell.
    for (const std::string& line : wrap(d.place_names[p.n].view(), 10)) {
        canvas.text(x + (CELL - text_width(line)) / 2, ty, line, BLACK);
        ty += 17;
    }
    // Badges, in a row above the bottom line.
    int bx = x + 3;
    const int by = y + 42;
    const auto badge = [&](BadgeKind kind, const std::string& extra = "") {
        bx += draw_badge(canvas, bx, by, kind, extra) + 1;
    };
    // The start badge stands outside the test for actions, as the hero may start on a cell without
    // an event.
    if (d.hero_start_cell[0] - 1 == p.n % N && d.hero_start_cell[1] - 1 == p.n / N) badge(START);
    if (p.has_actions()) {
        // Play mode runs an event on arrival only when its trigger is 0.
        badge(d.place_trigger[p.n] == 0 ? ARRIVAL : USE);
        if (p.has_conditions()) badge(CONDITIONS);
        if (p.record.blocks_passage == 1) badge(BLOCKS);
        if (p.shop()) badge(SHOP);
        if (p.record.training_centre == 1 || p.record.training_centre == 2)
            badge(TRAINING, p.record.training_centre == 1 ? "A" : "B");
        if (p.teleport()) badge(TELEPORT);
        if (p.record.clears_game == 1) badge(CLEAR);
    }
    // The bottom line: a teleport's target or the enemies standing here.
    const int ly = y + CELL - 19;
    // There is room for one text only, and the teleport's target goes before the enemies.
    if (const auto to = p.teleport(); to && p.has_actions()) {
        canvas.text(x + 3, ly,
                    "->" + std::to_string(to->column + 1) + "," + std::to_string(to->row + 1),
                    MAGENTA);
    } else if (enemies && !enemies->empty()) {
        const auto& [kind, count] = *enemies->begin();
        std::string name(d.enemy_names[kind].view().substr(
            0, data::johab_prefix_length(d.enemy_names[kind].view(), 6)));
        // Three of one kind give the name and "x3"; if other kinds stand there too, "x3+". A lone
        // enemy is shown by its name, which is cut to 6 bytes to leave room for the count.
        std::string label =
            name + (count > 1 || enemies->size() > 1
                        ? "x" + std::to_string(count) + (enemies->size() > 1 ? "+" : "")
                        : "");
        canvas.fill(x + 2, ly - 1, text_width(label) + 4, 18, LIGHT_RED);
        canvas.text(x + 4, ly, label, WHITE);
    }
}

void draw_title(Canvas& canvas, const DefinitionArea& d) {
    std::string title(d.game_title.view());
    if (title.empty()) title = jo("(제목 없음)");
    canvas.text(MARGIN, MARGIN, title, BLACK, 2);
    std::string subtitle = jo("지도");
    if (!d.version_text.view().empty()) subtitle += "  -  " + std::string(d.version_text.view());
    canvas.text(MARGIN, MARGIN + 40, subtitle, DARK_GREY);
}

// Three rows for the 12 entries of draw_legend at four a row: path, wall, nine badges, enemies. A
// thirteenth entry needs a fourth row here.
int legend_height() {
    return 3 * LEGEND_ROW + 12;
}

void draw_legend(Canvas& canvas, int top) {
    const int columns = 4, width = (N * CELL + RULER) / columns;
    int k = 0;
    // Gives the next free place, left to right and then down, so the order of the calls is the
    // order of the legend.
    const auto slot = [&](int& x, int& y) {
        x = MARGIN + (k % columns) * width;
        y = top + (k / columns) * LEGEND_ROW;
        ++k;
    };
    int x, y;
    slot(x, y);
    canvas.fill(x, y, BADGE_SIZE, BADGE_SIZE, WHITE);
    canvas.frame(x, y, BADGE_SIZE, BADGE_SIZE, BLACK);
    canvas.text(x + 28, y + 2, jo("길 (지나갈 수 있음)"), BLACK);
    slot(x, y);
    canvas.fill(x, y, BADGE_SIZE, BADGE_SIZE, LIGHT_GREY);
    canvas.line(x, y + BADGE_SIZE - 1, x + BADGE_SIZE - 1, y, DARK_GREY, 1);
    canvas.frame(x, y, BADGE_SIZE, BADGE_SIZE, BLACK);
    canvas.text(x + 28, y + 2, jo("벽"), BLACK);
    for (int b = 0; b < BADGES; ++b) {
        slot(x, y);
        draw_badge(canvas, x, y, static_cast<BadgeKind>(b));
        canvas.text(x + 28, y + 2, jo(BADGE[b].meaning), BLACK);
    }
    slot(x, y);
    canvas.fill(x, y, BADGE_SIZE, BADGE_SIZE, LIGHT_RED);
    canvas.text(x + 28, y + 2, jo("적 (이름 x 수)"), BLACK);
}

} // namespace

ColourImage draw_map_poster(const data::DataImage& image) {
    auto d = std::make_unique<DefinitionArea>();
    // Copied into a real DefinitionArea, so that its fields can be read by name from the raw bytes
    // of the block.
    std::memcpy(d.get(), image.blocks[data::DEFINITION_BLOCK], sizeof *d);
    std::vector<Place> places;
    for (int n = 0; n < data::PLACE_COUNT; ++n) {
        Place p{*d, {}, n};
        // Dereferenced unchecked below, so every number under PLACE_COUNT must have a location.
        const auto at = data::place_location(n);
        std::memcpy(&p.record, &image.blocks[at->block][at->offset], sizeof p.record);
        places.push_back(p);
    }
    // The last 2 pixels are for the closing grid line and the frame outside it. With 20 cells this
    // makes 1762, or 3524 after the enlargement.
    const int width = 2 * MARGIN + RULER + N * CELL + 2;
    const int legend_top = cell_y(N) + 20;
    Canvas canvas(width, legend_top + legend_height() + MARGIN, WHITE);
    draw_title(canvas, *d);
    draw_ground(canvas, *d);
    // After the ground, whose fills would cover the lines, and before the cells, so that names and
    // badges stay readable where a line crosses them.
    draw_teleport_lines(canvas, places);
    const auto enemies = enemies_by_cell(*d);
    for (const Place& p : places) {
        const auto it = enemies.find(p.n);
        draw_cell(canvas, p, it == enemies.end() ? nullptr : &it->second);
    }
    draw_legend(canvas, legend_top);
    return enlarged(canvas.image, PRINT_SCALE);
}

} // namespace tool
