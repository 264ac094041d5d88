#!/usr/bin/env bash
# Installs the Debian packages the benchmarks need (bench/ and
# scripts/bench-window.sh) besides the build's, when any is missing. Not
# needed to build or test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exec "$here/scripts/deps.sh" --run libbenchmark-dev xvfb xdotool libx11-dev libxext-dev libxtst-dev
