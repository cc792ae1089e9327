#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in another language than English (German unless told), in a real
# window: the agreement of a first run, accepted where its controls sit in
# that language; a round played with the keyboard (the quick picks, START and
# STOP, a wrong answer and a right one checked, the game's answers); and the
# dialogs opened from the menu by clicks where the window's own layout in
# that language puts their entries. What the game says is read back through
# the accessibility bus, as a screen reader hears it, in that language; the
# record of rounds shows what the game made of the answer. Every step is a
# screenshot ($TARROWIN_E2E_SHOTS keeps them).
# Usage: language_round.sh GAME XCLOSE CONTROLPOINTS [LANGUAGE [WIDTHxHEIGHT]]
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import convert
require_atspi
start_in_desktop_xvfb "${5:-1366x768}" "$@"

game=$1 points=$3 language=${4:-de}
export LANGUAGE=$language
# What the game says in each language: the window titles, a fault, the
# result, the search's report, a game code's problem. (A no-break space
# keeps the points with their count, and stands before a French colon.)
nb=$'\xc2\xa0'
case $language in
  de) about="Über Tarrowin" manual="Eigene Vorgabe" statistics="Statistik" code="Code spielen"
      fault="1000 ist keine der Zahlen" result="Genau 175 erreicht: 10${nb}Punkte"
      report="Kombinationen durchsucht:\\\\n[^ ]+ Lösung(en)? gefunden\\." start="START"
      problem="Dieser Code ist zu kurz: 1 Zeichen nach TW-, ein Code hat aber 6 oder 10." ;;
  fr) about="À propos" manual="Tirage manuel" statistics="Statistiques" code="Jouer un code"
      fault="1000 n’est pas l’un des nombres" result="175 atteint exactement$nb: 10${nb}points"
      report="combinaisons examinées$nb:\\\\n[^ ]+ solutions? trouvées?\\." start="DÉMARRER"
      problem="Ce code est trop court$nb: 1 caractère après TW-, alors qu’un code en a 6 ou 10." ;;
  es) about="Acerca de" manual="Partida manual" statistics="Estadísticas" code="Jugar un código"
      fault="1000 no es uno de los números" result="Has llegado exactamente a 175: 10${nb}puntos"
      report="combinaciones examinadas:\\\\n[^ ]+ soluci(ón|ones) encontradas?\\." start="EMPEZAR"
      problem="Este código es demasiado corto: 1 carácter tras TW-, pero un código tiene 6 o 10." ;;
  it) about="Informazioni su Tarrowin" manual="Partita personalizzata" statistics="Statistiche" code="Gioca un codice"
      fault="1000 non è uno dei numeri" result="Hai raggiunto esattamente 175: 10${nb}punti"
      report="combinazion[ei] esaminat[ae]:\\\\n[^ ]+ soluzion[ei] trovat[ae]\\." start="INIZIA"
      problem="Questo codice è troppo corto: 1 carattere dopo TW-, ma un codice ne ha 6 o 10." ;;
  nl) about="Over Tarrowin" manual="Eigen opgave" statistics="Statistieken" code="Code spelen"
      fault="1000 is niet een van de getallen" result="Precies 175 bereikt: 10${nb}punten"
      report="combinaties? doorzocht:\\\\n[^ ]+ oplossingen? gevonden\\." start="START"
      problem="Deze code is te kort: 1 teken na TW-, maar een code heeft er 6 of 10." ;;
  pl) about="O programie Tarrowin" manual="Własny układ" statistics="Statystyki" code="Zagraj z kodu"
      fault="1000 nie jest jedną z liczb" result="Osiągnięto dokładnie 175: 10${nb}punktów"
      report="Przeszukano [^ ]+ kombinacj[aeię]+:\\\\nZnaleziono [^ ]+ rozwiąza(nie|nia|ń)\\." start="START"
      problem="Ten kod jest za krótki: 1 znak po TW-, a kod ma ich 6 lub 10." ;;
  pt_BR) about="Sobre o Tarrowin" manual="Jogo personalizado" statistics="Estatísticas" code="Jogar um código"
      fault="1000 não é um dos números" result="Você chegou exatamente a 175: 10${nb}pontos"
      report="combinaç(ão|ões) examinadas?:\\\\n[^ ]+ soluç(ão|ões) encontradas?\\." start="INICIAR"
      problem="Este código é curto demais: 1 caractere depois de TW-, mas um código tem 6 ou 10." ;;
  *) fail "no expectations for the language '$language'" ;;
esac

