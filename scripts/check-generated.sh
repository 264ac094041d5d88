#!/usr/bin/env bash
# The generated font tables are what their generators make from the Debian
# font packages today (scripts/deps.sh installs both): each generator runs
# into a temporary file, which must equal the committed table byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/install.sh
install_packages --quiet python3 unifont console-setup-linux
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# generator, then the table it writes, then how to name the output.
checks=(
  "tools/gen_ascii_font.py src/console/font_ascii_data.cpp --out"
  "tools/gen_bgi_font8x8.py src/platform/bgi/bgi_font8x8_data.cpp"
  "tools/gen_jamo_font.py src/console/font_jamo_data.cpp --out"
)
failed=0
for c in "${checks[@]}"; do
  read -r tool table out_option <<<"$c"
  got="$tmp/$(basename "$table")"
  if ! python3 "$tool" ${out_option:+"$out_option"} "$got" >"$tmp/log" 2>&1; then
    cat "$tmp/log" >&2
    echo "check-generated: $tool failed" >&2
    failed=1
  elif ! cmp -s "$got" "$table"; then
    echo "check-generated: $table differs from what $tool writes now; run it and commit the result" >&2
    diff -u "$table" "$got" | head -20 >&2 || true
    failed=1
  fi
done
exit "$failed"
