"""Draws one icon for each row of assets/icons/*.tsv. docs/art.md describes the columns."""

import re
import sys

from lib import palette
from lib.glyphs import draw_glyph
from lib.ornament import medallion, plate, rim
from lib.output import PROJECT_ROOT
from lib.svg import Sprite
from lib.treasure import draw_treasure

COLUMNS = ["name", "glyph", "plate", "tint"]
PLATE_SIZE = 40
BARE_SIZE = 24

PLATES = {
    "blue": palette.NAVY,
    "green": ("#4f9a3c", "#27602a", "#10301a"),
    "red": ("#bc4632", "#7a1e1a", "#3a0d10"),
    "purple": ("#8a54c0", "#4c2880", "#22113f"),
    "gold": ("#e0a030", "#9a5a12", "#4c2608"),
    "teal": ("#34a0a0", "#175c68", "#0a2c38"),
    "brown": ("#8c6238", "#563620", "#28170d"),
    "grey": ("#7c8592", "#474e5a", "#20242c"),
    "black": ("#484056", "#221d2c", "#0c0a12"),
}
TINTS = {
    "gold": ("#fffad8", "#f7cd5c", "#c4821e"),
    "silver": ("#ffffff", "#d3dce6", "#8492a6"),
    "bronze": ("#ffdcb0", "#dc9654", "#96562a"),
    "ivory": ("#ffffff", "#f6e8c4", "#c8a96e"),
    "wood": palette.WOOD,
    "red": ("#ffc0a0", "#f4583c", "#a8201a"),
    "orange": ("#fff0a0", "#ffa030", "#dc4a14"),
    "green": ("#e4ffb0", "#84d84e", "#358a2a"),
    "blue": ("#dcf6ff", "#62b8f6", "#2662c0"),
    "purple": ("#f0d4ff", "#b478f0", "#6634b0"),
    "ink": ("#6b4a28", palette.INK, palette.INK),
}


def look_up(table, kind, name):
    if re.fullmatch("#[0-9a-fA-F]{6}", name):
        return palette.ramp(name)
    if name not in table:
        raise LookupError(f'unknown {kind} "{name}" (choose from {", ".join(table)} or #rrggbb)')
    return table[name]


def draw_subject(sprite, glyph, x, y, size, tint):
    colours = look_up(TINTS, "tint", tint) if tint != "-" else None
    if glyph.startswith("@"):
        draw_treasure(sprite, glyph[1:], x, y, size * 1.06, colours)
    else:
        draw_glyph(sprite, glyph, x, y, size, colours or TINTS["gold"], edge=0 if tint == "ink" else 1.3)


def draw_icon(glyph, ground, tint):
    bare = ground == "none"
    size = BARE_SIZE if bare else PLATE_SIZE
    sprite = Sprite(size, size)
    centre = size / 2
    if bare:
        subject_size = size - 2
    elif ground.startswith("round-"):
        subject_size = 23
        medallion(sprite, look_up(PLATES, "plate", ground.removeprefix("round-")))
    else:
        subject_size = 28.5
        plate(sprite, look_up(PLATES, "plate", ground))
        rim(sprite)

    subject, _, emblem = glyph.partition("+")
    draw_subject(sprite, subject, centre, centre - 0.3, subject_size, tint)
    if emblem:
        # Top right, since windows print a count at the bottom.
        x, y, radius = size * 0.79, size * 0.21, size * 0.185
        sprite.circle(x, y, radius, PLATES["black"], palette.GOLD, 0.8)
        draw_subject(sprite, emblem, x, y, radius * 1.5, "-")
    return sprite


def rows():
    """Yields (place, catalogue, fields) for every line but titles, comments and blanks."""
    for path in sorted((PROJECT_ROOT / "assets/icons").glob("*.tsv")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            fields = line.split("\t")
            if line and not line.startswith("#") and fields != COLUMNS:
                yield f"{path}:{number}", path.stem, fields


def main():
    places, errors = {}, []
    for place, catalogue, (name, *look) in rows():
        if len(look) != len(COLUMNS) - 1:
            errors.append(f"{place}: expected {', '.join(COLUMNS)}, separated by tabs")
        elif places.setdefault(name, place) != place:
            errors.append(f'{place}: "{name}" is already defined at {places[name]}')
        else:
            try:
                draw_icon(*look).save(f"icons/{catalogue}/{name}")
            except LookupError as error:
                errors.append(f"{place}: {error}")
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
