#!/usr/bin/env bash
# Runs one fuzz target: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# The run starts from the seeds in fuzz/corpus/TARGET and keeps what it
# learns in build-fuzz/corpus/TARGET (the repository's corpus stays small).
# A crash leaves its input in build-fuzz/findings/TARGET/ and fails the run;
# minimise it (see fuzz/README.md) and add it to fuzz/corpus/TARGET.
# Set GLIMMORE_FUZZ_NO_BUILD=1 to use the targets already built.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if (($# < 2)); then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  echo "targets: $(cd "$here/fuzz" && ls *_fuzz.cpp | sed 's/_fuzz.cpp//' | tr '\n' ' ')" >&2
  exit 2
fi
target="$1" seconds="$2"
shift 2
[ -f "$here/fuzz/${target}_fuzz.cpp" ] || { echo "no fuzz target $target" >&2; exit 2; }
[ "${GLIMMORE_FUZZ_NO_BUILD:-0}" = 1 ] || "$here/scripts/fuzz-build.sh"
work="$here/build-fuzz/corpus/$target"
findings="$here/build-fuzz/findings/$target"
mkdir -p "$work" "$findings"
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/"
  -print_final_stats=1)
dict="$here/fuzz/dict/$target.dict"
[ -f "$dict" ] && args+=(-dict="$dict")
run_dir="$(mktemp -d)"
trap 'rm -rf "$run_dir"' EXIT
# The targets write files (saves, screenshots) in the folder they run in.
cd "$run_dir"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}" \
  "$here/build-fuzz/fuzz/fuzz_$target" "${args[@]}" "$@" "$work" "$here/fuzz/corpus/$target"
