#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game on its own: installed into a temporary prefix, then
# started from there in a private mount namespace where the source and build
# trees are covered by empty folders, under Xvfb. It must open its window
# with the icon set, play a round (six tiles, START, the clock with its
# music, STOP, the answers) and end when closed. The music is recorded from
# a private sound server: sound on the sink means the compiled-in WAVE image
# was found and decoded.
# Usage: installed_game.sh SOURCE BUILD XCLOSE CONTROLPOINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${TARROWIN_HIDDEN:-}" ]; then
  # Outside the namespace: install, and copy everything the run needs out of
  # the trees that are about to disappear.
  source "$here/lib.sh"
  require_tools xvfb-run xdotool xprop unshare mount
  source=$(cd "$1" && pwd) build=$(cd "$2" && pwd)
  unshare -m --propagation private true 2>/dev/null \
    || skip "cannot make a private mount namespace (needs root: unshare -m)"
  tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
  install_into "$tmp/root" "$build"
  mkdir "$tmp/tools"
  cp "$3" "$4" "$here/installed_game.sh" "$tmp/tools/"
  cp "$source/tests/e2e/lib.sh" "$tmp/tools/e2e-lib.sh"
  # A sanitizer build reads its leak suppressions from the source tree.
  if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$tmp/tools/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/"$tmp/tools/lsan.supp"}
  fi
  TARROWIN_HIDDEN=1 unshare -m --propagation private \
    bash "$tmp/tools/installed_game.sh" "$source" "$build" "$tmp"
  exit
fi

tools="$3/tools" prefix="$3/root/usr"
cd "$3" # the working folder may be one of the covered trees
if [ -z "${TARROWIN_IN_XVFB:-}" ]; then
  # In the namespace: cover the trees (the build tree first, it may lie
  # inside the source tree), then start the X server.
  for tree in "$2" "$1"; do
    [ -d "$tree" ] && mount -t tmpfs none "$tree" || { echo "FAILED: cannot cover $tree" >&2; exit 1; }
  done
  [ -e "$1/CMakeLists.txt" ] && { echo "FAILED: the source tree is still visible" >&2; exit 1; }
  export TARROWIN_IN_XVFB=1
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$tools/installed_game.sh" "$@"
fi

source "$tools/e2e-lib.sh"
pa_pid=""
on_exit() { [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null; }
private_home
later_run '"LowestTarget" = number:250' '"HighestTarget" = number:250'
declare -A X Y W H
read_points "$tools/controlpoints"
[ -n "${X[Command1]:-}" ] || fail "the layout points could not be read"

recording=0
if command -v pulseaudio >/dev/null && command -v parec >/dev/null && [ -x /usr/bin/python3 ]; then
  pulseaudio -n -F /dev/null --daemonize=no --exit-idle-time=-1 --log-target=file:"$home/pa.log" \
    -L "module-native-protocol-unix socket=$home/pa.sock auth-anonymous=1" \
    -L "module-null-sink sink_name=gamesink rate=44100 channels=2" >/dev/null 2>&1 &
  pa_pid=$!
  for _ in $(seq 50); do [ -S "$home/pa.sock" ] && break; sleep 0.1; done
  [ -S "$home/pa.sock" ] || fail "the private sound server did not start: $(tail -3 "$home/pa.log")"
  export PULSE_SERVER="unix:$home/pa.sock"
  parec --latency-msec=20 -d gamesink.monitor --format=s16le --rate=44100 --channels=2 \
    --file-format=wav "$home/cap.wav" & rec_pid=$!
  recording=1
else
  echo "note: pulseaudio, parec or python3 missing; the round is played without checking the music"
  export PULSE_SERVER="unix:$home/no-server.sock"
fi

# Started by name from the installed prefix, as the menu entry does.
PATH="$prefix/bin:/usr/bin:/bin" tarrowin & pid=$!
id=$(wait_window "The Kelvaro") || fail "the installed game opened no main window"
sleep 0.5
# The icon's smaller sizes follow the first frame.
for _ in $(seq 50); do xprop -id "$id" _NET_WM_ICON | grep -q "Icon (16 x 16):" && break; sleep 0.1; done
xprop -id "$id" _NET_WM_ICON | grep -q "Icon (16 x 16):" || fail "the main window has no 16 px icon"
shot fresh
for tile in btnPick20 btnPick21 btnPick22 btnPick23 btnPick0 btnPick10; do click_at "$id" $tile; done
click_at "$id" Command1 1.5  # START: the target rolls, then the clock runs
shot clock-early
sleep 3
shot clock
click_at "$id" Command1 0.5  # STOP
click_at "$id" cmdAnswer 1.5 # Show Answer(s)
shot answers
awk "BEGIN { exit !($(changed_pixels clock-early clock cp1) > 200) }" || fail "the clock face did not move"
awk "BEGIN { exit !($(dark_share answers List1) > 0.002) }" || fail "the answer list shows no answer"
"$tools/xclose" "$id" || fail "could not ask the window to close"
wait_exit "$pid" 10 || { kill "$pid"; fail "closing did not end the installed game"; }
[ "$exit_status" = 0 ] || fail "the installed game ended with status $exit_status"

if [ "$recording" = 1 ]; then
  kill "$rec_pid"; wait "$rec_pid" 2>/dev/null
  # The RMS amplitude (full scale 1) of the 16-bit samples after the header.
  rms=$(/usr/bin/python3 - "$home/cap.wav" <<'PY'
import array, math, sys
data = open(sys.argv[1], "rb").read()
start = data.find(b"data") + 8
samples = array.array("h", data[start:start + (len(data) - start) // 2 * 2])
print(f"{math.sqrt(sum(s * s for s in samples) / max(1, len(samples))) / 32768:.4f}")
PY
)
  awk "BEGIN { exit !(${rms:-0} > 0.005) }" || fail "no music was played (RMS amplitude ${rms:-none})"
  echo "recorded RMS amplitude: $rms"
fi
echo ok
