#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings dialog on a real X server, on a fresh start: after the
# agreement, Setting -> Timing -> 45 -> OK stores the list index 3, and the
# next game's clock runs past 30 seconds and ends at 45 ticks.
# Usage: settings_change.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import compare
start_in_xvfb "$@"

game=$1 xclose=$2
private_home

declare -A X Y W H
read_points "$3"
[ -n "${X[mnuSettings]:-}" ] && [ -n "${X[Command1]:-}" ] || fail "the places of the controls could not be read"

"$game" & pid=$!
accept_agreement
id=$(wait_window_sized "The Kelvaro" 1280x1024) || fail "no main window after the agreement"
sleep 0.5

click_at "$id" mnuSettings
dialog=$(wait_window " ") || fail "Setting opened no dialog"
click_at "$dialog" settings.Timing
# Choose 45 by typing it into the time list's field.
xdotool mousemove --window "$dialog" $(( X[settings.Combo1] + 10 )) $(( Y[settings.Combo1] + H[settings.Combo1] / 2 )) click --repeat 2 1
xdotool key ctrl+a; xdotool type 45; xdotool key Return
sleep 0.2
shot settings-timing
click_at "$dialog" settings.OK
wait_gone "$dialog" || fail "OK did not close the settings"
grep -qx '"TimeAllowed" = number:3' "$settings" || fail "45 s was not stored as index 3: $(cat "$settings")"

# A game: six tiles, START, then look at the answer button's place.
for tile in btnPick20 btnPick21 btnPick22 btnPick23 btnPick0 btnPick10; do click_at "$id" $tile; done
click_at "$id" Command1
start=$(date +%s.%N)
sleep 3; shot game-early
at() { sleep "$(awk -v s="$start" -v t="$1" -v now="$(date +%s.%N)" 'BEGIN { d = s + t - now; print (d > 0 ? d : 0) }')"; }
at 36; shot game-36s   # a 30-second game would be over (30 ticks of 950 ms)
at 47; shot game-47s   # 45 ticks of 950 ms and the half-second roll are over
[ "$(changed_pixels game-early game-36s cmdAnswer)" -lt 20 ] || fail "the game was over before 36 s"
[ "$(changed_pixels game-36s game-47s cmdAnswer)" -gt 100 ] || fail "the game was not over after 47 s"

"$xclose" "$id"
wait_exit "$pid" 10 || { kill "$pid"; fail "the game did not end on close"; }
echo "ok"
