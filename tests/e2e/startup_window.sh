#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game starts on a real X server: a first run shows the agreement (titled
# like the main window) and, once it is accepted, creates the settings key in
# a readable file and shows the main window over the whole screen; closing
# the window ends the program; the next start is a later run. The main
# window's icon comes in every size Qt hands X11 (all but 256 px): one at
# once, the others once the first frame is shown.
# Usage: startup_window.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools xprop
start_in_xvfb "$@"

game=$1 xclose=$2
private_home

"$game" & pid=$!
accept_agreement
id=$(wait_window_sized "The Kelvaro" 1280x1024) || fail "no main window after the agreement"
geometry=$(xdotool getwindowgeometry "$id" | tr -d '\n')
case "$geometry" in
  *"Position: 0,0"*"Geometry: 1280x1024"*) ;;
  *) fail "the main window does not cover the screen: $geometry" ;;
esac
icon_sizes() { xprop -id "$id" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*):.*/\1/p' | sort -n | tr '\n' ' '; }
for _ in $(seq 50); do [ "$(icon_sizes)" = "16 32 48 64 128 " ] && break; sleep 0.1; done
[ "$(icon_sizes)" = "16 32 48 64 128 " ] || fail "the window icon has the sizes $(icon_sizes)"
[ -f "$settings" ] || fail "a first run made no settings file"
grep -qx '\[Software\\Velmaro\\Tarrowin\]' "$settings" || fail "the settings key is missing: $(cat "$settings")"
LC_ALL=C grep -qP '[^\t\x20-\x7e]' "$settings" && fail "the settings file is not plain text"

"$xclose" "$id" || fail "could not ask the window to close"
wait_exit "$pid" 10 || { kill "$pid"; fail "closing the main window did not end the program"; }
[ "$exit_status" = 0 ] || fail "the program ended with status $exit_status"

before=$(cat "$settings")
"$game" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window on the second start"
[ "$(cat "$settings")" = "$before" ] || fail "a later run changed the settings file"
"$xclose" "$id"
wait_exit "$pid" 10 || { kill "$pid"; fail "the second start did not end on close"; }
echo "ok"
