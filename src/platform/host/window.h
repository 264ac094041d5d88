// A window presenter (window mode only): host/sdl/ on the desktop, host/web/
// in the page; window_host.cpp is the host's side of it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/window_title.h"

namespace platform {
struct Surface;
}

namespace platform::window {

bool open(int scale, bool fullscreen); // false with a message on stderr
void close();
// Handles pending events; keys go into the key buffer. Returns false when
// the window was closed.
bool pump();
// Shows the surface; the caller decides when it is due.
void present();
// Shows rows [first, end) of `s`; the rest of the window keeps what it shows.
void present_rows(const Surface& s, int first, int end);
void show(bool visible);
uint8_t held_bits();
void tone(unsigned hz);
void sleep_us(uint64_t us);
// Sleeps until a host event arrives or the time is up. False when the time
// ran out with nothing arrived (the events need no pump then).
bool wait_for_event_us(uint64_t us);
uint64_t now_us();
// What F12 does: the screen as shotNNNN.png in the working folder, the
// outcome told in the title (and a failure in a message box and on stderr).
void take_screenshot();
// The colour the window shows at (x, y) of its area, as 0xRRGGBB (for tests).
uint32_t shown_rgb(int x, int y);

// The title bar, the same for every window (title_bar.cpp): the game's
// title and the input mode, and a passing word after them for some seconds.
void set_title_info(const TitleInfo& info);
void show_note(const std::string& note, uint64_t seconds);
// The title put up again (as it is now: a note run out is dropped).
void refresh_title();
// The same, only while a note is shown (the windows' event pump asks).
void refresh_note();
// The window closed: nothing of its title is kept.
void forget_title();
// The title shown (for tests).
std::string title();
// Each window's own: shows the title in its title bar; and what it does
// besides when the program tells it something new (the page tells its live
// log the input mode).
void put_title(const std::string& title);
void title_info_changed(const TitleInfo& info);

} // namespace platform::window
