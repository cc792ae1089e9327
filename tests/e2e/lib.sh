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
