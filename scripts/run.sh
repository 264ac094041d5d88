#!/usr/bin/env bash
# Installs what is missing, builds, and starts GLIMMORE (arguments go to the program).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
exec "$here/build/glimmore" "$@"
