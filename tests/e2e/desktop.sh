#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real desktop: a window manager and its panel (Xfce's xfwm4
# and xfce4-panel, or openbox and tint2) on an X server of the given size.
# The game opens full screen over the panel with its whole layout on screen;
# a round is played by clicks and keys up to a checked answer; F11 gives a
# maximised window inside the work area, which is then un-maximised and
# resized; F11 again goes back to full screen. Closing and starting again
# brings back the mode and the window's size and place.
#
# At every step the places come from the window's own layout for its
# present size (controlpoints --client), moved to where the window is on the
# screen (xwininfo), and each is checked twice: by arithmetic (inside the
# client area, on the screen and, for a normal window, in the work area; the
# board's controls apart from each other) and on a screenshot (the slots'
# blue, the target's black screen, each tile's orange, the clock's white
# dial in all four quarters, text where text belongs).
#
# Usage: desktop.sh GAME XCLOSE POINTS SHOTPROBE DESKTOP SCREEN RESIZE
#   DESKTOP: xfce or openbox; SCREEN: the X server's WIDTHxHEIGHT; RESIZE:
#   the WIDTHxHEIGHT the normal window is resized to (below the window's
#   minimum, the minimum is expected). QT_SCALE_FACTOR, when set to a whole
#   number, scales the game.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import compare
require_desktop "$5"
start_in_desktop_xvfb "$6" "$@"

game=$1 xclose=$2 points=$3 shotprobe=$4 desktop=$5 screen=$6 resize=$7
scale=${QT_SCALE_FACTOR:-1}
pid="" ox=0 oy=0 cw=0 ch=0
on_exit() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_desktop
}
private_home
label="$desktop-$screen${QT_SCALE_FACTOR:+-scale$QT_SCALE_FACTOR}"
# The only target is 175, which 100 + 75 reaches.
later_run '"LowestTarget" = number:175' '"HighestTarget" = number:175' '"NoSounds" = number:1'

begin=$(date +%s%N)
step_begin=$begin
# step TEXT: reports how long the step before took.
step() {
  local now
  now=$(date +%s%N)
  printf '%-44s %5d ms\n' "$step_text" $(( (now - step_begin) / 1000000 ))
  step_begin=$now step_text=$1
}
step_text="desktop started"

start_desktop "$desktop"
read -r wa_x wa_y wa_w wa_h <<<"$work_area"
echo "$label: work area $wa_x $wa_y $wa_w $wa_h"
declare -A X Y W H

start_game() {
  "$game" 2>>"$home/game.log" & pid=$!
  id=$(wait_window "The Kelvaro") || fail "no main window: $(tail -n 5 "$home/game.log")"
}

close_game() {
  "$xclose" "$id" || fail "could not ask the window to close"
  wait_exit "$pid" 10 || { kill "$pid"; fail "closing the window did not end the game"; }
  [ "$exit_status" = 0 ] || fail "the game ended with status $exit_status: $(tail -n 5 "$home/game.log")"
  pid=""
}

stored() { grep -qx "\"$1\" = number:$2" "$settings"; }

# -- The window's mode, as the window manager has it

# in_mode MODE: whether the window is full (over the whole screen, in the
# full-screen state), maximised (in that state, its frame inside the work
# area) or normal (neither state; its inside WIDTHxHEIGHT, $want_size, and
# at $want_place when that is set). Sets ox, oy, cw, ch: the window's inside
# on the screen.
in_mode() {
  local state l r t b
  state=" $(window_state "$id") "
  read -r ox oy cw ch < <(window_geometry "$id")
  [ -n "${ch:-}" ] || return 1
  case $1 in
    full) [[ $state == *" FULLSCREEN "* ]] && [ "$ox $oy $cw $ch" = "0 0 $screen_w $screen_h" ] ;;
    maximised)
      [[ $state == *" MAXIMIZED_VERT "* && $state == *" MAXIMIZED_HORZ "* && $state != *" FULLSCREEN "* ]] || return 1
      read -r l r t b < <(frame_extents "$id")
      (( ox - l >= wa_x && oy - t >= wa_y && ox + cw + r <= wa_x + wa_w && oy + ch + b <= wa_y + wa_h ))
      ;;
    normal)
      [[ $state != *" FULLSCREEN "* && $state != *" MAXIMIZED_"* ]] && [ "${cw}x$ch" = "$want_size" ] &&
        { [ -z "${want_place:-}" ] || [ "$ox $oy" = "$want_place" ]; }
      ;;
  esac
}

