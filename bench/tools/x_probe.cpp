// Measures the window from outside, on an X display (scripts/bench-window.sh):
//   x_probe first-picture BIN ARGS...  starts BIN, prints the milliseconds
//                                      from exec to the first non-black pixel
//                                      on the screen and the CPU milliseconds
//                                      BIN had used by then, then ends BIN
//   x_probe key-latency N [copy]       presses Down and Up in turn, N times,
//                                      and prints the median milliseconds from
//                                      each press to the first changed pixel
//   x_probe key NAME                   presses and releases the key NAME
// The display's root starts black (Xvfb -br); the program's window is the
// only thing drawn on it. The screen is read through shared memory: a read
// over the connection (1.2 MB, "copy") takes about 3 ms and keeps the server
// from drawing meanwhile, so most of what it measured was its own cost.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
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

// Reads the middle 640 x 480 of the screen, where the window (scale 1)
// stands: through a shared-memory image when the server offers one,
// otherwise (or when asked) over the connection.
class Grabber {
  public:
    Grabber(const Root& sc, bool copy) : sc_(sc) {
        w_ = std::min(640, sc.width);
        h_ = std::min(480, sc.height);
        x_ = (sc.width - w_) / 2;
        y_ = (sc.height - h_) / 2;
        if (!copy && XShmQueryExtension(sc.dpy)) attach();
    }
    ~Grabber() {
        if (!img_) return;
        XShmDetach(sc_.dpy, &info_);
        XDestroyImage(img_);
        shmdt(info_.shmaddr);
    }
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;

    std::vector<char> grab() {
        if (img_ && XShmGetImage(sc_.dpy, sc_.root, img_, x_, y_, AllPlanes))
            return {img_->data, img_->data + size_t(img_->bytes_per_line) * img_->height};
        XImage* img = XGetImage(sc_.dpy, sc_.root, x_, y_, w_, h_, AllPlanes, ZPixmap);
        std::vector<char> px(img->data, img->data + size_t(img->bytes_per_line) * img->height);
        XDestroyImage(img);
        return px;
    }

  private:
    void attach() {
        const int s = DefaultScreen(sc_.dpy);
        img_ = XShmCreateImage(sc_.dpy, DefaultVisual(sc_.dpy, s), DefaultDepth(sc_.dpy, s),
                               ZPixmap, nullptr, &info_, w_, h_);
        if (!img_) return;
        info_.shmid =
            shmget(IPC_PRIVATE, size_t(img_->bytes_per_line) * img_->height, IPC_CREAT | 0600);
        info_.shmaddr = img_->data =
            info_.shmid < 0 ? nullptr : static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        if (!info_.shmaddr || info_.shmaddr == reinterpret_cast<char*>(-1) ||
            !XShmAttach(sc_.dpy, &info_)) {
            img_->data = nullptr;
            XDestroyImage(img_);
            img_ = nullptr;
            return;
        }
        XSync(sc_.dpy, False);
        shmctl(info_.shmid, IPC_RMID, nullptr); // freed once both sides let go
    }

    const Root& sc_;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    XImage* img_ = nullptr;
    XShmSegmentInfo info_{};
};

// CPU time of every thread of a process so far, in milliseconds.
double cpu_ms(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            if (FILE* f = std::fopen((dir + "/" + e->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long v = 0;
                if (std::fscanf(f, "%llu", &v) == 1) ns += static_cast<double>(v);
                std::fclose(f);
            }
        }
        closedir(d);
    }
    return ns / 1e6;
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
    Grabber screen(sc, false);
    // The window of a run just ended may still be on the screen for a moment.
    for (int i = 0; i < 2000 && any_lit(screen.grab()); ++i) usleep(1000);
    const Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    double ms = -1, cpu = -1;
    while (ms_since(start) < 10000) {
        if (any_lit(screen.grab())) {
            ms = ms_since(start);
            cpu = cpu_ms(pid);
            break;
        }
        usleep(500);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %.1f\n", ms, cpu);
    return ms < 0;
}

int key_latency(int n, bool copy) {
    Root sc = open_screen();
    XTestFakeMotionEvent(sc.dpy, -1, sc.width / 2, sc.height / 2, 0);
    XSync(sc.dpy, False);
    Grabber screen(sc, copy);
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const std::vector<char> before = screen.grab();
        const Clock::time_point t = Clock::now();
        press(sc, i % 2 ? "Up" : "Down");
        while (ms_since(t) < 1000 && screen.grab() == before) {}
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
    if ((argc == 3 || (argc == 4 && std::strcmp(argv[3], "copy") == 0)) &&
        std::strcmp(argv[1], "key-latency") == 0)
        return key_latency(std::atoi(argv[2]), argc == 4);
    if (argc == 3 && std::strcmp(argv[1], "key") == 0) {
        Root sc = open_screen();
        XTestFakeMotionEvent(sc.dpy, -1, sc.width / 2, sc.height / 2, 0);
        press(sc, argv[2]);
        XSync(sc.dpy, False);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: x_probe first-picture BIN ARGS... | key-latency N [copy] | key NAME\n");
    return 2;
}
