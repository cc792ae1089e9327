# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the real-window checks. Each check runs inside its own
# xvfb-run with a private settings folder.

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
