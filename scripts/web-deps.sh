#!/usr/bin/env bash
# Installs what the web build and its browser test need, when missing: the
# Debian packages, and the test's npm packages (tests/web/package-lock.json).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
pkgs=(emscripten binaryen nodejs chromium) # npm comes with nodejs
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get install -y "${missing[@]}" || {
    "${sudo_cmd[@]}" apt-get update && "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
  }
fi
cd "$here/tests/web"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
