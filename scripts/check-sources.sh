#!/usr/bin/env bash
# Source rules: SDL stays behind src/platform/.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rlE '#\s*include\s*[<"]SDL' src tests bench tools 2>/dev/null | grep -v '^src/platform/' || true)
if [ -n "$bad" ]; then
  echo "SDL headers included outside src/platform/:" >&2
  echo "$bad" >&2
  exit 1
fi
