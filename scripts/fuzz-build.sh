#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ with clang 14, with
# AddressSanitizer and UndefinedBehaviorSanitizer and no recovery, so any
# memory fault or undefined behaviour stops the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/fuzz-deps.sh" >&2
flags="-g -O2 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link"
flags+=" -fno-sanitize-recover=all -fsanitize-coverage-ignorelist=$here/fuzz/coverage_ignore.txt"
cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DGLIMMORE_TESTS=OFF -DGLIMMORE_FUZZ=ON >/dev/null
. "$here/scripts/lib/install.sh"
jobs="$(build_jobs)"
cmake --build "$here/build-fuzz" -j"$jobs" >&2
