#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs every test there: any out-of-bounds access, leak (LeakSanitizer,
# also in the program runs of the scenario tests) or undefined behaviour
# fails the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
# -O1: the sanitizers stay exact, and the JSON-heavy tool tests run several times faster than unoptimised.
flags="-O1 -fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# GLIMMORE_BUILD_JOBS caps the build's and the tests' jobs on a shared machine.
. "$here/scripts/lib/install.sh"
jobs="$(build_jobs)"
cmake --build "$here/build-asan" -j"$jobs"
cd "$here/build-asan"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  ctest --output-on-failure -j"$jobs"
