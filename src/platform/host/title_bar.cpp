// The window's title bar, the same for every window (host/sdl/, host/web/):
// what the program told it, a passing note, and the title shown, which the
// window puts up with window::put_title.
#include "platform/host/window.h"
#include "platform/host/window_title.h"

namespace platform::window {

namespace {
TitleBar g_bar;
} // namespace

void refresh_title() {
    if (auto t = title_to_show(g_bar, now_us())) put_title(*t);
}

void refresh_note() {
    if (!g_bar.note.empty()) refresh_title();
}

void set_title_info(const TitleInfo& info) {
    if (info == g_bar.info) return;
    g_bar.info = info;
    title_info_changed(info);
    refresh_title();
}

void show_note(const std::string& note, uint64_t seconds) {
    set_title_note(g_bar, note, seconds, now_us());
    refresh_title();
}

void forget_title() {
    g_bar = TitleBar{};
}

std::string title() {
    return g_bar.shown;
}

} // namespace platform::window
