# Shared steps of the real-window checks. Each check runs inside its own
# xvfb-run with a private settings folder.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

require_x_tools() {
  command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (scripts/setup installs it)"
  command -v xdotool >/dev/null || skip "xdotool is not installed (scripts/setup installs it)"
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

# click_at ID NAME: a left click in the middle of a named place of window ID.
click_at() {
  xdotool mousemove --window "$1" $(( X[$2] + W[$2] / 2 )) $(( Y[$2] + H[$2] / 2 )) click 1
  sleep 0.2
}

# wait_gone ID: waits until window ID is no longer shown.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}
