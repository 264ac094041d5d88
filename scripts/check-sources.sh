#!/usr/bin/env bash
# Source rules: every #include of every file in src/ keeps to the layering in
# src/LAYERS, and SDL headers stay behind src/platform/host/sdl/ in the whole
# tree.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A below    # folder -> the folders its line names
declare -A header   # restricted header -> the folders that may include it
while IFS= read -r line; do
  line="${line%%#*}"
  [[ "$line" =~ ^[[:space:]]*$ ]] && continue
  if [[ "$line" =~ ^([^=:[:space:]]+)[[:space:]]*=(.*)$ ]]; then
    header["${BASH_REMATCH[1]}"]="$(echo ${BASH_REMATCH[2]})"
  elif [[ "$line" =~ ^([a-z_./]+):(.*)$ ]]; then
    below["${BASH_REMATCH[1]}"]="$(echo ${BASH_REMATCH[2]})"
  else
    echo "src/LAYERS: cannot read line: $line" >&2
    exit 1
  fi
done <src/LAYERS

# What a folder may include: itself, the folders on its line and, in turn,
# what those may include.
declare -A reach
reach_of() {
  local start="$1" seen=" $1 " todo=("$1") f d
  while ((${#todo[@]})); do
    f="${todo[0]}"
    todo=("${todo[@]:1}")
    for d in ${below[$f]:-}; do
      if [ -z "${below[$d]+set}" ]; then
        echo "src/LAYERS: $f names $d, which has no line of its own" >&2
        exit 1
      fi
      [[ "$seen" == *" $d "* ]] && continue
      seen+="$d "
      todo+=("$d")
    done
  done
  reach[$start]="$seen"
}
for f in "${!below[@]}"; do reach_of "$f"; done

failed=0
fail() {
  echo "$1" >&2
  failed=1
}

# The line a path of src/ (without the src/) falls under: its folder's own,
# else the nearest folder above it that has one; a file directly in src/ has
# a line by its name.
line_of() {
  local p="$1"
  if [[ "$p" != */* ]]; then
    echo "$p"
    return
  fi
  p="${p%/*}"
  while [ -z "${below[$p]+set}" ] && [[ "$p" == */* ]]; do p="${p%/*}"; done
  echo "$p"
}

# Every folder of src/, every folder of src/platform/ (its rooms and their
# backends) and every file directly in src/ has a line.
while IFS= read -r d; do
  d="${d#src/}"
  [ -n "${below[$d]+set}" ] || fail "src/$d/ has no line in src/LAYERS"
done < <(find src -mindepth 1 -maxdepth 1 -type d; find src/platform -mindepth 1 -type d)
for f in src/*.cpp src/*.h; do
  [ -e "$f" ] || continue
  [ -n "${below[${f#src/}]+set}" ] || fail "$f has no line in src/LAYERS"
done

# One line per include: file, the included name with its brackets.
while IFS=: read -r file _ inc; do
  rel="${file#src/}"
  owner="$(line_of "$rel")"
  name="${inc#?}"
  name="${name%?}"
  if [[ "$inc" == \"* ]]; then
    if [[ "$name" != */* ]]; then
      fail "$file: #include \"$name\" names no folder"
      continue
    fi
    target="$(line_of "$name")"
    if [ -z "${below[$target]+set}" ] || [ ! -e "src/$name" ]; then
      fail "$file: #include \"$name\" is no header of src/"
      continue
    fi
    if [[ "${reach[$owner]:-}" != *" $target "* ]]; then
      fail "$file: $owner may not include \"$name\" (see src/LAYERS)"
      continue
    fi
  fi
  for h in "${!header[@]}"; do
    if [[ "$h" == \<* ]]; then
      [[ "$inc" == "$h"* ]] || continue
    else
      [[ "$inc" == "\"$h\"" ]] || continue
    fi
    # A kept header is open to its own folder's line and the folders below
    # it, and to the folders named (each with the folders below it).
    open_to="${header[$h]}"
    [[ "$h" == \<* ]] || open_to+=" $(line_of "$h")"
    ok=0
    for o in $open_to; do
      [[ "$owner" == "$o" || "$owner" == "$o"/* ]] && ok=1
    done
    ((ok)) || fail "$file: $owner may not include $inc (see src/LAYERS)"
  done
done < <(grep -rHoE '^\s*#\s*include\s*[<"][^>"]+[>"]' src | sed -E 's/:\s*#\s*include\s*/::/')

# The operating-system seam: only src/platform/os/ includes the system's
# own headers or calls what differs between systems (environment,
# terminals, processes, the working folder, temporary names, opening a file
# by a UTF-8 name); everything else goes through its interface, so another
# system is another folder there.
system_headers='unistd\.h|fcntl\.h|sys/[^>]*|dirent\.h|signal\.h|fnmatch\.h|getopt\.h|windows\.h|poll\.h|spawn\.h|pwd\.h|termios\.h|io\.h|direct\.h|process\.h'
system_calls='getenv|setenv|unsetenv|putenv|isatty|fork|vfork|exec(l|lp|le|v|vp|vpe|ve)|chdir|system|popen'
system_calls+='|fopen|current_path|temp_directory_path|read_symlink|mkstemp|mkdtemp'
seam_files=$(find src -name '*.cpp' -o -name '*.h' | grep -v '^src/platform/os/' | sort)
# shellcheck disable=SC2086 # the names have no spaces
bad=$(perl -ne '
    my $code = $_;
    $code =~ s{//.*}{};
    print "$ARGV:$.: $_" if $code =~ m{^\s*#\s*include\s*<('"$system_headers"')>} ||
                            $code =~ m{\b('"$system_calls"')\s*\(};
    close ARGV if eof;' $seam_files)
[ -z "$bad" ] ||
    fail "system headers and calls belong behind src/platform/os/ (see CONTRIBUTING.md):"$'\n'"$bad"

# Small files: a source file over 400 lines says why at its top, in a
# comment line starting "Over 400 lines:" among its first 30.
while IFS= read -r f; do
  [ "$(wc -l <"$f")" -le 400 ] && continue
  head -30 "$f" | grep -q '^// Over 400 lines: ' ||
    fail "$f: over 400 lines with no reason at its top (a comment line \"// Over 400 lines: why\")"
done < <(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h')

# Outside src/, SDL is for nobody.
bad=$(grep -rlE '#\s*include\s*[<"]SDL' tests bench tools 2>/dev/null || true)
[ -z "$bad" ] || fail "SDL headers included outside src/platform/host/sdl/:"$'\n'"$bad"

exit "$failed"
