# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual setup read and driven by an assistive-technology client: its
24 numbers are check boxes named by their numbers; their toggle and press
actions select and deselect as clicks do, seven at most six, each change
announced; the target is typed through the text box and Find Answers hands
the six numbers to the main window's slots, which the search answers.
Usage (under xvfb-run and dbus-run-session): manual_setup_atspi.py GAME
"""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402

NUMBERS = [str(n) for n in range(1, 11)] * 2 + ["25", "50", "75", "100"]


def number_boxes(dialog):
    """The dialog's check boxes once all 24 are there."""
    boxes = atspi.find_all(dialog, role_name="check box")
    return boxes if len(boxes) == 24 else None


def checked(boxes):
    return [b.name for b in boxes if atspi.has_state(b, pyatspi.STATE_CHECKED)]


def main():
    game = sys.argv[1]
    bus = atspi.start_bus()
    program = atspi.launch([game])
    events = None
    app = None
    try:
        app = atspi.find_app(os.path.basename(game))
        # The entry's own action would not return while the modal dialog is
        # open, so it is clicked where the client says it is.
        atspi.click(atspi.find(app, "Manual setup", "menu item"))
        dialog = atspi.find(app, "Manual Overide", "dialog")
        boxes = atspi.wait_for("24 check boxes", lambda: number_boxes(dialog))
        if [b.name for b in boxes] != NUMBERS:
            raise atspi.CheckFailed("the check boxes are named {}".format([b.name for b in boxes]))
        if checked(boxes) or not all(atspi.has_state(b, pyatspi.STATE_SELECTABLE) for b in boxes):
            raise atspi.CheckFailed("at the start: checked {}".format(checked(boxes)))

        events = atspi.Events("object:state-changed:checked")
        # 100, 25, both 10s, 6 and 2 by toggle and press; then a seventh (1)
        # is refused, 2 dropped and 1 taken.
        picks = [(23, "Toggle"), (20, "Press"), (9, "Toggle"), (19, "Press"), (5, "Toggle"), (1, "Press")]
        for k, (index, action) in enumerate(picks):
            atspi.do_action(boxes[index], action)
            atspi.wait_for("{} picks".format(k + 1), lambda: len(checked(boxes)) == k + 1)
        atspi.do_action(boxes[0], "Press")
        events.pump(0.5)
        if checked(boxes) != ["2", "6", "10", "10", "25", "100"]:
            raise atspi.CheckFailed("a seventh pick changed the choice: {}".format(checked(boxes)))
        atspi.do_action(boxes[1], "Toggle")
        atspi.wait_for("2 to be dropped", lambda: len(checked(boxes)) == 5)
        atspi.do_action(boxes[0], "Toggle")
        atspi.wait_for("1 to be taken", lambda: checked(boxes) == ["1", "6", "10", "10", "25", "100"])
        events.pump(0.5)
        told = [(name, detail) for name, role_name, detail in events.seen if role_name == "check box"]
        expected = [("100", 1), ("25", 1), ("10", 1), ("10", 1), ("6", 1), ("2", 1), ("2", 0), ("1", 1)]
        if told != expected:
            raise atspi.CheckFailed("checked changes announced: {}, expected {}".format(told, expected))

        target = atspi.find(dialog, None, "text")
        target.queryEditableText().setTextContents("500")
        atspi.wait_for("the target 500", lambda: atspi.text(target) == "500")
        atspi.do_action(atspi.find(dialog, "Find Answers", "push button"), "Press")
        atspi.wait_for("the dialog to close", lambda: not atspi.find_all(app, "Manual Overide", "dialog"))
        slots = ["number {}: {}".format(i + 1, n) for i, n in enumerate([100, 25, 10, 10, 6, 1])]

        def labels_show_the_choice():
            texts = [n.name for n in atspi.find_all(app, role_name="label", showing=True)]
            return all(s in texts for s in slots) and "target: 500" in texts

        atspi.wait_for("the slots {} and the target 500".format(slots), labels_show_the_choice)
        atspi.wait_for("answers in the list", lambda: atspi.find_all(app, role_name="list item"))
    except atspi.CheckFailed as e:
        atspi.report(e, app)
        return 1
    finally:
        if events is not None:
            events.close()
        atspi.stop(program)
        atspi.stop(bus)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
