/*
 * Draws a game's title and ending screens from the texts in data::definitions, each held until a
 * key is read. The fields have a fixed size and need not end in a zero byte, so field_text makes a
 * terminated copy before a text reaches the drawing calls. Colours are saved on entry and restored
 * on exit, while scale, outline and glyph device are console state that each screen sets back
 * itself.
 */
#include "shell/title_screens.h"

#include <cstring>

#include "common/random.h"
#include "console/glyph_attributes.h"
#include "console/glyph_devices.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "gfx/drawing_surface.h"
#include "input/keyboard.h"
#include "platform/host/clock.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/reveal_text.h"

namespace shell {

namespace {

constexpr int MAX_REVEAL = 80;

// Time each star, balloon and ending line takes (see spend_effect_time).
constexpr uint32_t STAR_US = 200;
constexpr uint32_t BALLOON_US = 40000;
constexpr uint32_t ENDING_LINE_US = 30000;

void spend(uint32_t us) {
    widgets::spend_effect_time(us);
}

// A text field of the definitions as a terminated string, read no further
// than the field.
template <size_t N> struct FieldText { char chars[N + 1]; };
template <class Field> auto field_text(const Field& f) {
    // One byte longer than the field and zeroed first, so a text that fills its field to the last
    // byte still ends in a zero.
    FieldText<sizeof f.bytes> t{};
    const auto v = f.view();
    std::memcpy(t.chars, v.data(), v.size());
    return t;
}

// Keys pressed during the drawing or the one-second pause are flushed, so an early key press
// cannot dismiss the screen.
void wait_for_key() {
    platform::delay_ms(1000);
    input::flush_keys();
    input::read_key(1);
}

} // namespace

void show_title_screen() {
    data::DefinitionArea& d = data::definitions;
    // Leaves before the colours are saved, so there is nothing to restore on this path.
    if (d.game_title.bytes[0] == 'X') return;

    widgets::save_and_set_colours(15, 0);
    gfx::setfillstyle(gfx::SLASH_FILL, 5);
    gfx::bar(0, 0, 639, 479);
    // Counted in bytes: a title of one Hangul syllable takes 2 in Johab and is replaced, one of
    // two syllables takes 4 and stays.
    if (d.game_title.length() < 4) d.game_title.assign(DEFAULT_TITLE);

    widgets::draw_panel(10, 10, 620, 460, 1);
    widgets::set_colours(14, 1);
    console::set_text_scale(2, 4);
    console::set_outline(1);
    const auto title = field_text(d.game_title);
    // The length centres the title on 40 double-width columns: "NIMBO" has 5 bytes, so it starts
    // at (40 - 5) / 2 + 1 = 18.
    const int length = static_cast<int>(strnlen(title.chars, MAX_REVEAL));
    reveal_text(title_column(length), 2, title.chars, TITLE_POOL, 1, 0, 30, 10);

    console::set_outline(0);
    console::set_text_scale(1, 1);
    widgets::set_colours(15, 1);
    for (int i = 0; i < data::TITLE_LINE_COUNT; ++i)
        reveal_text(11, 13 + 2 * i, field_text(d.title_lines[i]).chars, LINE_POOL, 1, 1, 80, 0);

    wait_for_key();
    widgets::restore_colours();
}

namespace {

void draw_stars() {
    for (int i = 0; i < 1000; ++i) {
        const int colour = common::R(15);
        const int x = common::R(639);
        const int y = common::R(479);
        gfx::putpixel(x, y, colour);
        spend(STAR_US);
    }
}

// A balloon is never drawn in the colour already under its centre, where the
// flood fill would find its border at once.
void draw_balloon() {
    int r, x, y, s, c;
    // All five values are drawn anew on each try. The radius is 15 to 49 and the centre at least
    // 50 from the left and top edges; colours 1 to 14 leave out black and the white of the string.
    do {
        r = common::R(35) + 15;
        x = common::R(530) + 50;
        y = common::R(370) + 50;
        s = common::R(40) + 20;
        c = common::R(14) + 1;
    } while (static_cast<int>(gfx::getpixel(x, y)) == c);
    gfx::setcolor(c);
    gfx::circle(x, y, r);
    gfx::setfillstyle(gfx::SOLID_FILL, c);
    gfx::floodfill(x, y, c);
    const int b = r * 13 / 10; // the lower edge of the balloon below its centre
    gfx::setcolor(15);
    gfx::line(x, y + b + 5, x, y + b + s);
    gfx::setfillstyle(gfx::SOLID_FILL, c);
    gfx::bar(x - 2, y + b, x + 2, y + b + 5);
    spend(BALLOON_US);
}

// Blue bold strokes under a white outline, drawn without a background.
void draw_ending_line(int i, const char* text) {
    const int y = 108 + 40 * i;
    // Also clears the outline left on by the line before. The bold strokes go first and the
    // outline second at the same spot, so that the white edge lies on top.
    console::reset_glyph_attributes();
    console::set_bold(1);
    widgets::set_colours(1, 1);
    console::console_printf_px(64, y, "%s", text);
    console::set_outline(1);
    console::set_bold(0);
    widgets::set_colours(15, 1);
    console::console_printf_px(64, y, "%s", text);
    spend(ENDING_LINE_US);
}

} // namespace

void show_ending_screen() {
    widgets::save_and_set_colours(15, 0);
    console::clear_window();
    // Circles become 1.3 times as tall as wide; draw_balloon's 13 / 10 must match, or knot and
    // string part from the balloon.
    gfx::setaspectratio(13, 10);
    draw_stars();
    for (int i = 0; i < 30; ++i) draw_balloon();

    console::set_glyph_device(console::SCALED_TRANSPARENT_GLYPHS);
    console::set_cell_scale(1, 2);
    for (int i = 0; i < data::TITLE_LINE_COUNT; ++i)
        draw_ending_line(i, field_text(data::definitions.ending_lines[i]).chars);
    console::set_glyph_device(console::OPAQUE_GLYPHS);
    console::reset_glyph_attributes();

    wait_for_key();
    widgets::restore_colours();
}

void preview_title_and_ending() {
    show_title_screen();
    show_ending_screen();
}

} // namespace shell
