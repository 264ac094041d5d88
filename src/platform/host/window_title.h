// What the window's title bar says, and how large the window is made: plain
// rules, kept apart from the SDL window so they can be tested.
#pragma once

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

struct ScaleChoice {
    int scale = 1;
    std::string warning; // empty when the requested scale was used
};

// The window scale for a usable desktop area (0 x 0 when not known):
// requested 0 is the largest that fits; a requested scale that does not fit
// is brought down to the largest that does, with a warning.
ScaleChoice choose_scale(int requested, int usable_w, int usable_h);

} // namespace platform
