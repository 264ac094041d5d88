#!/usr/bin/env bash
# Installs what the web build and its browser test need, when missing: the
# Debian packages (on top of the normal build's, which makes the sample game
# the page carries), and the test's npm packages (tests/web/package-lock.json).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# Debian 12's nodejs leaves npm to a package of its own; a nodejs from
# elsewhere may bring its own npm, which that package would clash with.
extra=()
command -v npm >/dev/null || extra+=(npm)
"$here/scripts/deps.sh" emscripten binaryen nodejs chromium firefox-esr "${extra[@]}"
cd "$here/tests/web"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
