# SPDX-License-Identifier: GPL-3.0-or-later
"""A small assistive-technology client for the real-window checks.

Runs under the system python3 with pyatspi, on an X server (xvfb-run) and a
private session bus (dbus-run-session). start_bus() starts the accessibility
bus; launch() starts a program with Qt's accessibility switched on; the rest
finds and reads the program's accessibility tree as a screen reader does.
"""

import os
import subprocess
import sys
import time

import pyatspi

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class CheckFailed(Exception):
    pass


def wait_for(what, probe, timeout=10.0, step=0.1):
    """Calls probe() until it returns something true; returns that, or
    raises CheckFailed naming `what` after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:  # the tree changes under a client; ask again
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise CheckFailed("timed out waiting for " + what)
        time.sleep(step)


def start_bus():
    """Starts the accessibility bus on the session bus; returns the
    process (stop it with stop())."""
    bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)
    return bus


def launch(argv, env=None):
    """Starts a program with its accessibility switched on."""
    environment = dict(os.environ if env is None else env)
    environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    environment.pop("QT_QPA_PLATFORM", None)
    return subprocess.Popen(argv, env=environment)


def stop(process, timeout=10):
    """Ends a process started here and waits for it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    return [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]


def find_app(name, timeout=15.0):
    """The application `name` on the accessibility bus, once it is there."""
    return wait_for("the application " + repr(name),
                    lambda: next((a for a in applications() if a is not None and a.name == name), None), timeout)


def walk(node):
    """node and everything under it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def find_all(node, name=None, role_name=None, showing=None):
    """The nodes under node (itself included) with this name and role name
    (for example "page tab"), all when a criterion is None; with showing
    True only those on the screen."""
    found = []
    for n in walk(node):
        if name is not None and n.name != name:
            continue
        if role_name is not None and role(n) != role_name:
            continue
        if showing is not None and is_showing(n) != showing:
            continue
        found.append(n)
    return found


def find(node, name=None, role_name=None, timeout=10.0):
    """The first node find_all() finds, waiting for it to appear."""
    what = "{} named {!r}".format(role_name or "a node", name)
    return wait_for(what, lambda: (find_all(node, name, role_name) or [None])[0], timeout)


def has_state(node, state):
    return node.getState().contains(state)


def is_showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def is_selected(node):
    return has_state(node, pyatspi.STATE_SELECTED)


def actions(node):
    """The names of node's actions."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name="Press"):
    """Does node's action `name` (case does not matter)."""
    names = [a.lower() for a in actions(node)]
    if name.lower() not in names:
        raise CheckFailed("{} {!r} has no action {!r} (has {})".format(role(node), node.name, name, names))
    return node.queryAction().doAction(names.index(name.lower()))


def text(node):
    """node's text, or "" when it has none."""
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def value(node):
    """(current, minimum, maximum) of node's value."""
    v = node.queryValue()
    return v.currentValue, v.minimumValue, v.maximumValue


def report(failure, app):
    """Prints a failed check and, when it can be read, the program's tree."""
    print("FAILED: {}".format(failure), file=sys.stderr)
    try:
        print("\n".join(describe(app)[:300]), file=sys.stderr)
    except Exception:
        pass


def describe(node, depth=0):
    """The tree under node as indented lines, for failure reports."""
    lines = ["{}{} {!r}".format("  " * depth, role(node), node.name)]
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            lines.extend(describe(child, depth + 1))
    return lines


class Events:
    """Records the events of the kinds given (for example
    "object:state-changed:checked") as (source name, source role, detail1)
    while the client pumps them with pump(); stop with close()."""

    def __init__(self, *kinds):
        self.seen = []
        self.kinds = kinds
        pyatspi.Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        try:
            self.seen.append((event.source.name, role(event.source), event.detail1))
        except Exception:  # the source went away meanwhile
            self.seen.append((None, None, event.detail1))

    def pump(self, seconds=0.5):
        """Lets events arrive for this long."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not context.iteration(False):
                time.sleep(0.02)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self.kinds)


def click(node):
    """A left click in the middle of node on the screen, as a pointer would
    give it (for entries whose action would wait for a modal window)."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)
