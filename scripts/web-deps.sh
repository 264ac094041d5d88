#!/usr/bin/env bash
# Installs what the web build and its browser test need, when missing: the
# Debian packages (on top of the normal build's, which makes the sample game
# the page carries), and the test's npm packages (tests/web/package-lock.json).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" emscripten binaryen nodejs chromium firefox-esr # npm comes with nodejs
cd "$here/tests/web"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
