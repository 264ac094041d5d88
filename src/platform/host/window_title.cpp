/*
 * Composes the title bar's text and picks the window's scale. A TitleBar carries the state between
 * calls: set_title_note stores a note with its end time, and title_to_show drops a note that has
 * run out, then returns the composed title only if it changed. The caller supplies the time.
 */
#include "platform/host/window_title.h"

#include <algorithm>

#include "platform/host/surface.h"

namespace platform {

namespace {
// Room left for the window's frame and title bar.
constexpr int FRAME_W = 16, FRAME_H = 64;
} // namespace

std::string compose_title(const TitleInfo& info, const std::string& note) {
    std::string t = "GLIMMORE";
    // The title comes from the data file: control bytes are shown as spaces,
    // and the padding is dropped.
    std::string game = info.game;
    // Unsigned, so the bytes of UTF-8 Hangul (0x80 and up) never compare as negative and turn into
    // spaces.
    for (char& c : game)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    // With nothing but spaces, npos erases the whole string; the next line's npos + 1 is 0, which
    // is harmless on an empty one.
    game.erase(0, game.find_first_not_of(' '));
    game.erase(game.find_last_not_of(' ') + 1);
    if (!game.empty()) t += " - " + game;
    if (info.test_play) t += " - 시험 플레이";
    if (info.input_mode >= 0) t += info.input_mode ? " - 한" : " - En";
    if (!note.empty()) t += " - " + note;
    return t;
}

std::optional<std::string> title_to_show(TitleBar& bar, uint64_t now_us) {
    if (!bar.note.empty() && now_us >= bar.note_until_us) bar.note.clear();
    std::string t = compose_title(bar.info, bar.note);
    if (t == bar.shown) return std::nullopt;
    bar.shown = t;
    return t;
}

void set_title_note(TitleBar& bar, const std::string& note, uint64_t seconds, uint64_t now_us) {
    bar.note = note;
    bar.note_until_us = now_us + seconds * 1000000;
}

ScaleChoice choose_scale(int requested, int usable_w, int usable_h) {
    ScaleChoice c;
    if (usable_w <= 0 || usable_h <= 0) {
        c.scale = requested > 0 ? requested : 1;
        return c;
    }
    // The tighter side decides; an area smaller than the frame gives 0 or less, raised to 1 below.
    int fits = std::min((usable_w - FRAME_W) / SCREEN_WIDTH, (usable_h - FRAME_H) / SCREEN_HEIGHT);
    if (fits < 1) fits = 1;
    if (requested <= 0 || requested <= fits) {
        c.scale = requested > 0 ? requested : fits;
        return c;
    }
    c.scale = fits;
    c.warning = "--scale " + std::to_string(requested) + " does not fit the desktop (" +
                std::to_string(usable_w) + " x " + std::to_string(usable_h) + " usable); using " +
                std::to_string(fits);
    return c;
}

} // namespace platform
