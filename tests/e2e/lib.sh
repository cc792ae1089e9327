# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the real-window checks. Each check runs inside its own
# xvfb-run with a private settings folder.

# The game in English, whatever the desktop running the checks speaks: the
# checks find windows and texts by their English names. A check of another
# language sets LANGUAGE itself.
export LANGUAGE=en

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# require_tools TOOL...: skips the check when a tool is missing.
require_tools() {
  local tool from
  for tool in "$@"; do
    case $tool in
      import|compare|convert) from="scripts/setup installs ImageMagick" ;;
      xvfb-run|xdotool) from="scripts/setup installs it" ;;
      *) from="" ;;
    esac
    command -v "$tool" >/dev/null || skip "$tool is not installed${from:+ ($from)}"
  done
}

# require_atspi: skips the check when the accessibility bus or pyatspi is
# missing (scripts/setup installs both).
require_atspi() {
  require_tools dbus-run-session
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
}

# run_atspi SCRIPT ARG...: runs tests/e2e/SCRIPT (a pyatspi client, see
# atspi.py) on a private session bus.
run_atspi() {
  local script=$1; shift
  PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/$script" "$@" \
    2> >(grep -v 'Failed to set fd limit' >&2)
}

# start_in_xvfb "$@": runs the calling check again inside its own xvfb-run,
# with the same arguments; inside it, does nothing. xvfb-run and xdotool are
# required first.
start_in_xvfb() {
  require_tools xvfb-run xdotool
  if [ -z "${TARROWIN_IN_XVFB:-}" ]; then
    export TARROWIN_IN_XVFB=1
    exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "${BASH_SOURCE[1]}" "$@"
  fi
}

# private_home: a fresh settings and runtime folder in $home, removed on exit
# (after on_exit, when the check defines it), with Qt choosing the X server.
# Sets settings (the settings file's path) and shots (where screenshots go:
# $TARROWIN_E2E_SHOTS to keep them, else the private folder).
private_home() {
  home=$(mktemp -d)
  trap 'declare -F on_exit >/dev/null && on_exit; rm -rf "$home"' EXIT
  export XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home"
  unset QT_QPA_PLATFORM
  settings="$home/tarrowin/settings.conf"
  shots=${TARROWIN_E2E_SHOTS:-$home}
}

