#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual setup and the About box on a real X server (a later run): six
# numbers and a typed target give a listed search with the slots sorted;
# About shows both links and its OK closes it.
# Usage: manual_about.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import convert
start_in_xvfb "$@"

game=$1 xclose=$2
private_home
later_run

declare -A X Y W H
read_points "$3"
[ -n "${X[mnuSetup]:-}" ] && [ -n "${X[List1]:-}" ] || fail "the places of the controls could not be read"
# The share of white pixels (the slots' text) in a place of the main window.
white_share() {
  convert "$shots/$1.png" -crop "${W[$2]}x${H[$2]}+${X[$2]}+${Y[$2]}" +repage \
    -colorspace gray -threshold 90% -format '%[fx:mean]' info:
}
window_origin() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }

"$game" & pid=$!
id=$(wait_window_sized "The Kelvaro" 1280x1024) || fail "no main window"
sleep 0.5

# Manual setup: 100, 25, both 10s, 6 and 1 (labels 23, 20, 9, 19, 5, 0) and 1500.
click_at "$id" mnuSetup
dialog=$(wait_window "Manual Overide") || fail "Manual setup opened no dialog"
for label in 23 20 9 19 5 0; do click_at "$dialog" manual.l1_$label; done
xdotool mousemove --window "$dialog" $(( X[manual.Text1] + W[manual.Text1] / 2 )) $(( Y[manual.Text1] + H[manual.Text1] / 2 )) click --repeat 3 1
xdotool key ctrl+a; xdotool type 1500
sleep 0.2
shot manual-dialog
click_at "$dialog" manual.Command1
wait_gone "$dialog" || fail "Find Answers did not close the dialog"
sleep 2
shot manual-answers
for slot in Label2_0 Label2_5; do
  awk "BEGIN { exit !($(white_share manual-answers $slot) > 0.01) }" || fail "slot $slot is empty"
done
awk "BEGIN { exit !($(dark_share manual-answers List1) > 0.002) }" || fail "the manual game listed no answer"
awk "BEGIN { exit !($(dark_share manual-answers LBa) > 0.02) }" || fail "no search report after the manual game"
awk "BEGIN { exit !($(dark_share manual-answers lbTarget) < 0.99) }" || fail "no target shown"

# About: both links are shown; OK closes the box.
click_at "$id" mnuAbout
about=$(wait_window "About") || fail "About opened no dialog"
sleep 0.3
shot about
read -r ax ay < <(window_origin "$about")
for link in about.Label4 about.Label6; do
  awk "BEGIN { exit !($(dark_share about $link "$ax" "$ay") > 0.02) }" || fail "the link $link is not shown"
done
click_at "$about" about.OK
wait_gone "$about" || fail "OK did not close the About box"
kill -0 "$pid" 2>/dev/null || fail "the game ended with the About box"

"$xclose" "$id"
wait_exit "$pid" 10 || { kill "$pid"; fail "the game did not end on close"; }
echo "ok"
