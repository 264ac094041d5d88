#!/usr/bin/env bash
# Builds the web version and checks it: the page in headless Chromium
# against the native program (which scripts/build.sh has built into
# build/), and the scenario tests against the node build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/web-deps.sh"
"$here/scripts/build-web.sh"
cd "$here"
# A browser test exits with 3 when the browser did not start (a busy
# machine can time out its start): that alone is tried once more, and said.
browser_test() {
  local status=0
  GLIMMORE_WEB_SITE="$1" node "$2" || status=$?
  if [ "$status" -eq 3 ]; then
    echo "$2: the browser did not start; starting it once more" >&2
    status=0
    GLIMMORE_WEB_SITE="$1" node "$2" || status=$?
  fi
  return "$status"
}
# The page's text-to-keys rules and its screen-reader log, under node alone.
node tests/web/text_keys_test.mjs
node tests/web/live_text_test.mjs
# The page test, on the published site and on the one with the runtime's
# checks.
page_test() { browser_test "$1" tests/web/page_test.mjs; }
page_test build-web/site
echo "the same on the site with the runtime's checks (build-web/checked):"
page_test build-web/checked
# A game handed over: the one file (glimmore-tool html), links, the
# messages when a link or the program cannot be read.
echo "handing a game over (one file, links):"
browser_test build-web/site tests/web/share_test.mjs
echo "the one file in Firefox ESR:"
browser_test build-web/site tests/web/firefox_test.mjs
# Phones, input methods, the screen reader's log and the page's controls.
echo "players without a desktop keyboard (phones, input methods, screen readers):"
browser_test build-web/site tests/web/player_test.mjs
echo "the same in Firefox ESR (what BiDi cannot send is made in the page; see the test):"
GLIMMORE_BROWSER=firefox browser_test build-web/site tests/web/player_test.mjs
# Skipped under node: its file system opens a FIFO for reading with a
# blocking open, so the run would hang where the native one refuses it; and
# the node build has no window, so the windowed program's end on a signal
# from outside is not there to test.
skip='RobustnessPlay.AFifoNamedLikeTheDataFileDoesNotHangPlayOrMake:TerminationSignal.EndsTheWindowedProgramWithTheSignalsStatus'
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
shards=8
pids=()
for ((i = 0; i < shards; ++i)); do
  (cd "$logs" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    GLIMMORE_BIN="$here/build-web/node/glimmore" timeout 900 "$here/build/test_scenario" \
    --gtest_filter="-$skip" >"$logs/shard$i.log" 2>&1) &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; ++i)); do
  wait "${pids[$i]}" || { failed=1; grep -E '^\[  FAILED|Failure' -A6 "$logs/shard$i.log" | head -60; }
done
passed=$(cat "$logs"/shard*.log | grep -c '^\[       OK' || true)
echo "scenario tests against the node build: $passed passed, 2 skipped (a FIFO, the windowed program's signal end), failed: $failed"
exit $failed
