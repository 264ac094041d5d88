#!/usr/bin/env bash
# Installs what is missing, builds, checks the source rules and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/check-sources.sh"
"$here/scripts/check-format.sh"
"$here/scripts/build.sh"
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
