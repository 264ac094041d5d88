#!/usr/bin/env bash
# Installs what the fuzz targets need on top of the normal build: clang 14
# with its libFuzzer and sanitizer runtimes.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exec "$here/scripts/deps.sh" clang-14 libclang-rt-14-dev
