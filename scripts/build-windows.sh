#!/usr/bin/env bash
# Cross-builds the Windows programs into build-windows/: glimmore.exe and
# glimmore-tool.exe (static C and C++ runtime, SDL2.dll beside them), the
# unit and scenario tests.
#
# Everything comes from Debian: the MinGW-w64 cross compiler, wine64, NSIS
# and a Windows zlib as packages; SDL2 and libpng from Debian's source
# packages, built once into build-windows/deps/prefix/ (kept between runs;
# remove build-windows/deps/ to build them again); GoogleTest from
# /usr/src/googletest. Needs the native build's sample game
# (scripts/build.sh first).
#   scripts/build-windows.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
. "$here/scripts/lib/install.sh"
jobs="$(build_jobs)"
out="$here/build-windows"
deps="$out/deps"
prefix="$deps/prefix"
mingw=x86_64-w64-mingw32
toolchain="$here/cmake/mingw-w64.cmake"
# Anything the build runs under Wine runs in the prefix of our own, never
# the user's ~/.wine.
export WINEPREFIX="$out/wine" WINEDEBUG=-all

# What the cross-build, the Wine tests and the packages need.
"$here/scripts/deps.sh" g++-mingw-w64-x86-64 libz-mingw-w64-dev wine64 nsis zip unzip \
  dpkg-dev xvfb xauth xdotool

# Debian's source packages through a sources list of our own (the system's
# lists stay as they are): the same archive as the binary packages.
fetch_source() { # package → unpacked, patched source folder in $deps/src
  local pkg="$1" lists="$deps/apt/lists" list="$deps/apt/sources.list"
  mkdir -p "$lists/partial" "$deps/src"
  if [ ! -f "$list" ]; then
    local uri
    uri="$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
    uri="${uri:-http://deb.debian.org/debian}"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri bookworm main" >"$list"
  fi
  local apt=(apt-get -o "Dir::Etc::SourceList=$list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$lists" -o "Dir::Cache=$deps/apt/cache")
  mkdir -p "$deps/apt/cache/archives/partial"
  ls "$lists"/*Sources* >/dev/null 2>&1 || "${apt[@]}" update >/dev/null
  (cd "$deps/src" && "${apt[@]}" source --download-only "$pkg" >/dev/null 2>&1) ||
    { "${apt[@]}" update >/dev/null && (cd "$deps/src" && "${apt[@]}" source --download-only "$pkg" >/dev/null); }
  local dsc
  dsc="$(ls -t "$deps/src/${pkg}"_*.dsc | head -1)"
  local dir="$deps/src/$pkg"
  rm -rf "$dir"
  dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  echo "$dir"
}

cross_cmake=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DGLIMMORE_WINDOWS_PREFIX="$prefix"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -G "Unix Makefiles")

# Each library once, marked done in the prefix; a new one joins without
# rebuilding the others.
built() { [ -f "$prefix/.built-$1" ]; }
mark() { touch "$prefix/.built-$1"; }
cross_build() { # name source-folder cmake-options...
  local name="$1" src="$2"
  shift 2
  cmake -S "$src" -B "$deps/build/$name" "${cross_cmake[@]}" "$@" >/dev/null
  cmake --build "$deps/build/$name" -j"$jobs" >/dev/null
  cmake --install "$deps/build/$name" >/dev/null
}
mkdir -p "$prefix" "$deps/build"
t0=$SECONDS
if ! built sdl2; then
  # SDL2 as SDL2.dll; the programs keep their own main (no SDL2main).
  cross_build sdl2 "$(fetch_source libsdl2)" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_SYSTEM_ICONV=OFF
  "$mingw-strip" "$prefix/bin/SDL2.dll"
  mark sdl2
fi
if ! built png; then
  # libpng, static, on Debian's Windows zlib (static too).
  cross_build png "$(fetch_source libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY=/usr/$mingw/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/$mingw/include
  mark png
fi
if ! built zopfli; then
  # The links' deflate encoder (glimmore-tool), static.
  zopfli="$(fetch_source zopfli)"
  cross_build zopfli "$zopfli" -DZOPFLI_BUILD_SHARED=OFF
  # Its headers in a folder of their own, as Debian's package has them.
  mkdir -p "$prefix/include/zopfli"
  cp "$zopfli"/src/zopfli/*.h "$prefix/include/zopfli/"
  mark zopfli
fi
if ! built gtest; then
  # GoogleTest from Debian's source package libgtest-dev.
  cross_build gtest /usr/src/googletest -DBUILD_GMOCK=OFF
  mark gtest
fi
if ! built json; then
  # nlohmann-json is headers only: the system's, beside the others in the prefix.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  mark json
fi
((SECONDS - t0 < 2)) || echo "build-windows: libraries built in $((SECONDS - t0)) s"

cmake -S . -B "$out/cmake" "${cross_cmake[@]}" -DCMAKE_INSTALL_PREFIX="$out/install" \
  -DZLIB_LIBRARY=/usr/$mingw/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/$mingw/include \
  -DGLIMMORE_NATIVE_BUILD="$here/build" >/dev/null
cmake --build "$out/cmake" -j"$jobs"
