#!/usr/bin/env bash
# The Windows build under Wine, in a Wine prefix of its own
# (build-windows/wine; the user's ~/.wine is never touched):
#  1. every unit and scenario test binary, each run once (a Wine start costs
#     about half a second, so not one process per test as under ctest);
#  2. the sample game's demo and walkthrough played by glimmore.exe and by
#     the Linux program: screenshots, transcripts, sound logs and save games
#     byte for byte the same, and the author tool's output too;
#  3. a folder with a Hangul name as --dir and as the working folder, with
#     a save game made in it;
#  4. the zip unpacked into a folder named "게임 폴더" and run there with
#     --sample and headless, output as on Linux;
#  5. the installer installed and uninstalled silently;
#  6. a window under Xvfb: keys typed into it start play, and closing it
#     (Alt+F4, as the desktop's close) goes the quit command's way.
# Needs the native build (scripts/build.sh); builds the Windows one itself.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
t0=$SECONDS
[ -x build/glimmore ] && [ -f build/icons/glimmore.ico ] || ./scripts/build.sh >/dev/null
./scripts/build-windows.sh >/dev/null
./scripts/package-windows.sh
t_built=$SECONDS

wb="$here/build-windows/cmake"
runs="$here/build-windows/runs"
rm -rf "$runs"
mkdir -p "$runs"
export WINEPREFIX="$here/build-windows/wine" WINEDEBUG=-all LC_ALL=C.UTF-8
# No browser or .NET engine for the prefix: nothing here needs them, and
# their installers would ask in a window.
export WINEDLLOVERRIDES="mscoree=;mshtml="
wine=/usr/lib/wine/wine64
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
# The Windows user's folders in the prefix: where %APPDATA% and %LOCALAPPDATA% are.
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData"
winpath() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

failed=0
fail() {
  echo "test-windows: FAILED: $*" >&2
  failed=$((failed + 1))
}

# 1. The test binaries, each once, in its own working folder, a few at a
#    time (the tool's take the longest).
export GLIMMORE_BIN
GLIMMORE_BIN="$(winpath "$wb/glimmore.exe")"
t_tests=$SECONDS
run_binary() { # test binary
  local name
  name="$(basename "$1" .exe)"
  mkdir -p "$runs/$name"
  local start=$SECONDS status=ok
  (cd "$runs/$name" && timeout 600 "$wine" "$1" --gtest_brief=1 >"$runs/$name.log" 2>&1) || status=FAILED
  echo "$status $((SECONDS - start))" >"$runs/$name.status"
}
binaries=("$wb"/test_tool.exe "$wb"/test_scenario.exe)
for exe in "$wb"/test_*.exe; do
  case "$exe" in */test_tool.exe | */test_scenario.exe) ;; *) binaries+=("$exe") ;; esac
done
at_once=$(($(nproc) / 2))
((at_once > 0)) || at_once=1
printf '%s\n' "${binaries[@]}" | xargs -P "$at_once" -I{} \
  bash -c "$(declare -f run_binary); wine='$wine' runs='$runs' run_binary {}"
passed_tests=0
failed_tests=0
for exe in "${binaries[@]}"; do
  name="$(basename "$exe" .exe)"
  log="$runs/$name.log"
  read -r status secs <"$runs/$name.status"
  p="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log" | tail -1)"
  f="$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below.*/\1/p' "$log" | tail -1)"
  s="$(sed -n "s/^\[  SKIPPED \] \([0-9]*\) tests\?[.,].*/\1/p" "$log" | tail -1)"
  passed_tests=$((passed_tests + ${p:-0}))
  failed_tests=$((failed_tests + ${f:-0}))
  echo "test-windows: $name: ${p:-0} passed, ${f:-0} failed, ${s:-0} skipped, ${secs} s ($status)"
  if [ "$status" != ok ]; then
    fail "$name (see $log)"
    grep -E '^\[  FAILED  \]|^wine: Unhandled' "$log" | head -20 >&2 || true
  fi
done
echo "test-windows: unit and scenario tests under Wine: $passed_tests passed, $failed_tests failed in $((SECONDS - t_tests)) s"
# Ctrl+C reaches only a program with a console: the one test of it once more
# under a terminal of its own (script gives it one), where it must pass, not
# skip. Wine draws on that terminal, so the result is read from the report.
rm -f "$runs/ctrl-c.xml"
(cd "$runs" && script -qec "'$wine' '$wb/test_platform.exe' --gtest_output=xml:ctrl-c.xml \
  --gtest_filter=OsWindows.CtrlCAndCtrlBreakAreTheInterruptRequest" /dev/null </dev/null >/dev/null 2>&1) ||
  fail "Ctrl+C under a console: the test failed (see $runs/ctrl-c.xml)"
