#include "common/le.h"
#include "console/text_window.h"
#include "console/transcript_sink.h"

namespace console {

FrameRect frame_for(int x, int y) {
    const TextWindow& h = x < 0 ? screen_window() : current_window();
    const TextWindow& v = y < 0 ? screen_window() : current_window();
    return {h.left, v.top, h.right, v.bottom, h.width, v.height};
}

namespace {

// Positions are 16-bit values throughout the console; their magnitude fits
// an int without overflow.
int magnitude(int v) {
    const int16_t v16 = common::wrap16(v);
    return v16 < 0 ? -int{v16} : int{v16};
}

// The one walk over a positioned text, for drawing it and for placing it
// without drawing, so that the screen and the transcript never disagree on
// where a text stands. The start is pulled into the frame; then each byte
// moves the pen. A drawing walk puts the glyphs and breaks and wraps lines
// where the text asks; a dry walk changes nothing and gives up (nullopt) at
// the first byte that would leave the line or is not single-byte text.
std::optional<TextPlace> walk_text(const FrameRect& frame, int x, int y, uint16_t limit,
                                   const char* text, bool draw) {
    const auto* s = reinterpret_cast<const uint8_t*>(text);
    TextWindow& w = current_window();
    const int cw = w.cell_width, ch = w.cell_height;
    const int tab = w.tab_cells * cw;
    // Kept on purpose: the pull-back tests > 0x80 where the walk below
    // tests >= 0x80, so a text starting with the byte 0x80 is pulled back by
    // one cell, not two.
    if (x >= frame.width) x = frame.width - cw * (s[0] > 0x80 ? 2 : 1);
    if (y >= frame.height) y = frame.height - ch;
    int px = frame.left + x;
    int16_t py = common::wrap16(frame.top + y);
    auto new_line = [&] {
        px = frame.left;
        advance_line(frame, w, py);
    };

    std::size_t i = 0;
    for (; s[i] != 0 && i < limit; ++i) {
        const uint8_t c = s[i];
        if (c >= 0x80) {
            if (!draw) return std::nullopt;
            if (s[i + 1] == 0 || i + 1 >= limit) break; // the trail byte is cut off
            ++i;
            if (px + cw > frame.right) new_line();
            w.put_double(c, s[i], px, py); // no glyph: the position advances all the same
            px += 2 * cw;
        } else if (c == 9) {
            if (!draw) return std::nullopt;
            if (tab > 0) px = frame.left + ((px - frame.left) / tab + 1) * tab;
            if (px > frame.right) new_line();
            continue;
        } else if (c == 10) {
            if (!draw) return std::nullopt;
            new_line();
            continue;
        } else if (c == 13) {
            if (!draw) return std::nullopt;
            px = frame.left;
            continue;
        } else if (c >= 0x20 && c < 0x7F) {
            if (draw) w.put_single(c, px, py);
            px += cw;
        }
        if (px > frame.right) {
            if (!draw) return std::nullopt;
            new_line();
        }
    }
    return TextPlace{frame.left + x, frame.top + y, i};
}

} // namespace

void layout_text(const FrameRect& frame, int x, int y, uint16_t limit, const char* text) {
    const TextPlace place = *walk_text(frame, x, y, limit, text, true);
    transcript_text_at(place.x, place.y, text, place.length);
}

void put_text_px_n(int x, int y, uint16_t limit, const char* text) {
    const FrameRect frame = frame_for(common::wrap16(x), common::wrap16(y));
    layout_text(frame, magnitude(x), magnitude(y), limit, text);
}

void put_text_cell_n(int col, int row, uint16_t limit, const char* text) {
    col = common::wrap16(col);
    row = common::wrap16(row);
    if (col == 0 || row == 0) return;
    const FrameRect frame = frame_for(col, row);
    const TextWindow& here = current_window();
    const TextWindow& screen = screen_window();
    const int x = col > 0 ? (col - 1) * here.cell_width : (-col - 1) * screen.cell_width;
    const int y = row > 0 ? (row - 1) * here.cell_height : (-row - 1) * screen.cell_height;
    layout_text(frame, x, y, limit, text);
}

void put_text_px(int x, int y, const char* text) {
    put_text_px_n(x, y, NO_LIMIT, text);
}
void put_text_cell(int col, int row, const char* text) {
    put_text_cell_n(col, row, NO_LIMIT, text);
}

std::optional<TextPlace> one_line_place_px_n(int x, int y, uint16_t limit, const char* text) {
    const FrameRect frame = frame_for(common::wrap16(x), common::wrap16(y));
    return walk_text(frame, magnitude(x), magnitude(y), limit, text, false);
}

void transcribe_text(const TextPlace& place, const char* text) {
    transcript_text_at(place.x, place.y, text, place.length);
}

// Single glyphs at a position draw the input cursor's cell; they are not text
// of their own and stay out of the transcript.
int16_t put_glyph_at(uint8_t code, int x, int y) {
    const FrameRect frame = frame_for(common::wrap16(x), common::wrap16(y));
    return current_window().put_single(code, frame.left + magnitude(x), frame.top + magnitude(y));
}

int16_t put_double_glyph_at(uint8_t lead, uint8_t trail, int x, int y) {
    const FrameRect frame = frame_for(common::wrap16(x), common::wrap16(y));
    return current_window().put_double(lead, trail, frame.left + magnitude(x),
                                       frame.top + magnitude(y));
}

} // namespace console
