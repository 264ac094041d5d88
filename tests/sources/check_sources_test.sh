#!/usr/bin/env bash
# scripts/check-sources.sh against a copy of src/ with one leak planted at a
# time: each must be refused, naming the file, and the same lines inside
# the operating-system seam (or in a comment) must pass.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/check-sources-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$root/scripts/check-sources.sh" "$work/scripts/"
cp -r "$root/src" "$work/src"

failed=0 passed=0
# check FOLDER LINE WANT: WANT is "refused" or "passes".
check() {
  local folder="$1" line="$2" want="$3" file="$work/src/$1/planted_leak.cpp" got err
  printf '%s\n' "$line" >"$file"
  if err="$(bash "$work/scripts/check-sources.sh" 2>&1)"; then got=passes; else got=refused; fi
  rm -f "$file"
  if [ "$got" != "$want" ]; then
    echo "FAIL: src/$folder: '$line' $got, expected $want"$'\n'"$err" >&2
    failed=$((failed + 1))
  elif [ "$got" = refused ] && [[ "$err" != *"src/$folder/planted_leak.cpp"* ]]; then
    echo "FAIL: src/$folder: '$line' refused without naming the file:"$'\n'"$err" >&2
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

bash "$work/scripts/check-sources.sh" || {
  echo "FAIL: the copy of src/ is refused as it is" >&2
  exit 1
}
check play '#include <unistd.h>' refused
check editor '#include <sys/stat.h>' refused
check tool '#include <getopt.h>' refused
check editor 'const char* home = std::getenv("HOME");' refused
check tool 'bool t = isatty(1) != 0;' refused
check tool 'int child = fork();' refused
check platform/host 'std::FILE* f = std::fopen(name, "rb");' refused
check platform/host 'const auto here = std::filesystem::current_path();' refused
check tool 'char* made = mkdtemp(name);' refused
check platform/os/posix '#include <unistd.h>' passes
check platform/os/posix 'std::FILE* f = std::fopen(name, "rb");' passes
check play '// fopen(name) would not take a UTF-8 name everywhere' passes
echo "check-sources: $passed passed, $failed failed"
((failed == 0))
