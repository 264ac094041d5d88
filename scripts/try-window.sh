#!/usr/bin/env bash
# A manual check of the desktop behaviour in a real window (not run by CI):
# an X server (Xvfb) with a window manager (twm), the program started in a
# scratch folder, make mode entered and a map cell changed, then the window
# closed twice as the window manager's close button does. Prints the window
# title and size hints, what ended up in the folder, and the program's
# standard error; leaves the screenshots it took in the scratch folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" xvfb twm xdotool x11-utils libx11-dev gcc
"$here/scripts/build.sh" >/dev/null

work=$(mktemp -d)
# WM_DELETE_WINDOW, as a window manager's close button sends it.
cat >"$work/close.c" <<'C'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* d = XOpenDisplay(0);
    if (!d) return 1;
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = strtoul(argv[1], 0, 0);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XCloseDisplay(d);
    return 0;
}
C
gcc "$work/close.c" -o "$work/close" -lX11

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
twm >/dev/null 2>&1 &
sleep 1
mkdir "$work/game"
(cd "$work/game" && exec "$here/build/glimmore" 2>"$work/err.txt") &
prog=$!
sleep 2
win=$(xdotool search --name GLIMMORE | head -1)
xprop -id "$win" _NET_WM_NAME WM_NORMAL_HINTS
for k in Down Return Return space F10; do xdotool key --window "$win" "$k"; sleep 0.5; done
"$work/close" "$win"
sleep 1
kill -0 $prog 2>/dev/null && echo "after one close: still running, the leave question is up"
xdotool key --window "$win" F12
sleep 0.5
xprop -id "$win" _NET_WM_NAME
"$work/close" "$win"
sleep 1
if kill -0 $prog 2>/dev/null; then echo "after two closes: still running (wrong)"; kill $prog; else
  echo "after two closes: ended"; fi
echo "folder $work/game:"
ls "$work/game"
cat "$work/err.txt"
