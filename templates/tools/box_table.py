#!/usr/bin/env python3
"""Draws a sample-data box table as SQL comment lines.

Input on stdin: one row per line, cells separated by "|"; the first row is the
heading. Cells are trimmed; cells that look like numbers are right-aligned,
all others left-aligned. Output: the "-- +---+" / "-- | x |" lines to paste
into the sample-data section of an SQL text.

    printf 'code|name\nPCS|Pieces\n' | python3 templates/tools/box_table.py
"""
import re
import sys

NUMBER = re.compile(r"^-?\d+(\.\d+)?%?$")


def main():
    rows = [[cell.strip() for cell in line.rstrip("\n").split("|")]
            for line in sys.stdin if line.strip()]
    if not rows:
        return
    width = max(len(r) for r in rows)
    rows = [r + [""] * (width - len(r)) for r in rows]
    sizes = [max(len(r[i]) for r in rows) for i in range(width)]
    border = "-- +" + "+".join("-" * (s + 2) for s in sizes) + "+"

    def line(cells, heading):
        out = []
        for cell, size in zip(cells, sizes):
            text = cell.rjust(size) if not heading and NUMBER.match(cell) else cell.ljust(size)
            out.append(" " + text + " ")
        return "-- |" + "|".join(out) + "|"

    print(border)
    print(line(rows[0], True))
    print(border)
    for r in rows[1:]:
        print(line(r, False))
    print(border)


if __name__ == "__main__":
    main()