if ! grep -q 'tests="1" failures="0"' "$runs/ctrl-c.xml" 2>/dev/null || grep -q '<skipped' "$runs/ctrl-c.xml"; then
  fail "Ctrl+C under a console: not run or skipped (see $runs/ctrl-c.xml)"
fi

# 2. The sample game played by both programs, every file they write compared.
same_files() { # what; folder A; folder B
  if ! diff -r "$2" "$3" >/dev/null; then
    fail "$1: the Windows and Linux runs differ"
    diff -rq "$2" "$3" >&2 || true
  fi
}
play_both() { # name; key script; extra options...
  local name="$1" keys="$2"
  shift 2
  for side in linux windows; do
    local d="$runs/$name-$side"
    mkdir -p "$d/game"
    cp build/games/sample/glimmore.dat "$d/game/"
    cp "$keys" "$d/keys.txt"
    local args=(--headless --keys keys.txt --dir game --screenshot shot.png --transcript transcript.txt
      --sound-log sound.txt "$@")
    if [ "$side" = linux ]; then
      (cd "$d" && "$here/build/glimmore" "${args[@]}" >stdout.txt 2>stderr.txt) || fail "$name: the Linux run failed"
    else
      (cd "$d" && "$wine" "$wb/glimmore.exe" "${args[@]}" >stdout.txt 2>stderr.txt) || fail "$name: the Windows run failed"
    fi
    rm "$d/keys.txt"
  done
  same_files "$name" "$runs/$name-linux" "$runs/$name-windows"
}
play_both demo games/sample/demo.keys --seed 1
play_both walkthrough games/sample/walkthrough.keys --seed 7
[ -f "$runs/walkthrough-windows/game/HERO.SAV" ] || fail "walkthrough: no save game made"
# The author tool on the same game and save.
for side in linux windows; do
  d="$runs/tool-$side"
  mkdir -p "$d"
  cp build/games/sample/glimmore.dat "$runs/walkthrough-linux/game/HERO.SAV" "$d/"
  if [ "$side" = linux ]; then tool=("$here/build/glimmore-tool"); else tool=("$wine" "$wb/glimmore-tool.exe"); fi
  (cd "$d" && "${tool[@]}" export glimmore.dat -o game.json && "${tool[@]}" save HERO.SAV -o save.json &&
    "${tool[@]}" map glimmore.dat map.png && "${tool[@]}" pictures glimmore.dat 그림 &&
    "${tool[@]}" import game.json -o again.dat && "${tool[@]}" save --import save.json -o AGAIN.SAV) \
    >"$d/../tool-$side.out" 2>&1 || fail "tool: the $side run failed (see $runs/tool-$side.out)"
done
same_files tool "$runs/tool-linux" "$runs/tool-windows"
cmp -s "$runs/tool-windows/again.dat" "$runs/tool-windows/glimmore.dat" &&
  cmp -s "$runs/tool-windows/AGAIN.SAV" "$runs/tool-windows/HERO.SAV" ||
  fail "tool: the game or the save game did not come back the same through JSON"

# 3. A Hangul folder as --dir, and as the working folder, a save game made in it.
hangul="$runs/한글 폴더"
mkdir -p "$hangul/게임"
cp build/games/sample/glimmore.dat "$hangul/게임/"
cp games/sample/walkthrough.keys "$hangul/열쇠.keys"
(cd "$runs" && "$wine" "$wb/glimmore.exe" --headless --keys "한글 폴더/열쇠.keys" --dir "한글 폴더/게임" \
  --seed 7 --transcript "한글 폴더/기록.txt" >/dev/null 2>&1) || fail "Hangul --dir: the run failed"
cmp -s "$hangul/기록.txt" "$runs/walkthrough-linux/transcript.txt" || fail "Hangul --dir: the transcript differs"
cmp -s "$hangul/게임/HERO.SAV" "$runs/walkthrough-linux/game/HERO.SAV" || fail "Hangul --dir: no save game, or another"
rm -f "$hangul/게임/HERO.SAV"
(cd "$hangul/게임" && "$wine" "$wb/glimmore.exe" --headless --keys ../열쇠.keys --seed 7 \
  --screenshot ../화면.png >/dev/null 2>&1) || fail "Hangul working folder: the run failed"
cmp -s "$hangul/게임/HERO.SAV" "$runs/walkthrough-linux/game/HERO.SAV" || fail "Hangul working folder: no save game, or another"
cmp -s "$hangul/화면.png" "$runs/walkthrough-linux/shot.png" || fail "Hangul working folder: the screenshot differs"

# 4. The zip, unpacked into "게임 폴더", with --sample and headless.
zip="$(ls build-windows/dist/glimmore-*-win64.zip)"
unpacked="$runs/게임 폴더"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
rm -rf "$appdata/Roaming/glimmore"
# --sample puts the game in the per-user folder and plays it there.
(cd "$unpacked" && "$wine" ./glimmore.exe --sample --headless --keys "$here/games/sample/demo.keys" --seed 1 \
  --transcript 기록.txt --screenshot 화면.png >sample.out 2>&1) || fail "zip --sample: the run failed"
