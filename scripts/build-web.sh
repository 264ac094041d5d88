#!/usr/bin/env bash
# Builds the web version into build-web/: build-web/site/ is the static
# folder to publish (index.html, glimmore.js, glimmore.wasm), and
# build-web/node/ the same program for headless runs under node;
# build-web/checked/ is the site with the runtime's checks, for the tests;
# build-web/site/glimmore.html is the whole page with the sample game in one
# file (glimmore-tool html).
# Needs the native build (for the sample game): scripts/build.sh first.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/scripts/lib/install.sh"
install_packages --quiet emscripten binaryen nodejs
cd "$here"
export NODE_PATH=/usr/share/nodejs # this Debian's emscripten tools need it
sample="$here/build/games/sample/glimmore.dat"
[ -f "$sample" ] || { echo "build-web: no $sample (run scripts/build.sh first)" >&2; exit 1; }
emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release -DGLIMMORE_TESTS=OFF \
  -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" -DGLIMMORE_SAMPLE_DAT="$sample" >/dev/null
cmake --build build-web/cmake -j"$(build_jobs)" --target glimmore glimmore-checked glimmore-node
rm -rf build-web/site build-web/checked build-web/node
mkdir -p build-web/site build-web/checked build-web/node/games/sample
# The page and the files it names beside it (scripts, stylesheets).
page_files=(index.html $(grep -oE '(src|href)="[A-Za-z0-9_][A-Za-z0-9_.-]*"' web/index.html |
  sed -E 's/^[a-z]+="(.*)"$/\1/' | grep -vx glimmore.js | sort -u))
for f in "${page_files[@]}"; do cp "web/$f" build-web/site/; cp "web/$f" build-web/checked/; done
cp build-web/cmake/glimmore.js build-web/cmake/glimmore.wasm build-web/site/
cp build-web/cmake/glimmore-checked.js build-web/checked/glimmore.js
# The page loads glimmore.wasm by the name the js was linked with.
cp build-web/cmake/glimmore-checked.wasm build-web/checked/
cp build-web/cmake/glimmore-node.js build-web/cmake/glimmore-node.wasm build-web/node/
cp "$sample" build-web/node/games/sample/
# Offline use: the manifest's icons are the program's own (the native
# build's), and each site's sw.js gets the site's files and a release name
# made from their contents, so a new release replaces the old cache.
for dir in build-web/site build-web/checked; do
  cp build/icons/128x128.png "$dir/icon-128.png"
  cp build/icons/256x256.png "$dir/icon-256.png"
  kept=$(cd "$dir" && ls | sort)
  release=$(cd "$dir" && cat $kept | sha256sum | cut -c1-16)
  list=$(printf '"%s", ' ./ $kept)
  sed -e "s/@RELEASE@/$release/" -e "s|@FILES@|[${list%, }]|" web/sw.js >"$dir/sw.js"
done
"$here/build/glimmore-tool" html "$sample" --web build-web/site -o build-web/site/glimmore.html
# Runs like the native program: build-web/node/glimmore --headless ...
cat >build-web/node/glimmore <<'SH'
#!/bin/sh
exec node --no-experimental-fetch "$(dirname "$0")/glimmore-node.js" "$@"
SH
chmod +x build-web/node/glimmore
# The scenario tests build games with the author tool beside the program;
# the tool is the native one (the web build is the program alone).
ln -sf "$here/build/glimmore-tool" build-web/node/glimmore-tool
