#!/usr/bin/env bash
# Builds every fuzz target and runs each for a short time (default 30 s);
# a crash in any fails the run. Used by CI.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
"$here/scripts/fuzz-build.sh"
start=$SECONDS
failed=()
for src in "$here"/fuzz/*_fuzz.cpp; do
  target="$(basename "$src" _fuzz.cpp)"
  echo "== fuzz $target for ${seconds}s"
  GLIMMORE_FUZZ_NO_BUILD=1 "$here/scripts/fuzz.sh" "$target" "$seconds" 2>"$here/build-fuzz/$target.log" ||
    { failed+=("$target"); tail -n 60 "$here/build-fuzz/$target.log"; }
  grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "$here/build-fuzz/$target.log" || true
done
echo "fuzz smoke run: $((SECONDS - start))s"
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
