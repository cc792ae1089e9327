#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry, the metainfo and the manual pages as the desktop's and
# the packager's tools see them: no error, no warning.
# Usage: validate.sh desktop FILE | metainfo FILE | man PAGE...
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

kind=$1; shift
case $kind in
  desktop)
    require_tools desktop-file-validate
    out=$(desktop-file-validate "$1" 2>&1); status=$?
    [ -n "$out" ] && echo "$out"
    [ "$status" = 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $1"
    ;;
  metainfo)
    require_tools appstreamcli
    appstreamcli validate --no-net --explain "$1" || fail "appstreamcli validate: $1"
    ;;
  man)
    require_tools man
    for page in "$@"; do
      name=$(basename "$page"); name=${name%%.*}
      # Rendered at a terminal's width; any message from man, groff or
      # preconv is a fault of the page.
      text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$page.err")
      if [ -s "$page.err" ]; then cat "$page.err" >&2; fail "warnings rendering $page"; fi
      grep -q "^NAME" <<<"$text" && grep -q "^ *$name - " <<<"$text" || fail "$page has no NAME line for $name"
      grep -q "^EXIT STATUS" <<<"$text" || fail "$page has no EXIT STATUS section"
    done
    ;;
  *) fail "unknown kind $kind" ;;
esac
echo ok
