#!/usr/bin/env bash
# Builds every fuzz target and runs each for a short time (default 30 s);
# a crash in any fails the run. Used by CI. The targets run several at a
# time, each on one core: half the machine's cores, at most four
# (GLIMMORE_FUZZ_PARALLEL=N to choose).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
"$here/scripts/fuzz-build.sh"
cores="$(nproc)"
parallel="${GLIMMORE_FUZZ_PARALLEL:-$(((cores / 2 < 1) ? 1 : (cores / 2 > 4 ? 4 : cores / 2)))}"
start=$SECONDS
targets=()
for src in "$here"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" _fuzz.cpp)"); done
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  echo "== fuzz $target for ${seconds}s"
  rm -f "$here/build-fuzz/$target.status"
  (
    status=0
    GLIMMORE_FUZZ_NO_BUILD=1 "$here/scripts/fuzz.sh" "$target" "$seconds" \
      >/dev/null 2>"$here/build-fuzz/$target.log" || status=$?
    echo "$status" >"$here/build-fuzz/$target.status"
  ) &
done
wait
failed=()
for target in "${targets[@]}"; do
  if [ "$(cat "$here/build-fuzz/$target.status" 2>/dev/null)" != 0 ]; then
    failed+=("$target")
    tail -n 60 "$here/build-fuzz/$target.log"
  fi
  echo "== $target"
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|#[0-9]+ +DONE)' \
    "$here/build-fuzz/$target.log" || true
done
echo "fuzz smoke run: $((SECONDS - start))s"
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
