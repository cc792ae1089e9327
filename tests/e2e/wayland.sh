#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on Wayland (weston's desktop on its headless back end, 1366 x
# 768), where a window can neither choose nor learn its place and Qt draws
# the title bar itself. A first start is full screen with the whole layout on
# screen; a start with a normal window of a stored size stored shows a
# window of that size, with a title bar, the layout inside it.
#
# Weston takes no input from outside here, so the window is found on the
# screenshots: the six empty slots are the only blue of theirs on the
# screen, and where they are, and how wide they are together, gives the
# window's place and tells whether its layout is the one for its size
# (controlpoints --client). The rest of the layout is then checked at its
# places as on the X desktops.
#
# Usage: wayland.sh GAME POINTS SHOTPROBE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_wayland

game=$1 points=$2 shotprobe=$3
pid=""
on_exit() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_weston
}
private_home
label=wayland-1366x768
begin=$(date +%s%N)
start_weston 1366x768
export QT_QPA_PLATFORM=wayland
declare -A X Y W H
ox=0 oy=0

start_game() {
  "$game" 2>>"$home/game.log" & pid=$!
}

stop_game() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# window_found SHOT: the slots' blue on the screenshot spans as wide and high
# as the slots of the layout; sets ox, oy to the client area's place.
window_found() {
  local x y w h
  read -r x y w h < <("$shotprobe" --find ${slot_blue% *} 0 "$shots/$1.png") ||
    { echo "no window on the screen (none of the slots' blue)"; return 1; }
  local want_w=$(( X[Label2_5] + W[Label2_5] - X[Label2_0] )) want_h=${H[Label2_0]}
  [ "$w $h" = "$want_w $want_h" ] ||
    { echo "the slots span ${w}x$h at $x,$y, not ${want_w}x$want_h as laid out for this size"; return 1; }
  ox=$(( x - X[Label2_0] )) oy=$(( y - Y[Label2_0] ))
}

# A fresh board at the window's place on the screen, the layout all on the
# screen.
board_on_screen() {
  places_inside "the screen" 0 0 "$screen_w" "$screen_h" menuBar "${control_names[@]}" && board_shows "$1"
}

full_screen_shows() {
  window_found "$1" || return 1
  [ "$ox $oy" = "0 0" ] || { echo "the window is at $ox,$oy, not over the whole screen"; return 1; }
  board_on_screen "$1"
}

# A normal window: below its title bar (drawn by Qt, as light as the menu
# bar), not over the whole screen.
window_shows() {
  window_found "$1" || return 1
  (( oy >= 20 )) || { echo "no room for a title bar above the window at $ox,$oy"; return 1; }
  probe_at title "EFEFEF 4" client 0 $(( -Y[client] - 20 )) "${W[client]}" 16
  probe "$1"
  share_above title 0.8 "no title bar above the window" && board_on_screen "$1"
}

# layout_for SIZE: reads the layout for a client area of that size and checks
# it by arithmetic: inside the client area, the board's controls apart.
layout_for() {
  local message
  read_places "$points" --client "$1"
  [ -n "${X[client]:-}" ] || fail "the places of the controls could not be read"
  message=$(ox=0 oy=0 places_inside "the client area" "${X[client]}" "${Y[client]}" $(( X[client] + W[client] )) \
    $(( Y[client] + H[client] )) "${control_names[@]}") || fault "$1: $message"
  message=$(layout_apart) || fault "$1: $message"
}

t=$(date +%s%N)
later_run '"NoSounds" = number:1'
layout_for 1366x768
start_game
poll_shot 10 "$label-1-fullscreen" full_screen_shows
stop_game
echo "full screen: $(( ($(date +%s%N) - t) / 1000000 )) ms"

t=$(date +%s%N)
later_run '"NoSounds" = number:1' '"Windowed" = number:1' '"WindowMaximized" = number:0' \
  '"WindowWidth" = number:1024' '"WindowHeight" = number:640'
layout_for 1024x640
start_game
poll_shot 10 "$label-2-window" window_shows
stop_game
echo "a window of 1024 x 640: $(( ($(date +%s%N) - t) / 1000000 )) ms"
fail_on_faults
echo "$label: ok in $(( ($(date +%s%N) - begin) / 1000000 )) ms"
