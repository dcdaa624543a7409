"""The game's colours. A ramp is (light, middle, dark), lit from above."""

OUTLINE = "#1a0f08"
INK = "#3b2816"
WHITE = "#ffffff"
BLACK = "#000000"

GOLD = ("#fff0b0", "#e9b84a", "#9c6418")
SILVER = ("#ffffff", "#c3ccd6", "#6d7886")
BRONZE = ("#f6c99a", "#c27f42", "#6e3f1b")
TIMBER = ("#5b3a21", "#3a2416", "#21130b")
WOOD = ("#c8914f", "#96622f", "#5c3819")
STONE = ("#d9d2c0", "#a39c8e", "#625e5a")
PARCHMENT = ("#f8edcd", "#eeddb4", "#d8bd86")
NAVY = ("#3a64a4", "#1c3560", "#0e1b36")
GREEN = ("#86cf4e", "#43932c", "#205a1b")
BLUE = ("#5fa3dd", "#2c66a8", "#183a6c")
RED = ("#ec6a4c", "#b52f22", "#6c1512")
AMBER = ("#f6c24e", "#cf8618", "#86490c")
PURPLE = ("#b583e6", "#7040ac", "#391d63")
TEAL = ("#62d2c4", "#21878a", "#10474f")
GREY = ("#a39e95", "#757068", "#4a4641")


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from one "#rrggbb" to another."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lighten(colour, amount):
    """Towards warm sunlight."""
    return mix(colour, "#fffbe8", amount)


def darken(colour, amount):
    """Towards cool shadow."""
    return mix(colour, "#120a18", amount)


def ramp(colour):
    """A ramp around any colour."""
    return (lighten(colour, 0.45), colour, darken(colour, 0.45))