cmp -s "$unpacked/기록.txt" "$runs/demo-linux/transcript.txt" || fail "zip --sample: the transcript differs"
cmp -s "$unpacked/화면.png" "$runs/demo-linux/shot.png" || fail "zip --sample: the screenshot differs"
[ -f "$appdata/Roaming/glimmore/sample/glimmore.dat" ] || fail "zip --sample: the game is not in %APPDATA%\\glimmore\\sample"
mkdir -p "$unpacked/내 게임"
cp "$unpacked/games/sample/glimmore.dat" "$unpacked/내 게임/"
(cd "$unpacked/내 게임" && "$wine" ../glimmore.exe --headless --keys "$here/games/sample/walkthrough.keys" --seed 7 \
  --transcript ../기록2.txt >/dev/null 2>&1) || fail "zip headless: the run failed"
cmp -s "$unpacked/기록2.txt" "$runs/walkthrough-linux/transcript.txt" || fail "zip headless: the transcript differs"
cmp -s "$unpacked/내 게임/HERO.SAV" "$runs/walkthrough-linux/game/HERO.SAV" || fail "zip headless: the save game differs"

# 5. The installer, silent, then its uninstaller.
setup="$(ls build-windows/dist/glimmore-*-setup.exe)"
installed="$appdata/Local/Programs/GLIMMORE"
menu="$appdata/Roaming/Microsoft/Windows/Start Menu/Programs/GLIMMORE.lnk"
rm -rf "$installed"
"$wine" "$setup" /S || fail "installer: exit status $?"
for f in glimmore.exe glimmore-tool.exe SDL2.dll README.txt COPYING.txt games/sample/glimmore.dat; do
  cmp -s "$installed/$f" "build-windows/dist/stage/$f" || fail "installer: $f not installed as packed"
done
[ -f "$installed/uninstall.exe" ] || fail "installer: no uninstaller"
[ -f "$menu" ] || fail "installer: no Start-menu entry"
"$wine" "$installed/glimmore.exe" --version >"$runs/installed-version.txt" 2>&1 || fail "installed program: --version failed"
"$wine" "$installed/uninstall.exe" /S || fail "uninstaller: exit status $?"
# The uninstaller copies itself away and runs from there: wait for it to end.
"${wine%64}server64" -w 2>/dev/null || true
[ ! -e "$installed" ] || fail "uninstaller: left $(ls "$installed" | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "uninstaller: left the Start-menu entry"
[ -f "$appdata/Roaming/glimmore/sample/glimmore.dat" ] || fail "uninstaller: took the user's games with it"

# 6. A window on a display of our own (the first free number from 90).
for n in $(seq 90 130); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
# The display goes with the script, however it ends (left running, it
# outlived every run and held its number).
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
window="$runs/window"
mkdir -p "$window"
cp build/games/sample/glimmore.dat "$window/"
(
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  cd "$window"
  "$wine" "$wb/glimmore.exe" --dir . --seed 1 --transcript transcript.txt >out.txt 2>err.txt &
  program=$!
  id=
  for _ in $(seq 80); do
    id="$(xdotool search --name GLIMMORE 2>/dev/null | head -1)" && [ -n "$id" ] && break
    sleep 0.25
  done
  [ -n "$id" ] || { echo "no window"; kill "$program"; exit 1; }
  sleep 1
  xdotool key --window "$id" Return # the main menu's first entry: play
  sleep 1.5
  # The first close asks, as the quit command does; a second one ends at once.
  for _ in 1 2 3; do
    kill -0 "$program" 2>/dev/null || break
    xdotool key --window "$id" alt+F4
    sleep 1.5
  done
  if kill -0 "$program" 2>/dev/null; then
    echo "still running after three closes"
    kill "$program"
    exit 1
  fi
  wait "$program"
) >"$window.log" 2>&1 || fail "window: $(tail -1 "$window.log") (see $window/)"
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
grep -q "게임 실행하기" "$window/transcript.txt" && grep -q "솔바람 마을" "$window/transcript.txt" ||
  fail "window: the keys did not start play (see $window/transcript.txt)"

zip_size=$(stat -c %s "$zip")
setup_size=$(stat -c %s "$setup")
echo "test-windows: zip $zip_size bytes, installer $setup_size bytes"
echo "test-windows: built in $((t_built - t0)) s, all in $((SECONDS - t0)) s"
if ((failed)); then
  echo "test-windows: $failed checks failed" >&2
  exit 1
fi
echo "test-windows: $passed_tests passed, $failed_tests failed"
