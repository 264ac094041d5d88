#!/usr/bin/env bash
# Installs what running needs, builds the program and the sample game into
# build-run/ (no tests), quietly unless something fails, and starts GLIMMORE.
# With no arguments it plays the sample game in the per-user folder
# (glimmore --sample); arguments go to the program as they are.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/lib/install.sh"
build="$here/build-run"
log="$(mktemp)"
quietly() {
  "$@" >"$log" 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
}
quietly "$here/scripts/deps.sh" --run
# Configured once; the build step configures again when CMakeLists.txt changed.
[ -f "$build/CMakeCache.txt" ] ||
  quietly cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMMORE_TESTS=OFF
quietly cmake --build "$build" -j"$(build_jobs)" --target glimmore sample_game
rm -f "$log"
(($#)) || set -- --sample
exec "$build/glimmore" "$@"
