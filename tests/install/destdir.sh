#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install into a temporary DESTDIR: exactly the listed files, the
# programs executable, the data and the sound plugin readable (and not
# executable), and the installed tarrowin-solve answering --version, --help
# and a game.
# Usage: destdir.sh BUILD VERSION
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

build=$1 version=$2
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
install_into "$tmp/root" "$build"

diff <(expected_files) <(cd "$tmp/root/usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) \
  || fail "the installed files differ from installed-files.txt (< expected, > installed)"
for f in bin/tarrowin bin/tarrowin-solve; do
  [ -x "$tmp/root/usr/$f" ] || fail "$f is not executable"
done
bad=$(cd "$tmp/root/usr" && find share lib -type f ! -perm 0644)
[ -z "$bad" ] || fail "data files and the sound plugin not mode 0644: $bad"

solve="$tmp/root/usr/bin/tarrowin-solve"
[ "$("$solve" --version)" = "tarrowin-solve $version" ] || fail "installed tarrowin-solve --version: $("$solve" --version 2>&1)"
"$solve" --help | head -n 1 | grep -q "^Usage: tarrowin-solve N1" || fail "installed tarrowin-solve --help"
[ "$("$solve" 10 9 2 2 1 1 113 | tail -n 1)" = "3 answers found." ] || fail "installed tarrowin-solve does not solve"

# The manual pages and the changelog are gzip streams man and Debian read.
for f in share/man/man6/tarrowin.6.gz share/man/man6/tarrowin-solve.6.gz share/doc/tarrowin/changelog.gz; do
  gzip -t "$tmp/root/usr/$f" || fail "$f is not gzip data"
done
echo ok
