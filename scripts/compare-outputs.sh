#!/usr/bin/env bash
# Runs two builds of the program headless on the same inputs and compares
# every file they write with cmp: transcripts, screenshots (the run's last
# screen and every <shot> of the key script), sound logs, save games, data
# files, recovery files, what the program says on its standard output and
# error, and its exit status. For changes that must not change the
# program's output.
#
#   scripts/compare-outputs.sh OLD_BUILD NEW_BUILD
#
# A build is a build folder of this project (glimmore, games/sample/ and,
# for the 30-wanderer game, bench_make_games; the latter is taken from
# NEW_BUILD, or built there with -DGLIMMORE_BENCH=ON when missing).
# The runs:
#   walk         the sample game, 10,000 random commands (fixed seed)
#   wanderers    the 30-wanderer benchmark game, 2,500 random moves
#   walkthrough  the sample game's walkthrough, a shot every ten lines
#   editor-N     make mode, editor menu entry N (0-9) opened and worked in
#   save         make mode, save from the menu and leave
#   password     an edit password set and saved, then three wrong ones
# Prints how many files were compared; exits 1 when any differ.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/lib/install.sh"
[ $# -eq 2 ] || { echo "usage: $0 OLD_BUILD NEW_BUILD" >&2; exit 2; }
old="$(cd "$1" && pwd)"
new="$(cd "$2" && pwd)"
for b in "$old" "$new"; do
  [ -x "$b/glimmore" ] && [ -f "$b/games/sample/glimmore.dat" ] ||
    { echo "$b: no glimmore or games/sample/glimmore.dat" >&2; exit 2; }
done
make_games="$new/bench_make_games"
if [ ! -x "$make_games" ]; then
  cmake -S "$here" -B "$new" -DGLIMMORE_BENCH=ON >/dev/null
  cmake --build "$new" --target bench_make_games -j"$(build_jobs)" >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/inputs" "$work/old" "$work/new"

# The inputs, the same for both builds.
# random_commands N SEED SHOT_EVERY WORDS...: N commands picked from WORDS,
# each ended by Enter, with a <shot> every SHOT_EVERY commands.
random_commands() {
  local n=$1 seed=$2 every=$3
  shift 3
  awk -v n="$n" -v seed="$seed" -v every="$every" -v words="$*" 'BEGIN {
    srand(seed); k = split(words, w, " ")
    for (i = 1; i <= n; i++) {
      printf "%s<Enter>\n", w[int(rand() * k) + 1]
      if (i % every == 0) printf "<shot shot-%05d.png>\n", i
    }
  }'
}
# Moves (동 서 남 북) most often; use, buy, look, save, load and a bare
# Enter or Esc now and then, so menus and prompts get keys too.
{
  printf '<Enter><Space>\n'
  random_commands 10000 23 500 ehd ehd tj tj ska ska qnr qnr ehd tj ska qnr \
    dldyd tksek qhk wjwkd qnfma '' '<Esc>' 1
} >"$work/inputs/walk.keys"
{
  printf '<Enter>\n'
  random_commands 2500 29 250 ehd tj ska qnr
} >"$work/inputs/wanderers.keys"
awk '{ print } NR % 10 == 0 { printf "<shot shot-%03d.png>\n", NR }' \
  "$here/games/sample/walkthrough.keys" >"$work/inputs/walkthrough.keys"
downs() { local i; for ((i = 0; i < $1; i++)); do printf '<Down>'; done; }
for n in $(seq 0 9); do
  printf '%s' "<Down><Enter><wait 100>$(downs "$n")<Enter><wait 100><shot opened.png>" \
    "<Right><Down><Enter><wait 100><Space><Enter>12<Enter><Tab><Down><Enter>" \
    "<Ctrl+y>7<Enter><Down><Down><Enter><Left><Up><Enter><shot worked.png>" \
    "<Esc><Enter><Esc><wait 100>" >"$work/inputs/editor-$n.keys"
done
printf '%s' "<Down><Enter><wait 100>$(downs 10)<Enter><wait 100><Down><Enter><Enter><wait 100>" \
  >"$work/inputs/save.keys"
# The hero form sets an edit password; saved, make mode is entered again
# with a wrong one: the refusal's tones.
printf '%s' "<Down><Enter>$(downs 5)<Enter><Enter>777<Enter><Enter><Enter><Enter><Enter>" \
  "7<Enter>9<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>4321<Enter>" \
  "<Space>$(downs 5)<Enter><Down><Enter><Enter>12<Enter><wait 3000><shot refused.png>" \
  "<Enter>13<Enter><wait 3000><Enter>14<Enter><wait 3000>" >"$work/inputs/password.keys"
mkdir -p "$work/inputs/wanderers"
"$make_games" wanderers "$work/inputs/wanderers"

# run BUILD SIDE CASE GAME: the case's keys on a copy of GAME (a data file),
# in one fixed folder, so that any path the program prints is the same for
# both builds; HOME and the XDG folders are inside it.
run() {
  local build=$1 side=$2 case=$3 game=$4 dir="$work/run"
  rm -rf "$dir"
  mkdir -p "$dir/home"
  cp "$game" "$dir/glimmore.dat"
  local status=0
  (cd "$dir" && env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    HOME="$dir/home" "$build/glimmore" --headless --seed 1 --dir . --keys "$work/inputs/$case.keys" \
    --screenshot end.png --transcript transcript.txt --sound-log sound.log \
    >stdout.txt 2>stderr.txt) || status=$?
  echo "$status" >"$dir/status"
  mv "$dir" "$work/$side/$case"
}

sample="$old/games/sample/glimmore.dat"
for side in old new; do
  build=$old
  [ "$side" = new ] && build=$new
  run "$build" $side walk "$sample"
  run "$build" $side wanderers "$work/inputs/wanderers/glimmore.dat"
  run "$build" $side walkthrough "$sample"
  for n in $(seq 0 9); do run "$build" $side "editor-$n" "$sample"; done
  run "$build" $side save "$sample"
  run "$build" $side password "$sample"
done

# The two sides hold the same files, byte for byte.
count=0
differ=0
if ! diff <(cd "$work/old" && find . -type f | sort) <(cd "$work/new" && find . -type f | sort); then
  echo "the two builds wrote different files (above)" >&2
  differ=1
fi
while IFS= read -r f; do
  [ -f "$work/new/$f" ] || continue
  count=$((count + 1))
  cmp -s "$work/old/$f" "$work/new/$f" || { echo "differs: $f" >&2; differ=1; }
done < <(cd "$work/old" && find . -type f | sort)
# The sample game each build made from the same source.
count=$((count + 1))
cmp -s "$old/games/sample/glimmore.dat" "$new/games/sample/glimmore.dat" ||
  { echo "differs: games/sample/glimmore.dat" >&2; differ=1; }
shots=$(cd "$work/old" && find . -name '*.png' | wc -l)
echo "compared $count files ($shots screenshots) of $(ls "$work/old" | wc -l) runs:" \
  "$([ $differ -eq 0 ] && echo identical || echo DIFFERENT)"
exit "$differ"
