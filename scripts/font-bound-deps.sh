#!/usr/bin/env bash
# Installs the Debian packages tools/jamo_font_bound.py needs (an integer
# program solver and its Python interface), when any is missing. Not needed to
# build, test or regenerate the fonts.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exec "$here/scripts/deps.sh" --run coinor-cbc python3-pulp
