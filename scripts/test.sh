#!/usr/bin/env bash
# Installs what is missing, builds, checks the source rules and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/lib/install.sh"
"$here/scripts/deps.sh"
"$here/scripts/check-sources.sh"
"$here/scripts/check-format.sh"
"$here/scripts/build.sh"
cd "$here/build"
# Where the system allows it, the tests get a /tmp of their own (a private
# mount in a user namespace), so the closing check
# (Hermetic.NothingLeftInTheUsersFoldersOrTmp) fails on anything this run left
# there and on nothing other programs put in the machine's /tmp.
# The probe makes the mount itself: some systems allow the namespace but not
# the mount in it, and there the tests run with the machine's /tmp as well.
tests=(ctest --output-on-failure -j"$(build_jobs)")
own_tmp="$here/build/test-tmp"
rm -rf "$own_tmp" && mkdir -p "$own_tmp"
if unshare --user --map-root-user --mount --propagation private \
    mount --bind "$own_tmp" /tmp 2>/dev/null; then
    unshare --user --map-root-user --mount --propagation private \
        bash -c 'mount --bind "$1" /tmp && shift && GLIMMORE_PRIVATE_TMP=1 exec "$@"' \
        private-tmp "$own_tmp" "${tests[@]}"
else
    "${tests[@]}"
fi
