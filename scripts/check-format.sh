#!/usr/bin/env bash
# Formatting rule: every C++ file (sources, tests, benchmarks, tools) is as
# clang-format-14 leaves it with the project's .clang-format.
# Run `scripts/check-format.sh --fix` to format them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/install.sh
install_packages --quiet clang-format-14
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
if ! clang-format-14 --dry-run --Werror "${files[@]}"; then
  echo "Files not formatted: run scripts/check-format.sh --fix" >&2
  exit 1
fi
