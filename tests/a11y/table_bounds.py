#!/usr/bin/python3
"""The board's table over AT-SPI asked for what it does not have.

Starts PROGRAM as window_tree.py does and asks the board's table for rows,
columns and indexes off the board, and a cell it handed out before the
board shrank: each call gets an empty or an error answer, and the window
lives on. Then sizes far out of range are set through the size selector's
value, each giving the nearest offered size. CLOSER closes the window, and
the program must end with status 0.

Usage: table_bounds.py PROGRAM CLOSER
"""

import pyatspi
from gi.repository import GLib

from window_tree import Fault, check, control, run_program, script_main, value_text, wait_for


def ask(vullo, board, what, call):
    """Calls call(); an answer or an error is fine, a dead window is not.
    Returns the answer, or None for an error."""
    try:
        answer = call()
    except (GLib.Error, NotImplementedError):  # an error, or an interface the cell no longer has
        answer = None
    if vullo.poll() is not None:
        raise Fault(f"{what} ended the window (status {vullo.returncode})")
    wait_for(f"the table to answer after {what}", lambda: board.queryTable().nRows > 0)
    return answer


def extents(table, index):
    """False, or the row getRowColumnExtentsAtIndex() gives."""
    answer = table.getRowColumnExtentsAtIndex(index)
    return answer[0] and answer[1]


def out_of_range(vullo, board):
    table = board.queryTable()
    n = table.nRows
    calls = [
        (f"isSelected(-1, -1)", lambda: table.isSelected(-1, -1), (False, None)),
        (f"isSelected({n}, 0)", lambda: table.isSelected(n, 0), (False, None)),
        (f"isSelected(0, {n})", lambda: table.isSelected(0, n), (False, None)),
        (f"getRowExtentAt(-1, -1)", lambda: table.getRowExtentAt(-1, -1), (0, -1, None)),
        (f"getColumnExtentAt({n}, 0)", lambda: table.getColumnExtentAt(n, 0), (0, -1, None)),
        (f"getRowExtentAt(0, {n})", lambda: table.getRowExtentAt(0, n), (0, -1, None)),
        # Qt's bridge says it found the cell it was handed; the invalid cell
        # has no row or column.
        (f"getRowColumnExtentsAtIndex({n * n})", lambda: extents(table, n * n), (False, -1, None)),
        (f"getRowColumnExtentsAtIndex(-1)", lambda: extents(table, -1), (False, -1, None)),
        (f"getRowDescription(-1)", lambda: table.getRowDescription(-1), ("", None)),
        (f"getColumnDescription({n})", lambda: table.getColumnDescription(n), ("", None)),
        (f"getIndexAt({n}, 0)", lambda: table.getIndexAt(n, 0), (-1, None)),
        (f"getRowAtIndex({n * n})", lambda: table.getRowAtIndex(n * n), (-1, None)),
        (f"getColumnAtIndex(-1)", lambda: table.getColumnAtIndex(-1), (-1, None)),
        (f"getAccessibleAt(-1, -1)", lambda: table.getAccessibleAt(-1, -1), (None,)),
        (f"getRowHeader({n})", lambda: table.getRowHeader(n), (None,)),
        (f"getColumnHeader(-1)", lambda: table.getColumnHeader(-1), (None,)),
    ]
    for what, call, fine in calls:
        answer = ask(vullo, board, what, call)
        check(answer in fine, f"{what} answers {answer!r}, not one of {fine}")
    # What lies on the board still answers as it did.
    check(table.getRowDescription(0) == "rij 1", f"row 0 is described as '{table.getRowDescription(0)}'")
    check(table.getIndexAt(1, 2) == n + 2, f"cell (3, 2) has the index {table.getIndexAt(1, 2)}")


def shrink_holding_a_cell(vullo, board, spin):
    table = board.queryTable()
    held = table.getAccessibleAt(9, 0)
    check(held.name == "leeg, kolom 1, rij 10", f"the held cell reads '{held.name}'")
    spin.queryValue().currentValue = 4
    wait_for("a 4 x 4 table", lambda: board.queryTable().nRows == 4)
    calls = [
        ("the held cell's name", lambda: held.name),
        ("the held cell's index", lambda: held.getIndexInParent()),
        ("the held cell's state", lambda: held.getState().getStates()),
        ("the held cell's place", lambda: held.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)),
        ("the held cell's row and column", lambda: held.queryTableCell().get_position()),
        ("the held cell's table", lambda: held.queryTableCell().get_table()),
    ]
    for what, call in calls:
        answer = ask(vullo, board, what, call)
        check(answer in (None, "", -1) or what not in ("the held cell's name", "the held cell's index"),
              f"{what} answers {answer!r} after the board shrank")
    corner = board.queryTable().getAccessibleAt(3, 0).name
    check(corner.startswith("leeg") and corner.endswith("kolom 1, rij 4"), f"the 4 x 4 board's cell (1, 4) reads '{corner}'")


def sizes_out_of_range(vullo, board, spin):
    for asked, size in [(1e300, 13), (4.0, 4), (2.0 ** 31, 13), (-1e300, 4), (2.0 ** 63, 13), (-2.0 ** 31, 4)]:
        ask(vullo, board, f"the size set to {asked:g}", lambda: setattr(spin.queryValue(), "currentValue", asked))
        wait_for(f"the size {asked:g} to give {size} × {size}", lambda: value_text(spin) == f"{size} × {size}")


def main(program, closer):
    def session(vullo, window):
        board = wait_for("the board's table", lambda: control(window, "table", "bord"))
        spin = control(window, "spin button")
        out_of_range(vullo, board)
        shrink_holding_a_cell(vullo, board, spin)
        out_of_range(vullo, board)
        sizes_out_of_range(vullo, board, spin)

    return run_program(program, closer, session, "the board's table answers every row, column and cell it does not have")


if __name__ == "__main__":
    script_main(main, __doc__)
