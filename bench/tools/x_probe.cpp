// Measures the window from outside, on an X display (scripts/bench-window.sh):
//   x_probe first-picture BIN ARGS...  starts BIN, prints the milliseconds
//                                      from exec to the first non-black pixel
//                                      on the screen, then ends BIN
//   x_probe key-latency N              presses Down and Up in turn, N times,
//                                      and prints the median milliseconds from
//                                      each press to the first changed pixel
//   x_probe key NAME                   presses and releases the key NAME
// The display's root starts black (Xvfb -br); the program's window is the
// only thing drawn on it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Root {
    Display* dpy;
    Window root;
    int width, height;
};

Root open_screen() {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "x_probe: no display\n");
        std::exit(1);
    }
    int s = DefaultScreen(dpy);
    return {dpy, RootWindow(dpy, s), DisplayWidth(dpy, s), DisplayHeight(dpy, s)};
}

// The middle 640 x 480 of the screen, where the window (scale 1) stands.
std::vector<char> grab(const Root& sc) {
    const int w = std::min(640, sc.width), h = std::min(480, sc.height);
    XImage* img = XGetImage(sc.dpy, sc.root, (sc.width - w) / 2, (sc.height - h) / 2, w, h,
                            AllPlanes, ZPixmap);
    std::vector<char> px(img->data, img->data + size_t(img->bytes_per_line) * img->height);
    XDestroyImage(img);
    return px;
}

bool any_lit(const std::vector<char>& px) {
    return std::any_of(px.begin(), px.end(), [](char c) { return c != 0; });
}

void press(const Root& sc, const char* name) {
    KeyCode code = XKeysymToKeycode(sc.dpy, XStringToKeysym(name));
    XTestFakeKeyEvent(sc.dpy, code, True, 0);
    XTestFakeKeyEvent(sc.dpy, code, False, 0);
    XFlush(sc.dpy);
}

int first_picture(char** argv) {
    Root sc = open_screen();
    // The pointer in the middle gives the new window the keyboard focus.
    XTestFakeMotionEvent(sc.dpy, -1, sc.width / 2, sc.height / 2, 0);
    XSync(sc.dpy, False);
    const Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    double ms = -1;
    while (ms_since(start) < 10000) {
        if (any_lit(grab(sc))) {
            ms = ms_since(start);
            break;
        }
        usleep(500);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f\n", ms);
    return ms < 0;
}

int key_latency(int n) {
    Root sc = open_screen();
    XTestFakeMotionEvent(sc.dpy, -1, sc.width / 2, sc.height / 2, 0);
    XSync(sc.dpy, False);
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const std::vector<char> before = grab(sc);
        const Clock::time_point t = Clock::now();
        press(sc, i % 2 ? "Up" : "Down");
        while (ms_since(t) < 1000 && grab(sc) == before) {}
        times.push_back(ms_since(t));
        usleep(150000); // let the key be taken before the next
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f\n", times[times.size() / 2]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "first-picture") == 0) return first_picture(argv + 2);
    if (argc == 3 && std::strcmp(argv[1], "key-latency") == 0)
        return key_latency(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "key") == 0) {
        Root sc = open_screen();
        XTestFakeMotionEvent(sc.dpy, -1, sc.width / 2, sc.height / 2, 0);
        press(sc, argv[2]);
        XSync(sc.dpy, False);
        return 0;
    }
    std::fprintf(stderr, "usage: x_probe first-picture BIN ARGS... | key-latency N | key NAME\n");
    return 2;
}