# later_run [LINE...]: a settings file as an earlier run left it, the
# program's key with these lines in it, so the game starts without the
# agreement.
later_run() {
  mkdir -p "$home/tarrowin"
  { printf '[Software\\Velmaro\\Tarrowin]\n'; [ $# -eq 0 ] || printf '%s\n' "$@"; } > "$settings"
}

# shot NAME: a screenshot of the whole screen as $shots/NAME.png.
shot() { import -window root "$shots/$1.png"; }

# changed_pixels SHOT1 SHOT2 NAME: how many pixels of a named place differ
# between two screenshots.
changed_pixels() {
  compare -metric AE -crop "${W[$3]}x${H[$3]}+${X[$3]}+${Y[$3]}" "$shots/$1.png" "$shots/$2.png" null: 2>&1 | cut -d' ' -f1
}

# dark_share SHOT NAME [LEFT TOP]: the share of dark pixels (text) in a named
# place on a screenshot, the place being in a window at (LEFT, TOP).
dark_share() {
  convert "$shots/$1.png" -crop "${W[$2]}x${H[$2]}+$(( X[$2] + ${3:-0} ))+$(( Y[$2] + ${4:-0} ))" +repage \
    -colorspace gray -threshold 50% -format '%[fx:1-mean]' info:
}

# wait_window TITLE: prints the id of the first visible window with that title.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_exit PID SECONDS: waits for the process to end and sets exit_status;
# fails when it is still running after that many seconds. Not for use in a
# subshell: only the shell that started the process can collect its status.
wait_exit() {
  local pid=$1
  for _ in $(seq $(( $2 * 10 ))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; exit_status=$?; return 0
    fi
    sleep 0.1
  done
  return 1
}

# wait_window_sized TITLE WxH: prints the id of the first visible window with
# that title and that size (the agreement and the main window share their
# title).
wait_window_sized() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $2\$"; then
        echo "$id"; return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# The agreement window's size and the places of its controls (window pixels).
agreement_size=520x410
agreement_accept="30 325"
agreement_decline="30 349"
agreement_continue="450 389"

# click ID "X Y": a left click at window-relative coordinates.
click() {
  local x y
  read -r x y <<<"$2"
  xdotool mousemove --window "$1" "$x" "$y" click 1
}

# accept_agreement: waits for the agreement of a first run and accepts it.
accept_agreement() {
  local id
  id=$(wait_window_sized "The Kelvaro" "$agreement_size") || fail "no agreement window on a first run"
  click "$id" "$agreement_accept"
  click "$id" "$agreement_continue"
}

# read_points PROGRAM...: fills X, Y, W and H (associative arrays the caller
# declares) with each named place the programs print ("NAME X Y W H").
read_points() {
  local program name x y w h
  for program in "$@"; do
    while read -r name x y w h; do
      X[$name]=$x Y[$name]=$y W[$name]=$w H[$name]=$h
    done < <("$program" 2>/dev/null)
  done
}

# click_at ID NAME [SECONDS]: a left click in the middle of a named place of
# window ID, then a pause (0.2 s unless given).
click_at() {
  xdotool mousemove --window "$1" $(( X[$2] + W[$2] / 2 )) $(( Y[$2] + H[$2] / 2 )) click 1
  sleep "${3:-0.2}"
}

# wait_gone ID: waits until window ID is no longer shown.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}

# -- Real desktops: a window manager and its panel, or a Wayland compositor

# start_in_desktop_xvfb WIDTHxHEIGHT "$@": as start_in_xvfb, on a screen of
# that many pixels and with a session bus, which the desktop's panels need.
# xvfb-run does not wait for the X server it ends, so a check started just
# after another may find that server's display number taken and its own
# server gone; the check then starts again on another number.
start_in_desktop_xvfb() {
  local size=$1 status; shift
  require_tools xvfb-run xdotool dbus-run-session
  if [ -z "${TARROWIN_IN_XVFB:-}" ]; then
    export TARROWIN_IN_XVFB=1
    for _ in 1 2 3; do
      xvfb-run -a -n $(( 100 + RANDOM % 400 )) -s "-screen 0 ${size}x24" \
        dbus-run-session -- bash "${BASH_SOURCE[1]}" "$@" \
        2> >(grep -v -e 'Failed to set fd limit' -e '^dbus-daemon\[' >&2)
      status=$?
      [ "$status" = 75 ] || exit "$status"
    done
    fail "no X server could be started"
  fi
  xprop -root >/dev/null 2>&1 || { echo "no X server on $DISPLAY; starting again" >&2; exit 75; }
}

# require_desktop xfce|openbox: skips the check when that desktop's window
# manager or panel is missing.
require_desktop() {
  case $1 in
    xfce) require_tools xfwm4 xfce4-panel ;;
    openbox) require_tools openbox tint2 ;;
    *) fail "no such desktop: $1" ;;
  esac
  command -v wmctrl >/dev/null || skip "wmctrl is not installed (scripts/setup installs it)"
  command -v xwininfo >/dev/null && command -v xprop >/dev/null \
    || skip "xwininfo or xprop is not installed (package x11-utils; scripts/setup installs it)"
}

# start_desktop xfce|openbox: starts xfwm4 and xfce4-panel, or openbox and
# tint2, each with its default settings (made afresh in the private folder):
# first the window manager, until it runs, then the panel, until it has taken
# its room from the work area. Either is started again when it has ended
# without doing so (xfwm4 sometimes fails to open the display it is given,
# on a busy machine). Sets screen_w, screen_h and work_area ("X Y W H").
# stop_desktop ends them.
desktop_pids=()
start_desktop() {
  export XDG_CACHE_HOME="$home/cache" NO_AT_BRIDGE=1
  local wm panel
  case $1 in
    xfce) wm=xfwm4 panel=xfce4-panel ;;
    openbox) wm=openbox panel=tint2 ;;
  esac
  read -r _ _ screen_w screen_h < <(window_geometry root)
  [ -n "${screen_h:-}" ] || { echo "no X server on $DISPLAY; starting again" >&2; exit 75; }
  desktop_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  panel_placed() {
    work_area=$(xprop -root _NET_WORKAREA 2>/dev/null |
      sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
    [ -n "$work_area" ] && [ "$work_area" != "0 0 $screen_w $screen_h" ]
  }
  start_until "$wm" desktop_running || fail "$wm did not start: $(tail -n 3 "$home/$wm.log")"
  start_until "$panel" panel_placed ||
    fail "$panel took no room from the work area (${work_area:-none}): $(tail -n 3 "$home/$panel.log")"
}

