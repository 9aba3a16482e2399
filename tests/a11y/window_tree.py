#!/usr/bin/python3
"""The real window as a screen reader reads it, over AT-SPI.

Starts PROGRAM on the X display and the session bus it is given (see
window_tree.sh), and reads its accessibility tree: the controls' roles,
names and descriptions, the status line's message, the size selector's
value, the board's table with the green tile's cell. It presses solve and
the size selector's actions through AT-SPI and reads what changed, with the
events a screen reader hears; it gives the board the focus and reads its
current cell. Then CLOSER closes the window as a window manager does and
the program must end with status 0.

Every wait polls with a deadline; nothing waits a fixed time.
Usage: window_tree.py PROGRAM CLOSER
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous: a loaded CI machine with two cores, perhaps a sanitizer build.
PATIENCE = 60.0

failures = []
heard = []  # (event type, source role, source name)


class Fault(Exception):
    pass


def check(ok, message):
    if not ok:
        failures.append(message)
    return ok


def pump():
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, probe, patience=PATIENCE):
    """Polls probe() until it gives a true value, and returns that."""
    deadline = time.monotonic() + patience
    last = None
    while True:
        pump()
        try:
            value = probe()
        except GLib.Error as e:  # the program is still building its tree
            value, last = None, e
        if value:
            return value
        if time.monotonic() > deadline:
            raise Fault(f"waited {patience:.0f} s for {what}" + (f" ({last})" if last else ""))
        time.sleep(0.02)


def on_event(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name))
    except GLib.Error:
        heard.append((event.type, None, None))


def heard_from(event_type, role, name=None):
    return [e for e in heard if e[0] == event_type and e[1] == role and (name is None or e[2] == name)]


def find_window(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app[0]
    return None


def control(window, role, name=None):
    for c in window:
        if c.getRoleName() == role and (name is None or c.name == name):
            return c
    return None


def do_action(accessible, name):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        raise Fault(f"{accessible.getRoleName()} '{accessible.name}' has no action {name}, only {names}")
    actions.doAction(names.index(name))


def value_text(spin):
    return spin.queryText().getText(0, -1)


def read_tree(window):
    # Every control: its role, its name (its own text; the status line's is
    # its message) and a description of what it does.
    wanted = [
        ("image", "logo"), ("push button", "help"), ("spin button", "afmeting"),
        ("push button", "clear"), ("push button", "solve"), ("check box", "stepmode"),
        ("push button", "stop"), ("table", "bord"), ("status bar", "welkom bij de Vullo"),
        # The puzzle bar below the window's area; Qt names a combo box by
        # the item it shows, its description says what it chooses.
        ("push button", "nieuwe puzzel"), ("combo box", "niveau 2"),
        ("push button", "puzzel van de dag"), ("push button", "statistieken"), ("push button", "hint"),
        ("push button", "ongedaan maken"), ("push button", "opnieuw"), ("push button", "delen"),
    ]
    for role, name in wanted:
        c = control(window, role, name)
        if check(c is not None, f"no {role} named '{name}'"):
            check(len(c.description) > 10 and c.description != name,
                  f"{role} '{name}' has no description of its own: '{c.description}'")
    spin = control(window, "spin button")
    check("kleiner" in spin.description and "groter" in spin.description,
          f"the size selector does not say how it gets smaller and larger: '{spin.description}'")
    labels = [r.getTarget(0).name for r in spin.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == ["dimensions"], f"the size selector is labelled by {labels}")

    value = spin.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (10, 4, 13),
          f"the size's value {value.currentValue} in {value.minimumValue}..{value.maximumValue}")
    check(value_text(spin) == "10 × 10", f"the size reads '{value_text(spin)}'")

    board = control(window, "table", "bord").queryTable()
    check((board.nRows, board.nColumns) == (10, 10), f"the board is a table of {board.nRows} x {board.nColumns}")
    green = board.getAccessibleAt(4, 4)
    check(green.name == "groene tegel, kolom 5, rij 5", f"the green tile's cell reads '{green.name}'")
    check(green.getRoleName() == "table cell", f"a cell is a {green.getRoleName()}")
    check(board.getAccessibleAt(0, 9).name == "leeg, kolom 10, rij 1",
          f"cell (10, 1) reads '{board.getAccessibleAt(0, 9).name}'")
    named_green = [c.name for c in control(window, "table") if c.name.startswith("groene tegel")]
    check(named_green == ["groene tegel, kolom 5, rij 5"], f"cells named as the green tile: {named_green}")


def play(window):
    status = control(window, "status bar")
    solve = control(window, "push button", "solve")
    spin = control(window, "spin button")
    table = control(window, "table")

    # Solve, pressed as a screen reader's user presses it: the start board
    # has no covering. The new message is announced, and again when it repeats.
    do_action(solve, "Press")
    wait_for("the status line to read 'geen oplossing'", lambda: status.name == "geen oplossing")
    wait_for("the status line's new name to be announced",
             lambda: heard_from("object:property-change:accessible-name", "status bar", "geen oplossing"))
    do_action(solve, "Press")
    wait_for("the repeated message to be announced",
             lambda: len(heard_from("object:property-change:accessible-name", "status bar", "geen oplossing")) >= 2)

    # The size selector's actions: one size larger, and back.
    do_action(spin, "Increase")
    wait_for("the size to read '11 × 11'", lambda: value_text(spin) == "11 × 11")
    check(spin.queryValue().currentValue == 11, f"the size's value is {spin.queryValue().currentValue}")
    wait_for("the size's new value to be announced",
             lambda: heard_from("object:property-change:accessible-value", "spin button"))
    wait_for("an 11 x 11 table", lambda: table.queryTable().nRows == 11 and table.queryTable().nColumns == 11)
    check(status.name == "plaats groene tegel", f"after a new size the status line reads '{status.name}'")
    do_action(spin, "Decrease")
    wait_for("the size to read '10 × 10' again", lambda: value_text(spin) == "10 × 10")
    check(table.queryTable().getAccessibleAt(4, 4).name == "leeg, kolom 5, rij 5",
          "the new board's cell (5, 5) is not empty")

    # The board with the focus: its cursor's cell is the focused cell. The
    # window must be the focused one first (there is no window manager).
    subprocess.run(["xdotool", "search", "--name", "^Vullo$", "windowfocus", "--sync"], check=True, timeout=PATIENCE)
    do_action(table, "SetFocus")
    first = wait_for("a focused cell", lambda: [c.name for c in table if c.getState().contains(pyatspi.STATE_FOCUSED)])
    # Without the green tile the empty cells show where it may go.
    corner = "leeg, groene stip, kolom 1, rij 1"
    check(first == [corner], f"focused cells: {first}")
    wait_for("the focused cell to be announced", lambda: heard_from("object:state-changed:focused", "table cell", corner))


def run_program(program, closer, session, passed):
    """Starts PROGRAM on the accessibility bus, runs session(vullo, window)
    on its window, closes the window with CLOSER and checks that the program
    ends with status 0. Prints the failures, or passed when there are none;
    returns the exit status for the script."""
    # Only the program's built-in sanitizer defaults (see window_under_x.sh).
    env = {k: v for k, v in os.environ.items() if k not in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    vullo = subprocess.Popen([program], env=env)
    try:
        window = wait_for("the window on the accessibility bus", lambda: find_window(vullo.pid))
        session(vullo, window)
        subprocess.run([closer, "Vullo", str(int(PATIENCE))], check=True, timeout=PATIENCE + 10)
        status = vullo.wait(timeout=PATIENCE)
        check(status == 0, f"the program ended with status {status}")
    except (Fault, subprocess.SubprocessError) as e:
        failures.append(str(e))
    finally:
        if vullo.poll() is None:
            vullo.kill()
            vullo.wait()
    for f in failures:
        print(f"FAIL: {f}", file=sys.stderr)
    if not failures:
        print(passed)
    return 1 if failures else 0


def script_main(main, doc):
    """Runs main(PROGRAM, CLOSER) with the script's two arguments and exits
    with its status; without them, prints the usage line of doc."""
    if len(sys.argv) != 3:
        print(doc.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))


def main(program, closer):
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:property-change:accessible-value",
        "object:state-changed:focused")

    def session(vullo, window):
        wait_for("the window's controls", lambda: control(window, "status bar", "welkom bij de Vullo"))
        read_tree(window)
        play(window)

    return run_program(program, closer, session, "the window's accessibility tree is as it should be")


if __name__ == "__main__":
    script_main(main, __doc__)
