#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# --run: only what building and running the program needs (scripts/run.sh),
# quiet unless something fails; without it also what the tests need.
# Further arguments are more packages, for the scripts that need some on top
# (scripts/fuzz-deps.sh, scripts/bench-deps.sh).
set -euo pipefail
pkgs=(g++ cmake make pkg-config libsdl2-dev libpng-dev)
pkgs+=(nlohmann-json3-dev) # glimmore-tool, which also builds the sample game
pkgs+=(libzopfli-dev zlib1g-dev) # glimmore-tool link and html: the deflate streams
quiet=0
if [ "${1:-}" = --run ]; then
  quiet=1
  shift
else
  pkgs+=(libgtest-dev libbenchmark-dev)
  pkgs+=(clang-format-14) # scripts/check-format.sh
  pkgs+=(x11-xkb-utils xkb-data) # the Korean layout's keymap in the key tests
  pkgs+=(dpkg-dev file appstream desktop-file-utils) # the install and package test (cpack looks at the binaries with file)
  pkgs+=(python3 unifont console-setup-linux) # the font generators, scripts/check-generated.sh, the font_quality test
fi
pkgs+=("$@")
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/lib/install.sh"
if ((quiet)); then
  install_packages --quiet "${pkgs[@]}"
else
  install_packages "${pkgs[@]}"
fi