# start_until PROGRAM CHECK: starts the program (into desktop_pids) until the
# function CHECK succeeds, three times at most, each given 5 seconds.
start_until() {
  local p
  for _ in 1 2 3; do
    "$1" >>"$home/$1.log" 2>&1 & p=$!
    desktop_pids+=("$p")
    for _ in $(seq 50); do
      "$2" && return 0
      kill -0 "$p" 2>/dev/null || break
      sleep 0.1
    done
    "$2" && return 0
    kill "$p" 2>/dev/null
  done
  return 1
}

stop_desktop() {
  local p
  for p in "${desktop_pids[@]}"; do kill "$p" 2>/dev/null; done
  desktop_pids=()
}

# window_geometry ID|root: "X Y WIDTH HEIGHT" of a window's inside (without
# the frame the window manager puts round it), on the screen.
window_geometry() {
  local which=(-id "$1")
  [ "$1" = root ] && which=(-root)
  xwininfo "${which[@]}" 2>/dev/null | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (w) print x, y, w, h }'
}

# frame_extents ID: "LEFT RIGHT TOP BOTTOM", the frame round a window.
frame_extents() {
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
  echo "${e:-0 0 0 0}"
}

# window_state ID: the window's states as the window manager keeps them
# (FULLSCREEN, MAXIMIZED_VERT, MAXIMIZED_HORZ, FOCUSED, ...), on one line.
window_state() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= //p' | sed 's/_NET_WM_STATE_//g; s/,//g'
}

