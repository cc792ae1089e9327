#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made from this build by CPack: its name, its files (the
# installed ones, with the programs in /usr/games), its control fields, and
# lintian without errors.
# Usage: package.sh BUILD VERSION
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
require_tools cpack dpkg-deb lintian

build=$1 version=$2
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && umask 022 && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1) \
  || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb="$tmp/tarrowin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $(basename "$deb"): $(ls "$tmp")"

diff <(expected_files | sed 's|^bin/|games/|' | LC_ALL=C sort) \
  <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort) \
  || fail "the packaged files differ from installed-files.txt (< expected, > packaged)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tarrowin ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# dpkg-shlibdeps found the libraries the programs link.
for lib in libqt6widgets6 libqt6multimedia6 libmpg123-0 libstdc++6; do
  field Depends | grep -q "$lib" || fail "Depends lacks $lib: $(field Depends)"
done

lintian --fail-on error "$deb" 2>&1 | grep -v "^running with root privileges" | tee "$tmp/lintian.log"
[ "${PIPESTATUS[0]}" = 0 ] || fail "lintian reports errors"
echo ok
