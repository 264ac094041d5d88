// What the window's title bar says, and how large the window is made: plain
// rules, kept apart from the windows (host/sdl/, host/web/), which share
// them, so they can be tested.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What the program above tells the window about itself.
struct TitleInfo {
    std::string game;       // the game's title, UTF-8; empty before one is loaded
    int input_mode = -1;    // 1: Hangul, 0: English, -1: not known yet
    bool test_play = false; // a game tried from make mode is being played
    bool operator==(const TitleInfo&) const = default;
};

// "GLIMMORE - game - 한", with a passing note (a screenshot written) after
// it; "GLIMMORE - game - 시험 플레이 - 한" while a test play runs.
std::string compose_title(const TitleInfo& info, const std::string& note);

// A window's title as it changes: what the program told it, a passing note
// and what the title bar shows now.
struct TitleBar {
    TitleInfo info;
    std::string note;
    uint64_t note_until_us = 0;
    std::string shown;
};

// The title the bar should show at `now_us` (a note past its time is
// dropped), when it differs from the one shown, which it then becomes.
std::optional<std::string> title_to_show(TitleBar& bar, uint64_t now_us);
// A note shown after the title for `seconds` from `now_us`.
void set_title_note(TitleBar& bar, const std::string& note, uint64_t seconds, uint64_t now_us);

struct ScaleChoice {
    int scale = 1;
    std::string warning; // empty when the requested scale was used
};

// The window scale for a usable desktop area (0 x 0 when not known):
// requested 0 is the largest that fits; a requested scale that does not fit
// is brought down to the largest that does, with a warning.
ScaleChoice choose_scale(int requested, int usable_w, int usable_h);

} // namespace platform
