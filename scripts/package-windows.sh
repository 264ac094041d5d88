#!/usr/bin/env bash
# Makes the Windows downloads from the cross-build (scripts/build-windows.sh
# first), in build-windows/dist/:
#   glimmore-VERSION-win64.zip   the programs, SDL2.dll, the sample game,
#                                README and COPYING, to unpack anywhere
#   glimmore-VERSION-setup.exe   the same as a per-user installer (NSIS)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
build="$here/build-windows/cmake"
dist="$here/build-windows/dist"
version="$(sed -n 's/^project(glimmore VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ -f "$build/glimmore.exe" ] || { echo "package-windows: no $build/glimmore.exe (run scripts/build-windows.sh)" >&2; exit 1; }
stage="$dist/stage"
rm -rf "$dist"
mkdir -p "$stage/games/sample"
for f in glimmore.exe glimmore-tool.exe SDL2.dll; do cp "$build/$f" "$stage/"; done
x86_64-w64-mingw32-strip "$stage/glimmore.exe" "$stage/glimmore-tool.exe"
cp "$build/games/sample/glimmore.dat" "$stage/games/sample/"
# Text files with Windows line ends, so any editor there shows them right.
sed 's/$/\r/' README.md >"$stage/README.txt"
sed 's/$/\r/' COPYING >"$stage/COPYING.txt"
zip="$dist/glimmore-$version-win64.zip"
(cd "$stage" && zip -qr -X "$zip" glimmore.exe glimmore-tool.exe SDL2.dll games README.txt COPYING.txt)
cp "$here/build/icons/glimmore.ico" "$stage/"
makensis -V2 -DVERSION="$version" -DSOURCE="$stage" -DOUTFILE="$dist/glimmore-$version-setup.exe" \
  "$here/data/windows/glimmore.nsi"
ls -l "$zip" "$dist/glimmore-$version-setup.exe" | awk '{ print "package-windows: " $5 " bytes " $9 }'
