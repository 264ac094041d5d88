#!/usr/bin/env bash
# Installs the Debian packages the benchmarks need (bench/ and
# scripts/bench-window.sh), when any is missing. Not needed to build or test.
set -euo pipefail
pkgs=(libbenchmark-dev xvfb xdotool libx11-dev libxtst-dev)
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