# expect_mode MODE WHAT: waits for the mode, then reads the layout for the
# window's size and checks it by arithmetic.
expect_mode() {
  local described=$1
  [ "$1" = maximised ] && described="maximised inside the work area ($work_area)"
  [ "$1" = normal ] && described="a normal window of $want_size${want_place:+ at $want_place}"
  wait_until 5 in_mode "$1" ||
    fail "$2: not $described (state: $(window_state "$id"); inside at $ox,$oy ${cw}x$ch; frame $(frame_extents "$id"))"
  read_places "$points" --client "${cw}x$ch"
  [ -n "${X[client]:-}" ] || fail "$2: the places of the controls could not be read"
  local message
  message=$(layout_fits "$1") || fault "$2: $message"
}

# layout_fits MODE: the layout for the window's size lies inside its client
# area, on the screen and (in a normal window) in the work area; the client
# area is no smaller than the window's minimum; the board's controls and
# the answer entry's parts do not overlap.
layout_fits() {
  local l r t b
  (( W[client] >= 640 * scale && H[client] >= 480 * scale )) ||
    { echo "the client area is ${W[client]}x${H[client]}, below 640x480"; return 1; }
  (
    ox=0 oy=0
    # Scaled, the window's inside is a whole number of the program's pixels,
    # the last one perhaps cut.
    places_inside "the window's inside" 0 0 $(( (cw + scale - 1) / scale * scale )) \
      $(( (ch + scale - 1) / scale * scale )) menuBar client || exit 1
    places_inside "the client area" "${X[client]}" "${Y[client]}" $(( X[client] + W[client] )) \
      $(( Y[client] + H[client] )) "${control_names[@]}"
  ) || return 1
  places_inside "the screen" 0 0 "$screen_w" "$screen_h" menuBar "${control_names[@]}" || return 1
  if [ "$1" != full ]; then
    places_inside "the work area" "$wa_x" "$wa_y" $(( wa_x + wa_w )) $(( wa_y + wa_h )) \
      menuBar "${control_names[@]}" || return 1
    read -r l r t b < <(frame_extents "$id")
    (( ox - l >= wa_x && oy - t >= wa_y && ox + cw + r <= wa_x + wa_w && oy + ch + b <= wa_y + wa_h )) ||
      { echo "the window's frame reaches out of the work area"; return 1; }
  fi
  layout_apart
}

# -- What the screenshots must show

# Six tiles picked: the board cleared of tiles, their numbers in the slots
# (white on blue), START enabled (dark text where it was grey).
picked_shows() {
  local name
  for name in "${slot_names[@]}"; do probe_at "$name" "$dial_white" "$name"; done
  for name in "${tile_names[@]}"; do probe_at "$name" "$tile_orange" "$name"; done
  probe_at Command1 "$text_dark" Command1
  probe "$1"
  for name in "${slot_names[@]}"; do share_above "$name" 0.01 "no number in slot $name" || return 1; done
  for name in "${tile_names[@]}"; do share_below "$name" 0.05 "tile $name is still shown" || return 1; done
  share_above Command1 0.003 "START is not enabled"
}

# The clock runs: the time gone by shows in yellow on the dial.
clock_runs() {
  probe_at cp1 "$clock_yellow" cp1
  probe "$1"
  share_above cp1 0.001 "the clock does not run after START"
}

# The clock runs: the answer entry (a white field) is there, where the last
# row of tiles was.
entry_shown() {
  probe_at answerEdit "$dial_white" answerEdit
  probe "$1"
  share_above answerEdit 0.5 "no answer entry on the clock"
}

# The typed answer in the entry, not yet declared: the result line says
# what it is worth (wrapped into the best-possible line's room on a small
# screen, so that line is not looked at here).
typed_shows() {
  probe_at answerEdit "$text_dark" answerEdit
  probe_at resultLine "$text_dark" resultLine
  probe "$1"
  share_above answerEdit 0.01 "the typed answer is not in the entry" &&
    share_above resultLine 0.002 "no line saying what the typed answer is worth"
}

# The checked answer: both lines below the entry hold text (the result in
# green); the slots not used in the answer (50 and 25, and the two small
# ones) are still blue, the target shows on its black screen, the whole dial.
checked_shows() {
  local name
  for name in Label2_2 Label2_3 Label2_4 Label2_5; do probe_at "$name" "$slot_blue" "$name"; done
  probe_at answerEdit "$text_dark" answerEdit
  probe_at resultLine "$text_green" resultLine
  probe_at bestLine "$text_dark" bestLine
  probe_at lbTarget "$screen_black" lbTarget
  dial_probes
  probe "$1"
  for name in Label2_2 Label2_3 Label2_4 Label2_5; do share_above "$name" 0.5 "slot $name is not blue" || return 1; done
  share_above answerEdit 0.01 "the answer is not in the entry" &&
    share_above resultLine 0.002 "no result line" &&
    share_above bestLine 0.002 "no best-possible line" &&
    share_above lbTarget 0.5 "the target's screen is not black" &&
    dial_whole
}

