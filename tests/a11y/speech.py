#!/usr/bin/python3
"""What a screen reader hears of the game, over AT-SPI, in each language.

Starts PROGRAM as window_tree.py does, first as it starts by default
(Dutch), then with --lang en, and in each: the welcome, the instruction's
text, the cursor cell's directions in which a tile fits, the note a failed
Shift+arrow leaves on it (announced as a change of its description), the
parts of a tile laid from the cursor, a row read as a whole from its row
header, and the status line announced after a hint with the cells it laid.
CLOSER closes the window each time and the program must end with status 0.
The data folder is the one window_tree.sh made; the game the first start
kept is removed before the second.

Usage: speech.py PROGRAM CLOSER
"""
import os
import subprocess
import sys

import pyatspi

from window_tree import PATIENCE, Fault, check, control, do_action, failures, find_window, heard, wait_for

WORDS = {
    "nl": {
        "args": [],
        "welcome": "welkom bij de Vullo",
        "instruction": ("opdracht", "bedek gehele bord  met tegels "),
        "board": "bord",
        "fits": "tegel past naar rechts, onder",
        "no room": "geen ruimte; tegel past naar rechts, onder",
        "parts": ["linkerdeel van een liggende tegel; hier past geen tegel", "midden", "rechterdeel"],
        "row": "liggende tegel; liggende tegel; liggende tegel; leeg; leeg",
        "laid": "gelegd: ",
    },
    "en": {
        "args": ["--lang", "en"],
        "welcome": "welcome to Vullo",
        "instruction": ("instruction", "fill the board with tiles"),
        "board": "board",
        "fits": "a tile fits right, down",
        "no room": "no room; a tile fits right, down",
        "parts": ["left part of a horizontal tile; no tile fits here", "middle", "right part"],
        "row": "horizontal tile; horizontal tile; horizontal tile; empty; empty",
        "laid": "laid: ",
    },
}


def heard_since(start, event_type, role):
    return [e for e in heard[start:] if e[0] == event_type and e[1] == role]


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=PATIENCE)


def play_in(program, closer, words):
    env = {k: v for k, v in os.environ.items() if k not in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    vullo = subprocess.Popen([program] + words["args"], env=env)
    try:
        window = wait_for("the window on the accessibility bus", lambda: find_window(vullo.pid))
        status = wait_for(f"the welcome '{words['welcome']}'", lambda: control(window, "status bar", words["welcome"]))

        name, text = words["instruction"]
        instruction = control(window, "label", name)
        if check(instruction is not None, f"no label named '{name}'"):
            check(instruction.description == text, f"the instruction says '{instruction.description}'")

        # The board with the focus, its cursor on (1, 1) of a 5 x 5 board
        # with the green tile on (3, 3): a tile fits right and down.
        table = control(window, "table", words["board"])
        subprocess.run(["xdotool", "search", "--name", "^Vullo$", "windowfocus", "--sync"], check=True,
                       timeout=PATIENCE)
        for _ in range(3):
            key("Prior")  # 10 -> 8 -> 7 -> 5
        wait_for("a 5 x 5 board", lambda: table.queryTable().nRows == 5)
        do_action(table, "SetFocus")
        cells = table.queryTable()
        wait_for("the focused corner", lambda: [c for c in table if c.getState().contains(pyatspi.STATE_FOCUSED)])
        # The new size waits for its green tile: on (3, 3), then back to (1, 1).
        for k in ("Right", "Right", "Down", "Down", "g", "Up", "Up", "Left", "Left"):
            key(k)
        wait_for("the green tile on (3, 3)", lambda: cells.getAccessibleAt(2, 2).name.split(",")[0] in ("groene tegel", "green tile"))
        cell = lambda x, y: cells.getAccessibleAt(y - 1, x - 1)
        wait_for(f"the cursor's cell to say '{words['fits']}'", lambda: cell(1, 1).description == words["fits"])

        start = len(heard)
        key("shift+Left")
        wait_for(f"'{words['no room']}' announced on the cursor's cell",
                 lambda: heard_since(start, "object:property-change:accessible-description", "table cell")
                 and cell(1, 1).description == words["no room"])

        # The free board's hint lays a tile of a covering; undo takes it back.
        start = len(heard)
        key("h")
        wait_for("the status line announced after the hint",
                 lambda: heard_since(start, "object:property-change:accessible-name", "status bar"))
        wait_for(f"the hint's cells '{words['laid']}...'", lambda: status.description.startswith(words["laid"]))
        key("ctrl+z")

        key("shift+Right")
        for x, part in enumerate(words["parts"], start=1):
            wait_for(f"cell ({x}, 1) to say '{part}'", lambda: cell(x, 1).description == part)
        header = cells.getRowHeader(0)
        check(header is not None and header.description == words["row"],
              f"row 1's header says '{header.description if header else None}'")

        subprocess.run([closer, "Vullo", str(int(PATIENCE))], check=True, timeout=PATIENCE + 10)
        ended = vullo.wait(timeout=PATIENCE)
        check(ended == 0, f"the program ended with status {ended}")
    finally:
        if vullo.poll() is None:
            vullo.kill()
            vullo.wait()


def main(program, closer):
    import window_tree
    pyatspi.Registry.registerEventListener(
        window_tree.on_event, "object:property-change:accessible-name",
        "object:property-change:accessible-description", "object:state-changed:focused")
    for tag in ("nl", "en"):
        kept = os.path.join(os.environ.get("XDG_DATA_HOME", ""), "Vullo", "game.txt")
        if os.path.exists(kept):
            os.remove(kept)
        try:
            play_in(program, closer, WORDS[tag])
        except (Fault, subprocess.SubprocessError) as e:
            failures.append(f"{tag}: {e}")
    for f in failures:
        print(f"FAIL: {f}", file=sys.stderr)
    if not failures:
        print("a screen reader hears the game in Dutch and in English")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
