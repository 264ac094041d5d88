#!/usr/bin/env bash
# Makes the screenshots in docs/ from the sample game, headless and with a
# fixed seed: the title screen, the play screen at the smithy's counter, the
# item picture editor and the map editor.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/lib/install.sh"
build="$here/build-run"
"$here/scripts/deps.sh" --run
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMMORE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(build_jobs)" --target glimmore sample_game >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shot NAME KEYS: the screen where the key script ends, as docs/NAME.png.
shot() {
  rm -rf "${work:?}"/*
  cp "$build/games/sample/glimmore.dat" "$work/glimmore.dat"
  printf '%s' "$2" >"$work/keys"
  # A run that ends in make mode reports its recovery file: said only on failure.
  "$build/glimmore" --headless --seed 7 --dir "$work" --keys "$work/keys" \
    --screenshot "$here/docs/$1.png" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  echo "docs/$1.png"
}

downs() { local i; for ((i = 0; i < $1; i++)); do printf '<Down>'; done; }

# Play, and the title settles.
shot screenshot-title '<Enter>'
# Play; past the title; east twice (동) to the smithy; use (이용), buy (산다).
shot screenshot-play '<Enter><Space>ehd<Enter>ehd<Enter>dldyd<Enter>tksek<Enter>'
# Make; the item picture editor, ninth in the editor menu.
shot screenshot-pictures "<Down><Enter>$(downs 8)<Enter>"
# Make; the map editor, first in the editor menu.
shot screenshot-map '<Down><Enter><Enter>'
