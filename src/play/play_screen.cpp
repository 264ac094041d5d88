#include "play/play_screen.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "common/banner.h"
#include "console/device_ops.h"
#include "console/ega_device.h"
#include "console/glyph_devices.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "gfx/drawing_surface.h"
#include "input/keyboard.h"
#include "platform/host/surface.h"
#include "play/johab_text.h"
#include "play/reset_state.h"
#include "widgets/colours.h"

namespace play {

namespace {

struct Box {
    int left, top, right, bottom, fill, raised;
};

constexpr Box FRAME_BOXES_BEFORE_STATUS[] = {
    {0, 0, 480, 25, 7, 1},     // title bar, left
    {481, 0, 639, 25, 7, 1},   // title bar, right
    {0, 410, 639, 479, 7, 1},  // bottom panel
    {8, 415, 69, 474, 1, 0},   // compass well
    {79, 415, 631, 474, 1, 0}, // command well
};
constexpr Box FRAME_BOXES_AFTER_STATUS[] = {
    {0, 382, 639, 407, 7, 1},   // combat panel
    {131, 386, 635, 403, 8, 0}, // combat bar well
    {0, 29, 8, 377, 7, 1},      // left strip
};

constexpr int STATUS_PITCH = 50;
constexpr int STATUS_VALUE_X = 560;
// Characters of a status value that fit between its x and the screen's
// right edge.
constexpr int STATUS_VALUE_ROOM = (640 - STATUS_VALUE_X) / 8;
constexpr Box status_box(int i) {
    return {543, 29 + STATUS_PITCH * i, 639, 77 + STATUS_PITCH * i, 7, 1};
}
constexpr Box status_well(int i) {
    return {547, 53 + STATUS_PITCH * i, 635, 73 + STATUS_PITCH * i, 1, 0};
}

constexpr std::string_view STATUS_LABELS[STATUS_BOXES] = {
    JO<"힘">.view(), JO<"민첩성">.view(), JO<"방어력">.view(), JO<"체력한계">.view(),
    JO<"돈">.view(), JO<"배부름">.view(), JO<"체력">.view(),
};

constexpr std::string_view PRODUCT_NAME = "GLIMMORE";
constexpr std::string_view AUTHOR_CREDIT = common::SHORT_CREDIT;
static_assert(AUTHOR_CREDIT.size() <= 6);

void draw(const Box& b) {
    draw_bevel_box(b.left, b.top, b.right, b.bottom, b.fill, b.raised);
}

// A label cut into the frame: white one pixel right and down, then black.
// The text need not be zero-terminated.
void engrave(int x, int y, std::string_view text) {
    const auto limit = static_cast<uint16_t>(text.size());
    console::TextWindow& w = console::current_window();
    w.fg = 15;
    console::put_text_px_n(-(x + 1), -(y + 1), limit, text.data());
    w.fg = 0;
    console::put_text_px_n(-x, -y, limit, text.data());
}

int32_t status_value(int i) {
    const data::PlayState& s = data::play_state;
    switch (i) {
    case 0:
        return s.strength.get();
    case 1:
        return s.agility.get();
    case 2:
        return s.defence.get();
    case 3:
        return s.stamina_limit.get();
    case 4:
        return s.money.get();
    case 5:
        return s.satiety.get();
    default:
        return s.stamina.get();
    }
}

// A value longer than the field (only from a save file, or a field without
// a lower limit) stays on its row as far as the screen reaches. Laid out as
// plain text, the character in the last cell of the screen row would start
// a new line, which at the last box scrolls the message window on every
// tick, and an eleventh character would stand at the left edge of the screen.
constexpr int STATUS_LAST = STATUS_VALUE_ROOM - 1;

struct StatusText {
    char text[16];
    int y;
};

StatusText status_text(int i) {
    StatusText t{};
    std::snprintf(t.text, sizeof t.text, "%8ld", static_cast<long>(status_value(i)));
    t.y = 57 + STATUS_PITCH * i;
    return t;
}

void show_status_value(int i) {
    const StatusText t = status_text(i);
    console::put_text_px_n(-STATUS_VALUE_X, -t.y, STATUS_LAST, t.text);
    if (std::strlen(t.text) > static_cast<size_t>(STATUS_LAST)) {
        console::put_glyph_at(static_cast<uint8_t>(t.text[STATUS_LAST]),
                              -(STATUS_VALUE_X + 8 * STATUS_LAST), -t.y);
    }
}

// What the status values were last drawn with. Drawing the same values
// again, with the same window state, onto a screen nobody has drawn on
// since, leaves every pixel as it is, so it is skipped: the play loop shows
// the values on every pass.
struct StatusDrawn {
    bool valid = false;
    int32_t values[STATUS_BOXES] = {};
    uint32_t generation = 0;
    const console::TextWindow* window = nullptr;
    unsigned char window_bytes[sizeof(console::TextWindow)] = {};
    unsigned char screen_window_bytes[sizeof(console::TextWindow)] = {};
    unsigned char device_bytes[sizeof(console::DeviceOps)] = {};
};

StatusDrawn g_status_drawn;

// The pixels the values' last drawing left, from each value's first cell to
// the screen's right edge, for the glyph rows, with the texts and places it
// drew. Other drawing since (a scroll, the compass) mostly leaves them
// alone: then drawing the same values with the same state again would draw
// the same glyphs at the same places, and only record them in the
// transcript.
constexpr int GLYPH_ROWS = 16;
struct StatusPixels {
    bool valid = false;
    StatusText text[STATUS_BOXES];
    console::TextPlace place[STATUS_BOXES];
    uint8_t rows[STATUS_BOXES][GLYPH_ROWS][platform::SCREEN_WIDTH];
};

StatusPixels g_status_pixels;

// The place of a value's text when its drawing is plain opaque glyphs of
// the screen's 16 rows on one line, all on the screen; nullopt otherwise.
std::optional<console::TextPlace> plain_status_place(const StatusText& t) {
    const console::TextWindow& w = console::current_window();
    if (w.put_single != console::standard_put_single ||
        w.narrow_blitter->in_use != console::ega_blit_narrow ||
        std::strlen(t.text) > static_cast<size_t>(STATUS_LAST))
        return std::nullopt;
    const auto place = console::one_line_place_px_n(-STATUS_VALUE_X, -t.y, STATUS_LAST, t.text);
    if (!place || place->x < 0 || place->x >= platform::SCREEN_WIDTH || place->y < 0 ||
        place->y + GLYPH_ROWS > platform::SCREEN_HEIGHT)
        return std::nullopt;
    return place;
}

// The first of a value's glyph rows on the screen; the rows lie
// SCREEN_WIDTH apart.
const uint8_t* status_rows(const console::TextPlace& place) {
    return platform::screen_area(place.x, place.y, platform::SCREEN_WIDTH, place.y + GLYPH_ROWS);
}

void remember_status_pixels() {
    StatusPixels& p = g_status_pixels;
    p.valid = false;
    for (int i = 0; i < STATUS_BOXES; ++i) {
        p.text[i] = status_text(i);
        const auto place = plain_status_place(p.text[i]);
        if (!place) return;
        p.place[i] = *place;
        const uint8_t* row = status_rows(*place);
        for (int r = 0; r < GLYPH_ROWS; ++r, row += platform::SCREEN_WIDTH)
            std::memcpy(p.rows[i][r] + place->x, row,
                        static_cast<size_t>(platform::SCREEN_WIDTH - place->x));
    }
    p.valid = true;
}

// Asked only when the values and the state are as at the last drawing, so
// its texts and places still hold.
bool status_pixels_unchanged() {
    const StatusPixels& p = g_status_pixels;
    if (!p.valid) return false;
    for (int i = 0; i < STATUS_BOXES; ++i) {
        const int x = p.place[i].x;
        const uint8_t* row = status_rows(p.place[i]);
        for (int r = 0; r < GLYPH_ROWS; ++r, row += platform::SCREEN_WIDTH)
            if (std::memcmp(p.rows[i][r] + x, row,
                            static_cast<size_t>(platform::SCREEN_WIDTH - x)) != 0)
                return false;
    }
    return true;
}

// The raw bytes stand for the state: a difference only costs a redraw.
bool same_bytes(const unsigned char* bytes, const void* object, size_t size) {
    return std::memcmp(bytes, object, size) == 0;
}

// The values and the state they are drawn with are as at their last
// drawing (the screen may have changed since).
bool status_state_unchanged(const int32_t (&values)[STATUS_BOXES]) {
    const StatusDrawn& d = g_status_drawn;
    const console::TextWindow& w = console::current_window();
    return d.valid && d.window == &w && std::memcmp(d.values, values, sizeof values) == 0 &&
           same_bytes(d.window_bytes, &w, sizeof w) &&
           same_bytes(d.screen_window_bytes, &console::screen_window(), sizeof w) &&
           same_bytes(d.device_bytes, &console::device_ops, sizeof console::device_ops);
}

void remember_status(const int32_t (&values)[STATUS_BOXES]) {
    StatusDrawn& d = g_status_drawn;
    const console::TextWindow& w = console::current_window();
    d.valid = true;
    std::memcpy(d.values, values, sizeof values);
    d.generation = platform::screen_generation();
    d.window = &w;
    std::memcpy(d.window_bytes, &w, sizeof w);
    std::memcpy(d.screen_window_bytes, &console::screen_window(), sizeof w);
    std::memcpy(d.device_bytes, &console::device_ops, sizeof console::device_ops);
}

} // namespace

namespace detail {
// A run after the reset starts its screen generations from 0 again: a
// drawing remembered from the run before could pass for the next one's.
void reset_status_display() {
    g_status_drawn = StatusDrawn{};
    g_status_pixels.valid = false;
}
} // namespace detail

void draw_bevel_box(int left, int top, int right, int bottom, int fill, int raised) {
    gfx::setfillstyle(gfx::SOLID_FILL, fill);
    gfx::bar(left, top, right, bottom);
    const int light = raised == 1 ? 15 : 8;
    const int dark = raised == 1 ? 8 : 15;
    gfx::setcolor(light);
    gfx::line(left, top, right, top);
    gfx::line(left, top, left, bottom);
    gfx::setcolor(dark);
    gfx::line(right, top + 1, right, bottom);
    gfx::line(left, bottom, right, bottom);
    gfx::setcolor(0);
    if (raised == 1) {
        gfx::rectangle(left - 1, top - 1, right + 1, bottom + 1);
    } else {
        gfx::rectangle(left + 1, top + 1, right - 1, bottom - 1);
    }
}

void draw_play_screen() {
    input::flush_keys();
    widgets::set_colours(15, 0);
    console::set_window_cells(1, 1, 80, 30);
    console::clear_window();

    for (const Box& b : FRAME_BOXES_BEFORE_STATUS) draw(b);
    for (int i = 0; i < STATUS_BOXES; ++i) {
        draw(status_box(i));
        draw(status_well(i));
    }
    for (const Box& b : FRAME_BOXES_AFTER_STATUS) draw(b);

    console::set_glyph_device(console::TRANSPARENT_GLYPHS);
    engrave(4, 5, data::definitions.version_text.view());
    engrave(490, 5, PRODUCT_NAME);
    engrave(580, 5, AUTHOR_CREDIT);
    for (int i = 0; i < STATUS_BOXES; ++i) engrave(560, 34 + STATUS_PITCH * i, STATUS_LABELS[i]);
    engrave(60, 387, JO<"전투상태">.view());
    console::set_glyph_device(console::OPAQUE_GLYPHS);
    widgets::set_colours(15, 0);
}

void show_status_values() {
    int32_t values[STATUS_BOXES];
    for (int i = 0; i < STATUS_BOXES; ++i) values[i] = status_value(i);
    widgets::save_and_set_colours(14, 1);
    const bool same_state = status_state_unchanged(values);
    if (same_state && g_status_drawn.generation == platform::screen_generation()) {
        // Nothing drawn since: the values stand as they are.
    } else if (same_state && status_pixels_unchanged()) {
        const StatusPixels& p = g_status_pixels;
        for (int i = 0; i < STATUS_BOXES; ++i) console::transcribe_text(p.place[i], p.text[i].text);
        g_status_drawn.generation = platform::screen_generation();
    } else {
        for (int i = 0; i < STATUS_BOXES; ++i) show_status_value(i);
        remember_status(values);
        remember_status_pixels();
    }
    widgets::restore_colours();
}

void draw_combat_bar(int16_t hero, int16_t enemy) {
    gfx::setfillstyle(gfx::SOLID_FILL, 8);
    gfx::bar(133, 388, 633, 401);
    gfx::setfillstyle(gfx::SOLID_FILL, 10);
    gfx::bar(133, 388, 133 + 5 * hero, 394);
    gfx::setfillstyle(gfx::SOLID_FILL, 12);
    gfx::bar(133, 395, 133 + 5 * enemy, 401);
    draw_bevel_box(10, 388, 50, 401, hero < enemy ? 12 : 10, 1);
}

void print_separator() {
    widgets::save_and_set_colours(14, 0);
    char line[MESSAGE_COLUMNS + 1];
    for (int i = 0; i < MESSAGE_COLUMNS; ++i) line[i] = '-';
    line[MESSAGE_COLUMNS] = 0;
    console::console_puts(line);
    widgets::restore_colours();
}

void print_newlines(int n) {
    for (int i = 0; i < n; ++i) console::console_puts("\n");
}

} // namespace play