private_home
mkdir -p "$shots"
rounds="$XDG_DATA_HOME/tarrowin/rounds.jsonl"
declare -A X Y W H
read_points "$points"
[ -n "${X[mnuAbout]:-}" ] || fail "the layout points could not be read"

# The accessibility bus, and the game's accessibility on it.
bus=""
on_exit() { [ -n "$bus" ] && kill "$bus" 2>/dev/null; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# texts: what a screen reader finds on the screen now (texts_atspi.py).
texts() { PYTHONPATH="$here" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/texts_atspi.py"; }
# hears TEXT...: a screen reader finds each (an extended regular expression).
hears() {
  local heard pattern
  heard=$(texts)
  for pattern in "$@"; do
    grep -qE -- "$pattern" <<<"$heard" || fail "not heard in $language: $pattern"$'\n'"heard:"$'\n'"$heard"
  done
}
key() { xdotool key --delay 80 "$@"; }

# 1. A first run: the agreement in the language, accepted by its controls.
"$game" 2>"$home/stderr" & pid=$!
agreement=$(wait_window_sized "The Kelvaro" "$agreement_size") || fail "no agreement window on a first run"
sleep 0.5
shot "$language-agreement"
click "$agreement" "$agreement_accept"
click "$agreement" "$agreement_continue"
wait_gone "$agreement" || fail "the agreement stayed after Continue"
id=$(wait_window "The Kelvaro") || fail "no main window after the agreement"
sleep 1
shot "$language-fresh"
hears "push button	$start	"
key ctrl+q
wait_exit "$pid" 20 || { kill -9 "$pid"; fail "the game did not end on Ctrl+Q"; }

# 2. A round with the keyboard, the target fixed at 175, which the four
# large numbers reach.
later_run '"LowestTarget" = number:175' '"HighestTarget" = number:175' '"NoSounds" = number:1'
"$game" 2>"$home/stderr" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window"
sleep 1
key l l l l s s
sleep 0.3
key F5                       # START: the keyboard goes to the answer once the clock runs
sleep 1.5
xdotool type --delay 40 "100 + 75 + 1000"
sleep 0.5                    # the result line says what is wrong as it is typed
shot "$language-fault"
hears "$fault"
key ctrl+a
xdotool type --delay 40 "100 + 75"
key Return                   # declares
sleep 0.5
shot "$language-checked"
hears "$result"
key F6                       # the game's answers
sleep 3
shot "$language-answers"
hears "$report"

# 3. The dialogs, from the menu entries where the layout puts them.
dialog() { # NAME TITLE: opens the menu entry NAME, waits for TITLE, a screenshot
  click_at "$id" "$1" 0.5
  local did
  did=$(wait_window "$2") || fail "the menu entry $1 opened no window '$2'"
  sleep 0.5
  shot "$language-$1"
  echo "$did"
}
settings=$(dialog mnuSettings " ")
click_at "$settings" settings.Timing 0.5
shot "$language-mnuSettings-timing"
key Escape
wait_gone "$settings" || fail "the settings stayed open"
for entry in "mnuSetup:$manual" "mnuAbout:$about" "mnuStatistics:$statistics"; do
  did=$(dialog "${entry%%:*}" "${entry#*:}")
  key Escape
  wait_gone "$did" || fail "${entry#*:} stayed open"
done
did=$(dialog mnuCode "$code")
xdotool type --delay 40 "TW-A"
key Return
sleep 0.5
shot "$language-mnuCode-problem"
hears "$problem"
key Escape
wait_gone "$did" || fail "$code stayed open"

key ctrl+n                   # PLAY AGAIN: the round is recorded
sleep 1
key ctrl+q
wait_exit "$pid" 20 || { kill -9 "$pid"; fail "the game did not end on Ctrl+Q"; }
[ "$exit_status" -eq 0 ] || fail "the game exited with $exit_status: $(cat "$home/stderr")"

[ "$(wc -l < "$rounds")" -eq 1 ] || fail "expected one round, found: $(cat "$rounds")"
line=$(cat "$rounds")
for field in '"target":175' '"answer":"100 + 75"' '"distance":0' '"points":10'; do
  case $line in *"$field"*) ;; *) fail "the recorded round lacks $field: $line" ;; esac
done
# The right answer's result line is green on the screenshot.
green=$(convert "$shots/$language-checked.png" -fx 'g>0.3 && r<0.15 && b<0.15' -format '%[fx:mean]' info:)
awk -v g="$green" 'BEGIN { exit !(g > 0.0002) }' || fail "no green result line on the screenshot (share $green)"
echo "$language round: $line"