# lines_legible SHOT WHAT: the result and best-possible lines' text stands at
# least 7 pixels high (times the scale) on the screenshot: smaller, its
# letters can no longer be told apart.
lines_legible() {
  local name colour height
  for name in resultLine bestLine; do
    colour=$text_dark
    [ "$name" = resultLine ] && colour=$text_green
    read -r _ _ _ height < <("$shotprobe" --find $colour "$shots/$1.png" $(( X[$name] + ox )) $(( Y[$name] + oy )) \
      "${W[$name]}" "${H[$name]}")
    (( ${height:-0} >= 7 * scale )) || fault "$2: the text of $name is ${height:-0} pixels high, too small to read"
  done
}

# -- The checks

step "game opens full screen"
start_game
expect_mode full "a first start"
poll_shot 5 "$label-1-fullscreen" board_shows

step "a round by clicks and keys"
for tile in btnPick20 btnPick21 btnPick22 btnPick23 btnPick0 btnPick10; do click_at "$id" "$tile" 0; done
poll_shot 3 "$label-picked" picked_shows
click_at "$id" Command1 0
poll_shot 4 "$label-started" clock_runs
# The answer entry comes in place of the last row of tiles as the clock starts.
poll_shot 3 "$label-on-the-clock" entry_shown
click_at "$id" answerEdit 0
xdotool type --delay 20 "100 + 75"
poll_shot 3 "$label-typed" typed_shows
xdotool key Return # declares: the clock stops
poll_shot 5 "$label-2-checked" checked_shows
lines_legible "$label-2-checked" "full screen"

step "F11: a maximised window"
xdotool key F11
expect_mode maximised "F11 from full screen"
poll_shot 5 "$label-3-maximised-checked" checked_shows
lines_legible "$label-3-maximised-checked" "maximised"
xdotool key F5 # PLAY AGAIN
poll_shot 5 "$label-4-maximised" board_shows

step "un-maximised and resized"
wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
wait_until 3 eval '[[ " $(window_state "$id") " != *" MAXIMIZED_"* ]]' || fail "wmctrl could not un-maximise the window"
read -r rw rh <<<"${resize/x/ }"
xdotool windowsize "$id" "$rw" "$rh"
# A size below the window's minimum gives the minimum: a client area of
# 640 x 480 and the menu bar above it.
want_size="$(( rw > 640 * scale ? rw : 640 * scale ))x$(( rh > 480 * scale + H[menuBar] ? rh : 480 * scale + H[menuBar] ))"
expect_mode normal "resized to $resize"
poll_shot 5 "$label-5-resized" board_shows
place="$ox $oy"

step "F11: full screen again"
xdotool key F11
expect_mode full "F11 from a normal window"
poll_shot 5 "$label-6-fullscreen-again" board_shows
# (The form's gradient may differ by a level or two: it is worked out from
# the window's outer size, which can still count the frame just left.)
changed=$(compare -metric AE -fuzz 3% "$shots/$label-1-fullscreen.png" "$shots/$label-6-fullscreen-again.png" null: 2>&1 |
  cut -d' ' -f1)
(( changed < screen_w * screen_h / 200 )) ||
  fail "full screen again does not look as full screen did at first ($changed pixels differ)"

step "closed and started again: full screen"
close_game
stored Windowed 0 || fail "full screen was not stored: $(cat "$settings")"
start_game
expect_mode full "a start after closing full screen"

step "F11, closed, started again: the window"
xdotool key F11
want_place=$place
expect_mode normal "F11 after a start in full screen"
close_game
# (In the program's pixels, which are the display's divided by the scale.)
stored Windowed 1 && stored WindowMaximized 0 && stored WindowWidth $(( ${want_size%x*} / scale )) &&
  stored WindowHeight $(( ${want_size#*x} / scale )) || fail "the window's size was not stored: $(cat "$settings")"
start_game
expect_mode normal "a start after closing the window"
poll_shot 5 "$label-7-window-again" board_shows
close_game

step "done"
fail_on_faults
echo "$label: ok in $(( ($(date +%s%N) - begin) / 1000000 )) ms"
