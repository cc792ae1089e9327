#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version of the four programs, with no display at all: both
# print on standard output and exit 0, the version being the project's. An
# option the game does not take prints the usage on standard error and exits
# 2 before any window: with the offscreen platform an opened window would
# keep the game running until the time limit. The game's and the solver's
# help come in the desktop's language.
# Usage: command_lines.sh VERSION GAME SOLVE PREVIEW DESIGNER
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

version=$1; shift
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp"
unset DISPLAY WAYLAND_DISPLAY

for program in "$@"; do
  name=$(basename "$program")
  for option in --version -v; do
    "$program" $option >"$tmp/out" 2>"$tmp/err"; status=$?
    [ "$status" = 0 ] || fail "$name $option: status $status: $(cat "$tmp/err")"
    [ "$(cat "$tmp/out")" = "$name $version" ] || fail "$name $option printed '$(cat "$tmp/out")'"
    [ -s "$tmp/err" ] && fail "$name $option wrote to standard error: $(cat "$tmp/err")"
  done
  for option in --help -h; do
    "$program" $option >"$tmp/out" 2>"$tmp/err"; status=$?
    [ "$status" = 0 ] || fail "$name $option: status $status: $(cat "$tmp/err")"
    head -n 1 "$tmp/out" | grep -q "^Usage: $name" || fail "$name $option: no usage line: $(head -n 1 "$tmp/out")"
    [ -s "$tmp/err" ] && fail "$name $option wrote to standard error: $(cat "$tmp/err")"
  done
  # The Qt programs list both options in their help.
  if [ "$name" != tarrowin-solve ]; then
    grep -q -- "-v, --version" "$tmp/out" || fail "$name --help does not list --version"
  fi
  echo "$name: --help and --version ok"
done

game=$1
for platform in "" offscreen; do
  for wrong in --no-such-option -x extra "-platform offscreen extra"; do
    QT_QPA_PLATFORM=$platform timeout 20 "$game" $wrong >"$tmp/out" 2>"$tmp/err"; status=$?
    [ "$status" = 124 ] && fail "tarrowin $wrong kept running (a window opened)"
    [ "$status" = 2 ] || fail "tarrowin $wrong (platform '${platform}'): status $status, not 2: $(cat "$tmp/err")"
    [ -s "$tmp/out" ] && fail "tarrowin $wrong wrote to standard output: $(cat "$tmp/out")"
    grep -q "^Usage: tarrowin \[options\]" "$tmp/err" || fail "tarrowin $wrong: no usage on standard error: $(cat "$tmp/err")"
    [ -e "$tmp/config/tarrowin" ] && fail "tarrowin $wrong touched the settings"
  done
done
"$game" --code TW-AY645B --code TW-AY645B >"$tmp/out" 2>"$tmp/err"; status=$?
[ "$status" = 2 ] || fail "tarrowin --code twice: status $status, not 2"
[ "$(head -n 1 "$tmp/err")" = "tarrowin: --code is given twice" ] || fail "tarrowin --code twice: $(head -n 1 "$tmp/err")"
echo "tarrowin: unknown options and arguments refused with status 2"

