// F12 in the window: the screen as a numbered PNG in the working folder.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host/sdl/sdl_parts.h"
#include "platform/host/surface.h"
#include "platform/host/window.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace platform::window {

// F12: shotNNNN.png in the working folder. The title names the file for a
// few seconds; a failure is said in the title and in a message box, since a
// program started from a launcher has no standard error to read.
void take_screenshot() {
    char name[32];
    int i = 1;
    for (; i < 10000; ++i) {
        std::snprintf(name, sizeof name, "shot%04d.png", i);
        if (!os::path_exists(name)) break;
    }
    const std::string folder = os::current_folder();
    if (i < 10000 && write_screenshot_png(name, screen())) {
        std::fprintf(stderr, "glimmore: wrote %s\n",
                     os::utf8_of(os::path_of(folder) / name).c_str());
        show_note(std::string("스크린샷 ") + name + " 저장: " + folder, 6);
        return;
    }
    const std::string why = i < 10000 ? std::strerror(errno) : "shot0001..shot9999 all exist";
    std::fprintf(stderr, "glimmore: cannot write a screenshot in %s: %s\n", folder.c_str(),
                 why.c_str());
    show_note("스크린샷을 저장하지 못했습니다: " + why, 10);
    // The box goes with a window on the screen: the dummy driver shows none
    // (and on Windows the box would still open, and wait for a click).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) return;
    const std::string text = "스크린샷을 저장하지 못했습니다.\n" + folder + "\n" + why;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "GLIMMORE", text.c_str(), sdl::window());
}

} // namespace platform::window
