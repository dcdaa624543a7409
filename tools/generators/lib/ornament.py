"""Gold work and plates that the theme, the icons and the portraits share."""

from .palette import BLACK, GOLD, OUTLINE, WHITE, darken, lighten

POLISHED_GOLD = ((0, GOLD[0]), (0.3, GOLD[1]), (0.75, "#c48a2c"), (1, GOLD[2]))


def embossed(sprite, data, colours=GOLD, edge=1.4, drop=0.8):
    """A shape raised from its ground: shadow, dark edge, lit face."""
    with sprite.at(0, drop):
        sprite.path(data, None, BLACK, edge, opacity=0.35)
    sprite.path(data, OUTLINE, OUTLINE, edge)
    sprite.path(data, colours)


def gem(sprite, x, y, radius, colours):
    sprite.circle(x, y, radius * 1.35, POLISHED_GOLD, OUTLINE, radius * 0.2)
    sprite.circle(x, y, radius, sprite.radial(colours, x - radius * 0.3, y - radius * 0.3, radius * 1.4))
    sprite.circle(x - radius * 0.35, y - radius * 0.4, radius * 0.26, WHITE, opacity=0.85)


def rim(sprite, metal=POLISHED_GOLD):
    """The bevelled edge of a square plate, open in the middle."""
    sprite.inset(1.5, None, OUTLINE, 3, radius=4)
    sprite.inset(1.55, None, metal, 1.6, radius=4)
    sprite.inset(1.05, None, ((0, WHITE, 0.7), (0.5, WHITE, 0)), 0.45, radius=4.4)
    sprite.inset(3.3, None, BLACK, 0.9, radius=2.4, opacity=0.25)


def plate(sprite, colours):
    """Fills the sprite with the enamelled ground of an icon; `rim` goes over whatever stands on it."""
    w, h = sprite.width, sprite.height
    sprite.inset(1.5, sprite.radial(colours, w * 0.44, h * 0.36, w * 0.72), radius=4)
    sprite.polygon([(3, 3), (w * 0.75, 3), (3, h * 0.75)], ((0, WHITE, 0.11), (1, WHITE, 0)))
    sprite.inset(4.4, None, lighten(colours[0], 0.3), 0.4, radius=1.6, opacity=0.3)


def medallion(sprite, colours, pressed=False, metal=POLISHED_GOLD):
    """Fills the sprite with a round boss in a metal ring."""
    centre = sprite.width / 2
    radius = centre - 1.3
    face = radius * 0.86 - 0.5
    if pressed:
        colours = tuple(darken(colour, 0.25) for colour in reversed(colours))
    sprite.circle(centre, centre + 0.8, radius + 0.4, BLACK, opacity=0.35)
    sprite.circle(centre, centre, radius, metal, OUTLINE, 0.8)
    sprite.circle(centre, centre, face, colours, darken(colours[2], 0.5), 0.7)
    if not pressed:
        sprite.ellipse(centre, centre - face * 0.45, face * 0.68, face * 0.46, ((0, WHITE, 0.38), (1, WHITE, 0)))