# Without a display the game says so, naming what it tried, and fails
# cleanly (no abort, nothing written); in the player's language too.
for case in "|neither DISPLAY nor WAYLAND_DISPLAY is set" ":97|no X server answers at DISPLAY=\":97\"" \
            "$(printf ':9\033[2J')|no X server answers at DISPLAY=\":9?\[2J\""; do
  display=${case%%|*} said=${case#*|}
  DISPLAY=$display timeout 20 "$game" >"$tmp/out" 2>"$tmp/err"; status=$?
  [ "$status" = 1 ] || fail "tarrowin with DISPLAY='$display': status $status, not 1: $(cat "$tmp/err")"
  grep -q "^tarrowin: no display could be opened: $said" "$tmp/err" || fail "DISPLAY='$display': $(cat "$tmp/err")"
  grep -q -i reinstall "$tmp/err" && fail "DISPLAY='$display': Qt's advice was printed: $(cat "$tmp/err")"
  [ -e "$tmp/config/tarrowin" ] && fail "tarrowin without a display touched the settings"
done
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-compositor timeout 20 "$game" >"$tmp/out" 2>"$tmp/err"; status=$?
[ "$status" = 1 ] && grep -q 'no Wayland compositor answers at WAYLAND_DISPLAY="no-such-compositor"' "$tmp/err" ||
  fail "tarrowin without a Wayland compositor: status $status: $(cat "$tmp/err")"
LANGUAGE=de DISPLAY=:97 timeout 20 "$game" >"$tmp/out" 2>"$tmp/err"
grep -q '^tarrowin: es konnte keine Anzeige geöffnet werden: unter DISPLAY=":97" antwortet kein X-Server.$' "$tmp/err" ||
  fail "LANGUAGE=de, no display: $(cat "$tmp/err")"
echo "tarrowin: no display is said, with status 1"

# Qt's own single-dash options are Qt's, not bundles of -h and -v: the game
# starts (with the offscreen platform it runs until the time limit).
for qt_option in -reverse "-platformtheme none" "--style=Fusion" "-style Fusion"; do
  QT_QPA_PLATFORM=offscreen timeout 5 "$game" $qt_option >"$tmp/out" 2>"$tmp/err"; status=$?
  [ "$status" = 124 ] || fail "tarrowin $qt_option did not start the game: status $status, $(cat "$tmp/out" "$tmp/err")"
done
echo "tarrowin: Qt's options start the game"

# The help in the player's language: its usage line first, and for the
# solver, whose help is laid out by hand, no line wider than a terminal's 80
# columns; a code the game refuses is worded as the "Play a code" window
# words it.
solve=$2
for words in "de Aufruf: Diese Hilfe zeigen und beenden." "fr Utilisation[^:]*: Affiche cette aide et quitte." \
             "es Uso: Muestra esta ayuda y termina." "it Utilizzo: Mostra questo aiuto ed esci." \
             "nl Gebruik: Deze hulp tonen en afsluiten." "pl Sposób[^:]*: Pokaż tę pomoc i zakończ." \
             "pt_BR Uso: Mostra esta ajuda e sai."; do
  read -r language usage help <<<"$words"
  for program in "$game" "$solve"; do
    name=$(basename "$program")
    LANGUAGE=$language "$program" --help >"$tmp/out" 2>"$tmp/err"; status=$?
    [ "$status" = 0 ] || fail "LANGUAGE=$language $name --help: status $status: $(cat "$tmp/err")"
    head -n 1 "$tmp/out" | grep -q "^$usage $name" || fail "LANGUAGE=$language $name --help: $(head -n 1 "$tmp/out")"
    [ "$program" = "$game" ] || [ "$(wc -L < "$tmp/out")" -le 80 ] ||
      fail "LANGUAGE=$language $name --help has lines over 80 columns"
  done
  LANGUAGE=$language "$game" --help | grep -q -- "-h, --help *$help" || fail "LANGUAGE=$language tarrowin --help: no '$help'"
done
LANGUAGE=de "$game" --code TW-A >"$tmp/out" 2>"$tmp/err"; status=$?
[ "$status" = 2 ] || fail "LANGUAGE=de tarrowin --code TW-A: status $status"
[ "$(head -n 1 "$tmp/err")" = "tarrowin: Dieser Code ist zu kurz: 1 Zeichen nach TW-, ein Code hat aber 6 oder 10." ] ||
  fail "LANGUAGE=de tarrowin --code TW-A: $(head -n 1 "$tmp/err")"
# English is the same as ever, whatever the rest of the locale says.
LANGUAGE=en LANG=de_DE.UTF-8 "$game" --help | head -n 1 | grep -q "^Usage: tarrowin \[options\]" || fail "English help"
echo "tarrowin, tarrowin-solve: the help in every language the game speaks"
echo ok
