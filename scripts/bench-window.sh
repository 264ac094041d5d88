#!/usr/bin/env bash
# Measures the program in a real window on a virtual X display (Xvfb) and
# prints each figure beside its goal. CPU is given as a share of one core.
#
#   scripts/bench-window.sh [BIN ...]
#
# BIN defaults to build/glimmore; with several binaries (say, two builds to
# compare) each is measured in turn with the same steps, one column each.
# SECONDS_PER_RUN (default 10) is how long each CPU figure is sampled.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/bench-deps.sh" >/dev/null
. "$here/scripts/lib/install.sh"
secs=${SECONDS_PER_RUN:-10}
bins=("$@")
((${#bins[@]})) || bins=("$here/build/glimmore")

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The probe and the game maker.
g++ -std=c++20 -O2 -o "$work/x_probe" "$here/bench/tools/x_probe.cpp" -lX11 -lXext -lXtst
make_games="$here/build/bench_make_games"
if [ ! -x "$make_games" ]; then
  cmake -S "$here" -B "$here/build" -DGLIMMORE_BENCH=ON >/dev/null
  cmake --build "$here/build" --target bench_make_games -j"$(build_jobs)" >/dev/null
fi
mkdir -p "$work/plain" "$work/wanderers" "$work/menu"
"$make_games" plain "$work/plain"
"$make_games" wanderers "$work/wanderers"

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Run time of every thread of a process, in nanoseconds.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$t" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}

# Starts BIN in DIR with ARGS; waits until its window shows a picture.
start_app() {
  local bin=$1 dir=$2
  shift 2
  (cd "$dir" && exec "$bin" --scale 1 "$@") &
  app_pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name GLIMMORE >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 1
}
stop_app() { # a build that answers SIGTERM with a question gets SIGKILL after 5 s
  kill "$app_pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# CPU share of one core over secs seconds, in per cent.
cpu_share() {
  local a b
  a=$(cpu_ns "$app_pid")
  sleep "$secs"
  b=$(cpu_ns "$app_pid")
  awk -v d=$((b - a)) -v s="$secs" 'BEGIN { printf "%.2f %%", d / (s * 1e7) }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A fig
# Each step runs for every binary in turn before the next step, so a change
# in the machine's load falls on all columns alike.
step_menu() { # menu idle and the key latency in the menu
  start_app "$1" "$work/menu"
  fig[menu,$2]=$(cpu_share)
  fig[key,$2]="$("$work/x_probe" key-latency 21) ms"
  fig[keycopy,$2]="$("$work/x_probe" key-latency 21 copy) ms"
  stop_app
}
step_play() { # the play loop at a real tick rate: Enter in the main menu starts the game
  local game=$3 rate=$4 row=$5
  start_app "$1" "$work/$game" --tick-rate "$rate" --seed 1
  "$work/x_probe" key Return
  sleep 1
  fig[$row,$2]=$(cpu_share)
  fig[rss,$2]="$(awk '/VmHWM/ { printf "%.1f MB", $2 / 1024 }' /proc/"$app_pid"/status)"
  fig[threads,$2]="$(awk '/Threads/ { print $2 }' /proc/"$app_pid"/status)"
  stop_app
}
step_start() { # exec to the first picture, and the CPU used by then: medians of five
  local runs
  runs=$(for _ in 1 2 3 4 5; do (cd "$work/menu" && "$work/x_probe" first-picture "$1" --scale 1); done)
  fig[start,$2]="$(cut -d' ' -f1 <<<"$runs" | median) ms"
  fig[startcpu,$2]="$(cut -d' ' -f2 <<<"$runs" | median) ms"
}
step_walk() { # headless: 10,000 walk commands (east and west in turn) on virtual time
  local keys="$work/walk.keys" t0 t1
  [ -f "$keys" ] || { printf '<Enter>'; for _ in $(seq 5000); do printf 'ehd<Enter>tj<Enter>'; done; } >"$keys"
  t0=$(date +%s%N)
  (cd "$work/plain" && "$1" --headless --keys "$keys" --seed 1 >/dev/null)
  t1=$(date +%s%N)
  fig[walk,$2]="$(awk -v d=$((t1 - t0)) 'BEGIN { printf "%.2f s", d / 1e9 }')"
}

each() {
  local i
  for i in "${!bins[@]}"; do "$1" "$(realpath "${bins[$i]}")" "$i" "${@:2}"; done
}
each step_menu
each step_play plain 100 plain100
each step_play plain 500 plain500
each step_play plain 2000 plain2000
each step_play wanderers 500 wand # its memory figures stand
each step_start
each step_walk

rows=(menu plain100 plain500 plain2000 wand rss threads start startcpu key keycopy walk)
declare -A label=(
  [menu]="menu idle CPU" [plain100]="play loop, 2 places, 100 ticks/s"
  [plain500]="play loop, 2 places, 500 ticks/s" [plain2000]="play loop, 2 places, 2000 ticks/s"
  [wand]="play loop, 30 wanderers, 500 ticks/s" [rss]="resident memory, peak"
  [threads]="threads" [start]="exec to first picture" [startcpu]="CPU used by the first picture"
  [key]="key to changed pixels, median" [keycopy]="the same, screen read over the socket"
  [walk]="headless, 10,000 walk commands"
)
declare -A goal=(
  [menu]="<= 0.3 %" [plain100]="<= 1 %" [plain500]="<= 1 %" [plain2000]="-" [wand]="<= 2 %"
  [rss]="<= 25 MB" [threads]="-" [start]="<= 50 ms" [startcpu]="-" [key]="<= 5 ms" [keycopy]="-"
  [walk]="<= 0.5 s"
)
printf '%-40s' "figure"
for i in "${!bins[@]}"; do printf ' | %-16s' "$(basename "${bins[$i]}")"; done
printf ' | goal\n'
for r in "${rows[@]}"; do
  printf '%-40s' "${label[$r]}"
  for i in "${!bins[@]}"; do printf ' | %-16s' "${fig[$r,$i]}"; done
  printf ' | %s\n' "${goal[$r]}"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
