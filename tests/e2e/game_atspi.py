# SPDX-License-Identifier: GPL-3.0-or-later
"""A round of the game through an assistive-technology client: the tiles
found by their names and picked through their action, START pressed the
same way, the target and the clock's value read as the clock runs, an
answer written into the entry and its step read as the working names it, a
step made and one refused by choosing numbers told as notifications, STOP, "Show Answer(s)", and the answers read from the list.
Usage (under xvfb-run and dbus-run-session): game_atspi.py GAME
The target range is set to 175 alone, so 100 + 75 always reaches it.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402

TILES = ["large number tile, row 3, place {}".format(p) for p in range(1, 5)] + \
    ["small number tile, row 1, place 1", "small number tile, row 2, place 1"]


def main():
    game = sys.argv[1]
    bus = atspi.start_bus()
    program = atspi.launch([game])
    app = None
    try:
        app = atspi.find_app(os.path.basename(game))
        for name in TILES:
            tile = atspi.find(app, name, "push button")
            atspi.do_action(tile)
            atspi.wait_for("the picked tile " + repr(name) + " to leave the screen",
                           lambda: not atspi.find_all(app, name, "push button", showing=True))
        slots = [n.name for n in atspi.find_all(app, role_name="label") if n.name.startswith("number ")]
        if len(slots) != 6 or any(s.endswith(": empty") for s in slots):
            raise atspi.CheckFailed("the slots after six picks: {}".format(slots))
        print("slots:", slots)

        atspi.do_action(atspi.find(app, "START", "push button"))
        atspi.find(app, "target: 175", "label", timeout=10)
        clock = atspi.find(app, "clock", "progress bar")
        first = atspi.wait_for("the clock to start", lambda: atspi.value(clock)[0] >= 1, timeout=10)
        start = atspi.value(clock)[0]
        atspi.wait_for("the clock to advance", lambda: atspi.value(clock)[0] >= start + 2, timeout=10)
        current, low, high = atspi.value(clock)
        # What a listener hears of the value: "12 of 30 seconds".
        said = atspi.wait_for("the clock's description to follow its value",
                              lambda: clock.description if clock.description == "{} of 30 seconds".format(
                                  int(atspi.value(clock)[0])) else None)
        print("clock: {} (from {} to {}), described as {!r}".format(current, low, high, said))
        if not first:
            raise atspi.CheckFailed("the clock never started")

        # The answer written on the clock shows as its step, named by its
        # result and what made it; Undo and Clear are named for what they do.
        entry = atspi.find(app, "Your answer", "text")
        entry.queryEditableText().setTextContents("100 + 75")
        step = atspi.find(app, "175, the result of 100 + 75, unused", "push button")
        print("working:", step.name)
        for name in ("undo the last step (Ctrl+Z)", "clear every step", "times"):
            atspi.find(app, name, "push button")

        # A step made by choosing numbers, and one refused, are told as
        # notifications, wherever the keyboard is.
        atspi.do_action(atspi.find(app, "clear every step", "push button"))
        told = atspi.Events("object:state-changed:showing")
        for name in ("number 1: 100", "plus", "number 2: 75", "number 4: 25", "minus", "number 3: 50"):
            node = atspi.find(app, name)
            if atspi.role(node) == "push button":
                atspi.do_action(node)
            else:
                atspi.click(node)
            told.pump(0.3)
        told.pump(0.5)
        told.close()
        notes = [name for name, role, shown in told.seen if role == "notification" and shown]
        if notes != ["New step: 100 + 75 = 175", "Not taken: 25 \u2212 50 goes below 1"]:
            raise atspi.CheckFailed("the notifications of the working: {}".format(told.seen))
        print("told:", notes)

        atspi.do_action(atspi.find(app, "STOP", "push button"))
        atspi.find(app, "PLAY AGAIN", "push button")
        atspi.do_action(atspi.find(app, "Show Answer(s)", "push button"))
        answers = atspi.find(app, "answers", "list")
        atspi.wait_for("the search to finish", lambda: atspi.find_all(app, "Search Finished", "push button"),
                       timeout=60)
        found = [answers.getChildAtIndex(i).name for i in range(answers.childCount)]
        if not found or "100+75" not in found:
            raise atspi.CheckFailed("the answers read from the list: {}".format(found[:10]))
        print("{} answers read, among them 100+75".format(len(found)))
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
