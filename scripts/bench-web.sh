#!/usr/bin/env bash
# Measures the web build (scripts/build-web.sh) in headless Chromium and
# prints each figure beside its goal. IDLE_SECONDS (default 60) is how long
# the idle CPU is sampled, on a blank page and at the menu; SECONDS_PER_RUN
# (default 10) how long the play loop is.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/web-deps.sh" >/dev/null
exec node "$here/tests/web/bench.mjs"
