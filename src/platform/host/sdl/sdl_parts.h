// The parts of the SDL window, each in a file of its own; for host/sdl/
// alone.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/host/surface.h"

namespace platform::sdl {

// The window itself (sdl_window.cpp); null when none is open.
SDL_Window* window();

// The speaker (sdl_audio.cpp): a soft square wave of `hz` (0: silence). The
// audio device opens with the first tone, so a program that never beeps
// never touches the sound system.
void set_tone(unsigned hz);
void close_audio();

// SDL's video start (sdl_video_start.cpp).
// Is there a display to open a window on? SDL_VIDEODRIVER set by hand counts.
bool display_available();
// SDL_Init for video and events, with the costly parts the program has no
// use for kept out; SDL_Init's result.
int start_video();

// The screen in the window surface (sdl_drawing.cpp): scaled by the largest
// whole factor that fits and centred on a black border.
struct Drawing {
    // What the window surface was last drawn for: when the surface, its size
    // or its format changes, the whole window is drawn again.
    SDL_Surface* drawn_surface = nullptr;
    int drawn_w = 0, drawn_h = 0;
    uint32_t drawn_format = 0;
    uint32_t mapped[16]{};          // the palette in the window surface's format
    SDL_Surface* staging = nullptr; // for window surfaces that are not 32-bit
};
// Rows [first, end) of `s` into the window's surface and onto the screen.
void draw_rows(SDL_Window* win, Drawing& d, const Surface& s, int first, int end);
void free_drawing(Drawing& d);

} // namespace platform::sdl
