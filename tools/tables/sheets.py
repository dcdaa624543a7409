"""Reading and writing the tab-separated tables under assets/MB/Update."""

import pathlib

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets/MB/Update"


def read(table):
    """The data rows, as lists of texts."""
    return [line.split("\t") for line in (FOLDER / f"{table}.txt").read_text(encoding="utf-8").splitlines()[1:]]


def write(table, titles, rows):
    """`titles` is separated by spaces; "-" stands for a column that nothing reads."""
    lines = ["\t".join(f"{cell:g}" if isinstance(cell, float) else str(cell) for cell in row).rstrip("\t")
             for row in [titles.split(), *rows]]
    (FOLDER / f"{table}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")


def tidy(number):
    """A whole number with at most three significant digits, as a designer would have written it."""
    whole = round(number)
    return round(whole, 3 - len(str(whole)))
