#!/usr/bin/env bash
# The end of every test run (a ctest fixture's cleanup): lists what appeared
# since the run's start (the file $1) in the user's own folders of the
# program, or in /tmp, and fails if anything is left. Runs with ctest's own
# environment, so HOME here is the user's real one, not a test's.
set -uo pipefail
started=$1
user_folders=(
    "${XDG_DATA_HOME:-$HOME/.local/share}/glimmore"
    "${XDG_STATE_HOME:-$HOME/.local/state}/glimmore"
    "${XDG_CONFIG_HOME:-$HOME/.config}/glimmore"
    "${XDG_CACHE_HOME:-$HOME/.cache}/glimmore"
)
# With GLIMMORE_PRIVATE_TMP set (scripts/test.sh runs ctest with a /tmp of
# its own where the system allows that) everything in /tmp is this run's.
# Otherwise /tmp is shared with every program on the machine: only the names
# the program and its tests give their temporary files count, and they are
# told, not failed on, as another test run may be making them.
tmp_names=(glimmore-test-* glimmore-err-* glim-data-* glimmore-walk-* glimmore-fuzz-*
    glimmore-bench-* .local)
[ -n "${GLIMMORE_PRIVATE_TMP:-}" ] && tmp_names=('*')
in_user_folders() {
    for f in "${user_folders[@]}"; do
        [ -e "$f" ] && find "$f" -newer "$started"
    done
}
in_tmp() {
    for n in "${tmp_names[@]}"; do
        find /tmp -mindepth 1 -maxdepth 1 -name "$n" -newer "$started"
    done
}
status=0
found=$(in_user_folders)
if [ -n "$found" ]; then
    echo "The test run left these in the user's own folders:"
    echo "$found"
    status=1
fi
found=$(in_tmp)
if [ -n "$found" ]; then
    if [ -n "${GLIMMORE_PRIVATE_TMP:-}" ]; then
        echo "The test run left these in /tmp:"
        status=1
    else
        echo "In /tmp since the run started (this run's or another program's):"
    fi
    echo "$found"
fi
exit $status
