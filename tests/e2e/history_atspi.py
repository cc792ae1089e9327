# SPDX-License-Identifier: GPL-3.0-or-later
"""The statistics window's history through an assistive-technology client:
the table of rounds found by its name, its columns by their headers, its
cells read as words (an answer not given, a code not known, a difficulty
with its share of harder games), and the newest round played again from
its row: the window closes and the round's numbers are in the slots.
Usage (under xvfb-run and dbus-run-session): history_atspi.py GAME
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402

HEADERS = ["Played", "Numbers", "Target", "Your answer", "Points", "Difficulty", "Code", "Round"]
# The newest two rounds, as a screen reader reads their cells (the time aside).
ROWS = [
    ["100 10 10 7 2 1", "228", "100x2+10+10+7+1", "10", "Tricky, harder than 45 % of all games", "TW-SJA4RT",
     "Dealt"],
    ["7 7 7 7 7 7", "777", "no answer", "0", "Fiendish, harder than 85 % of all games", "no code",
     "Manual setup"],
]


def main():
    game = sys.argv[1]
    bus = atspi.start_bus()
    program = atspi.launch([game])
    app = None
    try:
        app = atspi.find_app(os.path.basename(game))
        atspi.click(atspi.find(app, "Statistics", "menu item"))
        dialog = atspi.find(app, "Statistics", "dialog")
        atspi.click(atspi.find(dialog, "History", "page tab"))
        table = atspi.find(dialog, "History of rounds", "table")
        cells = table.queryTable()
        headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
        if headers != HEADERS:
            raise atspi.CheckFailed("the columns are {}".format(headers))
        if cells.nRows != 8:
            raise atspi.CheckFailed("{} rounds in the history, not 8".format(cells.nRows))
        # The newest round was played at 12:10 UTC.
        played = atspi.wait_for("the difficulties worked out", lambda: [
            [cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(2)
        ] if "being worked out" not in cells.getAccessibleAt(7, 5).name else None)
        if "12:10" not in played[0][0]:
            raise atspi.CheckFailed("the newest round was played at {!r}".format(played[0][0]))
        if [row[1:] for row in played] != ROWS:
            raise atspi.CheckFailed("the newest rounds read as {}".format(played))
        print("read:", played)

        atspi.click(cells.getAccessibleAt(0, 2))
        atspi.do_action(atspi.find(dialog, "Play this round again", "push button"))
        atspi.wait_for("the statistics to close", lambda: not atspi.find_all(app, "Statistics", "dialog"))
        slots = atspi.wait_for("the round's numbers in the slots", lambda: [
            n.name for n in atspi.find_all(app, role_name="label") if n.name.startswith("number ")
        ] if atspi.find_all(app, "number 1: 100", "label") else None)
        if slots != ["number {}: {}".format(k + 1, n) for k, n in enumerate([100, 10, 10, 7, 2, 1])]:
            raise atspi.CheckFailed("the slots after playing the round again: {}".format(slots))
        print("slots:", slots)
    except atspi.CheckFailed as failure:
        atspi.report(failure, app)
        return 1
    finally:
        atspi.stop(program)
        atspi.stop(bus)
        time.sleep(0.2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
