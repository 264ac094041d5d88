#!/usr/bin/env bash
# Builds the web version and runs its page in headless Chromium against the
# native program (which scripts/build.sh has built into build/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/web-deps.sh"
"$here/scripts/build-web.sh"
cd "$here"
node tests/web/page_test.mjs
