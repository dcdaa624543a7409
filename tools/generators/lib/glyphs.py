"""The glyph package that tools/fetch-glyphs unpacks."""

import functools
import json
import re
import sys

from .output import PROJECT_ROOT
from .palette import BLACK, GOLD, OUTLINE

_SIZE = 512


@functools.cache
def _package():
    path = PROJECT_ROOT / "build/glyphs/icons.json"
    if not path.exists():
        sys.exit(f"{path} is missing: run tools/fetch-glyphs")
    return json.loads(path.read_text())["icons"]


def draw_glyph(sprite, name, x, y, size, colours=GOLD, edge=1.3):
    """Draws a glyph centred on (x, y), outlined and shadowed; an `edge` of 0 draws it flat."""
    if name not in _package():
        raise LookupError(f'unknown glyph "{name}"')
    data = re.search(r' d="([^"]*)"', _package()[name]["body"]).group(1)
    scale = size / _SIZE
    left, top = x - size / 2, y - size / 2
    if edge:
        with sprite.at(left + edge * 0.5, top + edge, scale):
            sprite.path(data, BLACK, opacity=0.4)
    with sprite.at(left, top, scale):
        if edge:
            sprite.line(data, OUTLINE, edge / scale)
        sprite.path(data, sprite.linear(colours, (170, 40), (330, 560), absolute=True))
