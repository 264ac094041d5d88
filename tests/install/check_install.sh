#!/usr/bin/env bash
# The installed tree and the Debian package hold what a desktop needs, and
# the desktop entry, the AppStream metainfo and the manual pages are valid.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

id=org.glimmore.glimmore
expect=(usr/bin/glimmore usr/bin/glimmore-tool
        usr/share/man/man6/glimmore.6 usr/share/man/man1/glimmore-tool.1
        usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
        usr/share/doc/glimmore/README.md usr/share/doc/glimmore/COPYING
        usr/share/glimmore/sample/glimmore.dat)
for n in 16 32 48 64 128 256; do expect+=("usr/share/icons/hicolor/${n}x$n/apps/$id.png"); done

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >/dev/null
for f in "${expect[@]}"; do [ -s "$tmp/root/$f" ] || fail "not installed: $f"; done
# The user's documents are installed, the makers' notes (docs/dev/) are not.
[ -s "$tmp/root/usr/share/doc/glimmore/docs/fonts.md" ] || fail "not installed: docs/fonts.md"
[ ! -e "$tmp/root/usr/share/doc/glimmore/docs/dev" ] || fail "docs/dev/ installed"
appstreamcli validate --no-net --pedantic "$tmp/root/usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.txt" 2>&1 ||
  { cat "$tmp/as.txt"; fail "metainfo does not validate"; }
desktop-file-validate "$tmp/root/usr/share/applications/$id.desktop" || fail "desktop entry"
# The manual page names every option --help shows (both come from one table).
man6="$tmp/root/usr/share/man/man6/glimmore.6"
head -1 "$man6" | grep -q '^\.TH GLIMMORE 6 ' || fail "glimmore.6 has no title line"
for opt in $("$build/glimmore" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -qF -- "$(printf '%s' "$opt" | sed 's/-/\\-/g')" "$man6" || fail "glimmore.6 lacks $opt"
done
grep -q '^\.SS "export' "$tmp/root/usr/share/man/man1/glimmore-tool.1" || fail "glimmore-tool.1 lacks export"
# The pages are written whole or not at all: nothing else is left beside
# them, and a page that cannot be written fails its build step.
[ "$(ls "$build/man")" = "$(printf 'glimmore-tool.1\nglimmore.6')" ] || fail "stray files in man/: $(ls "$build/man")"
! "$build/gen_manpages" glimmore 0 "$tmp/no-folder/glimmore.6" 2>"$tmp/gen.txt" ||
  fail "gen_manpages reports an unwritten page as made"
grep -q "cannot write $tmp/no-folder/glimmore.6" "$tmp/gen.txt" || fail "gen_manpages: $(cat "$tmp/gen.txt")"
file_type=$(head -c 8 "$tmp/root/usr/share/icons/hicolor/48x48/apps/$id.png" | od -An -c | tr -d ' ')
[ "$file_type" = '211PNG\r\n032\n' ] || fail "the icon is not a PNG"

# The Debian package: the same files, and the libraries' packages as dependencies.
(cd "$build" && cpack -G DEB -B "$tmp/pkg" >"$tmp/cpack.txt" 2>&1) || { cat "$tmp/cpack.txt"; fail "cpack"; }
deb=$(ls "$tmp"/pkg/*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/list"
for f in "${expect[@]}"; do grep -qx "./$f" "$tmp/list" || fail "not in the package: $f"; done
! grep -E '^\./usr/(include|lib)/' "$tmp/list" || fail "the package holds build files"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libpng16-16 libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = glimmore ] || fail "package name"
echo "check_install: ${#expect[@]} files installed and packaged; Depends: $depends"
