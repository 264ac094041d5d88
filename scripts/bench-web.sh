#!/usr/bin/env bash
# Measures the web build (scripts/build-web.sh) in headless Chromium and
# prints each figure beside its goal. SECONDS_PER_RUN (default 10) is how
# long the idle CPU and the play loop are sampled.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/web-deps.sh" >/dev/null
exec node "$here/tests/web/bench.mjs"