# wait_until SECONDS COMMAND...: runs the command every tenth of a second
# until it succeeds; fails (status 1) when it has not within that time.
wait_until() {
  local tries=$(( $1 * 10 )); shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# read_places PROGRAM ARG...: as read_points, for one program run with
# arguments; the places read before are dropped.
read_places() {
  local name x y w h
  X=() Y=() W=() H=()
  while read -r name x y w h; do
    X[$name]=$x Y[$name]=$y W[$name]=$w H[$name]=$h
  done < <("$@")
}

# The names of the main window's controls, as controlpoints prints them.
tile_names=(btnPick{0..23})
slot_names=(Label2_{0..5})
entry_names=(answerEntry answerEdit checkButton operator{0..5} resultLine bestLine)
control_names=(Picture4 lbTarget lbinst Command1 cmdAnswer LBa List1 cp1 "${slot_names[@]}" "${tile_names[@]}"
  "${entry_names[@]}")

# outside NAME LEFT TOP RIGHT BOTTOM: succeeds when the named place, moved
# by (ox, oy), does not lie wholly inside the rectangle.
outside() {
  local l=$(( X[$1] + ox )) t=$(( Y[$1] + oy ))
  (( l < $2 || t < $3 || l + W[$1] > $4 || t + H[$1] > $5 ))
}

# places_inside WHAT LEFT TOP RIGHT BOTTOM NAME...: prints what is wrong when
# a named place (moved by ox, oy) is not inside the rectangle, and fails.
places_inside() {
  local what=$1 l=$2 t=$3 r=$4 b=$5 name; shift 5
  for name in "$@"; do
    [ -n "${X[$name]:-}" ] || { echo "no place for $name"; return 1; }
    if outside "$name" "$l" "$t" "$r" "$b"; then
      echo "$name at $(( X[$name] + ox )),$(( Y[$name] + oy )) ${W[$name]}x${H[$name]} is not inside $what ($l,$t to $r,$b)"
      return 1
    fi
  done
}

# places_apart NAME...: prints the first two named places that overlap, and
# fails.
places_apart() {
  local i j a b names=("$@")
  for (( i = 0; i < ${#names[@]}; i++ )); do
    a=${names[$i]}
    for (( j = i + 1; j < ${#names[@]}; j++ )); do
      b=${names[$j]}
      if (( X[$a] < X[$b] + W[$b] && X[$b] < X[$a] + W[$a] && Y[$a] < Y[$b] + H[$b] && Y[$b] < Y[$a] + H[$a] )); then
        echo "$a (${X[$a]},${Y[$a]} ${W[$a]}x${H[$a]}) and $b (${X[$b]},${Y[$b]} ${W[$b]}x${H[$b]}) overlap"
        return 1
      fi
    done
  done
}

# layout_apart: prints the first two places that overlap among the controls
# shown together while tiles are picked, those shown once the round is over
# and the answer entry's parts, and fails. (The numbers panel itself is left
# out: by the window's definition the clock face and the status line take a
# pixel of its lower edge.)
layout_apart() {
  places_apart lbTarget "${slot_names[@]}" lbinst Command1 cp1 "${tile_names[@]}" &&
    places_apart lbTarget "${slot_names[@]}" cmdAnswer LBa List1 answerEntry Command1 cp1 &&
    places_apart answerEdit checkButton operator{0..5} resultLine bestLine
}

# fault TEXT: a fault of the layout, reported at once; fail_on_faults fails
# the check at its end when there was one, so that the steps after a fault
# are still tried.
faults=()
fault() {
  echo "FAULT: $1" >&2
  faults+=("$1")
}
fail_on_faults() {
  [ ${#faults[@]} -eq 0 ] || fail "${#faults[@]} fault(s): $(printf '%s; ' "${faults[@]}")"
}

# Colours on screen, as "RRGGBB TOLERANCE" for shotprobe.
slot_blue="0678FF 4"
tile_orange="FF8000 4"
screen_black="000000 4"
dial_white="FFFFFF 4"
dial_panel="C0C0FF 4"
clock_yellow="FFFF00 4"
text_dark="000000 100"
text_green="006000 100"

# probe_at LABEL COLOUR NAME [DX DY W H]: adds a shotprobe line for the named
# place moved by (ox, oy), or for a part of it (DX, DY from its top-left), to
# the probes the next `probe` runs.
probe_lines=()
probe_at() {
  local label=$1 colour=$2 name=$3
  if [ $# -gt 3 ]; then
    probe_lines+=("$label $colour $(( X[$name] + ox + $4 )) $(( Y[$name] + oy + $5 )) $6 $7")
  else
    probe_lines+=("$label $colour $(( X[$name] + ox )) $(( Y[$name] + oy )) ${W[$name]} ${H[$name]}")
  fi
}

# probe SHOT: runs shotprobe (in $shotprobe) on $shots/SHOT.png with the
# probes added since the last run, and puts each share in SHARE[LABEL] (as
# printed, 0.0000 to 1.0000).
declare -A SHARE
probe() {
  local label share
  SHARE=()
  while read -r label share; do SHARE[$label]=$share; done \
    < <(printf '%s\n' "${probe_lines[@]}" | "$shotprobe" "$shots/$1.png")
  probe_lines=()
}

# per10k SHARE: sets p10k to a share such as 0.75 or 0.0040 in parts of
# 10000, for the shell's whole-number arithmetic (without a subshell: the
# checks make hundreds of these).
per10k() {
  local whole=${1%%.*} fraction=${1#*.}
  [ "$fraction" = "$1" ] && fraction=""
  fraction="${fraction}0000"
  p10k=$(( 10#$whole * 10000 + 10#${fraction:0:4} ))
}

# share_above LABEL MIN WHAT / share_below LABEL MAX WHAT: prints what is
# wrong and fails when a probed share is not above / below the bound.
share_above() {
  local share
  if [ -n "${SHARE[$1]:-}" ]; then
    per10k "${SHARE[$1]}"; share=$p10k
    per10k "$2"
    (( share > p10k )) && return 0
  fi
  echo "$3 (share ${SHARE[$1]:-none} of $1, want above $2)"
  return 1
}
share_below() {
  local share
  if [ -n "${SHARE[$1]:-}" ]; then
    per10k "${SHARE[$1]}"; share=$p10k
    per10k "$2"
    (( share < p10k )) && return 0
  fi
  echo "$3 (share ${SHARE[$1]:-none} of $1, want below $2)"
  return 1
}

# cp1's four quarters. The dial is centred on its lavender panel, so each
# quarter holds as much of the panel as the others, and as much of the white
# dial, unless something covers part of it or the places are wrong. (The
# time gone by is drawn in yellow from the top, clockwise: the upper right
# quarter is left out of the white's comparison.)
dial_probes() {
  local w=$(( W[cp1] / 2 )) h=$(( H[cp1] / 2 )) q dx dy
  for q in tl:0:0 tr:$w:0 bl:0:$h br:$w:$h; do
    IFS=: read -r q dx dy <<<"$q"
    probe_at "dial_$q" "$dial_white" cp1 "$dx" "$dy" "$w" "$h"
    probe_at "panel_$q" "$dial_panel" cp1 "$dx" "$dy" "$w" "$h"
  done
}

# alike WHAT LABEL...: the probed shares differ by less than a tenth of the
# largest.
alike() {
  local what=$1 label min=10000 max=0 all=""; shift
  for label in "$@"; do
    per10k "${SHARE[$label]:-0}"
    (( p10k < min )) && min=$p10k
    (( p10k > max )) && max=$p10k
    all+=" $label ${SHARE[$label]:-none}"
  done
  (( min * 10 > max * 9 )) || { echo "$what ($all)"; return 1; }
}

dial_whole() {
  local q
  for q in tl tr bl br; do
    share_above "dial_$q" 0.2 "the clock's white dial is not in each quarter of cp1" &&
      share_above "panel_$q" 0.05 "the clock's panel is not in each quarter of cp1" || return 1
  done
  alike "part of the clock face is covered or elsewhere" panel_tl panel_tr panel_bl panel_br &&
    alike "part of the clock's dial is covered or elsewhere" dial_tl dial_bl dial_br
}

# A fresh board: every slot empty and blue, the target's screen black, every
# tile orange, the whole dial, the menu bar's entries. The counter-probes
# show that each colour is told apart from the others.
board_shows() {
  local name
  for name in "${slot_names[@]}"; do probe_at "$name" "$slot_blue" "$name"; done
  for name in "${tile_names[@]}"; do probe_at "$name" "$tile_orange" "$name"; done
  probe_at lbTarget "$screen_black" lbTarget
  probe_at menuBar "$text_dark" menuBar
  probe_at blue_on_tile "$slot_blue" btnPick1
  probe_at orange_on_slot "$tile_orange" Label2_0
  probe_at black_on_slot "$screen_black" Label2_5
  probe_at white_on_target "$dial_white" lbTarget
  dial_probes
  probe "$1"
  for name in "${slot_names[@]}"; do share_above "$name" 0.9 "slot $name is not blue" || return 1; done
  for name in "${tile_names[@]}"; do share_above "$name" 0.75 "tile $name is not orange" || return 1; done
  share_above lbTarget 0.95 "the target's screen is not black" &&
    share_above menuBar 0.01 "no menu entries on the menu bar" &&
    share_below menuBar 0.3 "the menu bar is covered" &&
    share_below blue_on_tile 0.01 "the slots' blue is seen on a tile" &&
    share_below orange_on_slot 0.01 "the tiles' orange is seen on a slot" &&
    share_below black_on_slot 0.01 "the target's black is seen on a slot" &&
    share_below white_on_target 0.01 "the dial's white is seen on the target" &&
    dial_whole
}

# poll_shot SECONDS SHOT CHECK: takes screenshots ($shots/SHOT.png) until the
# function CHECK SHOT succeeds; fails with its last message when it has not
# within that time.
poll_shot() {
  local end=$(( $(date +%s%N) + $1 * 1000000000 )) shot=$2 check=$3 message
  while :; do
    take_shot "$shot"
    message=$("$check" "$shot") && return 0
    (( $(date +%s%N) < end )) || fail "$message (screenshot $shots/$shot.png)"
    sleep 0.1
  done
}

# take_shot NAME: a screenshot of the whole screen as $shots/NAME.png; on
# Wayland, through the compositor (see start_weston).
take_shot() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    wayland_shot "$1"
  else
    shot "$1"
  fi
}

# require_wayland: skips the check when weston, its screenshot client or
# Qt's Wayland platform plugin is missing (scripts/setup installs them).
require_wayland() {
  require_tools weston weston-screenshooter
  local plugins
  plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
  ls "${plugins:-/usr/lib/*/qt6/plugins}"/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform plugin is not installed (package qt6-wayland)"
}

# start_weston WIDTHxHEIGHT: a Wayland compositor (weston's desktop, on its
# headless back end) with a screen of that size, on a socket in the private
# runtime folder; sets WAYLAND_DISPLAY. Its --debug lets wayland_shot take
# screenshots. stop_weston ends it.
weston_pid=""
start_weston() {
  unset DISPLAY
  export WAYLAND_DISPLAY=tarrowin-e2e
  weston --backend=headless-backend.so --use-pixman --width="${1%x*}" --height="${1#*x}" \
    --socket="$WAYLAND_DISPLAY" --debug >"$home/weston.log" 2>&1 & weston_pid=$!
  wait_until 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -n 5 "$home/weston.log")"
  screen_w=${1%x*} screen_h=${1#*x}
}

stop_weston() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  weston_pid=""
}

# wayland_shot NAME: a screenshot of weston's screen as $shots/NAME.png.
wayland_shot() {
  mkdir -p "$home/wayland-shots"
  rm -f "$home/wayland-shots"/*.png
  (cd "$home/wayland-shots" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
  mv "$home/wayland-shots"/wayland-screenshot-*.png "$shots/$1.png" || fail "weston-screenshooter wrote no picture"
}
