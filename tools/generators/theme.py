"""The frames, buttons and marks that every window is made of."""

import math
import random

from lib.lettering import TEXT_FONT, text_path
from lib.ornament import POLISHED_GOLD, embossed, gem, medallion, plate, rim
from lib.palette import (AMBER, BLACK, BLUE, GOLD, GREEN, GREY, INK, NAVY, OUTLINE, PARCHMENT, RED, SILVER, TIMBER,
                         WHITE, darken, lighten, mix)
from lib.svg import Sprite, outline, star_points

TAN = "#a5824a"
IVORY = (WHITE, "#fbf0d0", "#e6cd94")
DULL_METAL = ("#c9c4b8", "#8b857a", "#57524b")
DULL_MARK = ("#d6d1c6", "#aaa499")
ENAMELS = {"green": GREEN, "blue": BLUE, "red": RED, "gold": AMBER}


def save(sprite, name):
    sprite.save(f"theme/{name}")


def planks(sprite, margin, height, colours=TIMBER):
    """Horizontal boards, whose grain survives stretching."""
    rng = random.Random(3)
    left, span, bottom = margin, sprite.width - 2 * margin, sprite.height - margin
    for top in range(margin, bottom, height):
        depth = min(height, bottom - top)
        tone = mix(colours[1], colours[0], rng.uniform(0.05, 0.45))
        sprite.rect(left, top, span, depth, (tone, darken(tone, 0.12)))
        for _ in range(depth // 2):
            length = rng.uniform(0.2, 0.6) * span
            x, y = left + rng.uniform(0, span - length), top + rng.uniform(1.5, depth - 1.5)
            streak = f"M{x:.1f} {y:.1f}q{length / 2:.1f} {rng.uniform(-2, -0.8):.1f} {length:.1f} 0"
            sprite.path(streak + "Z", rng.choice((colours[2], colours[2], colours[0])), opacity=0.3)
        sprite.rect(left, top, span, 0.6, colours[2], opacity=0.7)
        sprite.rect(left, top + 0.6, span, 0.5, colours[0], opacity=0.45)


def shade_edges(sprite, margin, depth, colour, opacity, radius=0):
    """Darkens a band inside `margin`, fading inwards."""
    for step in range(depth * 2):
        strength = opacity * (1 - step / (depth * 2)) ** 2
        sprite.inset(margin + step / 2 + 0.5, None, colour, 1, radius=radius, opacity=strength / 2)


def parchment(sprite, margin):
    rng = random.Random(8)
    sprite.inset(margin, (PARCHMENT[0], PARCHMENT[1], mix(PARCHMENT[1], PARCHMENT[2], 0.25)), radius=2)
    for _ in range(26):
        rx, ry = rng.uniform(10, 30), rng.uniform(8, 20)
        x = rng.uniform(margin + rx, sprite.width - margin - rx)
        y = rng.uniform(margin + ry, sprite.height - margin - ry)
        sprite.glow(x, y, rx, ry, *rng.choice(((PARCHMENT[2], 0.2), (PARCHMENT[0], 0.35))))
    shade_edges(sprite, margin, 8, "#a9793a", 0.5, radius=2)


def gold_line(sprite, margin, width, radius):
    sprite.inset(margin, None, OUTLINE, width + 1.2, radius=radius)
    sprite.inset(margin, None, ("#f8dc8a", GOLD[1], "#b47c26"), width, radius=radius)


def corner_fittings(sprite, margin, scale):
    bracket = "M0 3Q0 0 3 0H19L22 2.2L19 4.4H15Q14 8.5 9.5 7.2Q10.5 10.5 7.2 9.5Q8.5 14 4.4 15V19L2.2 22L0 19Z"
    for x, sx in ((margin, scale), (sprite.width - margin, -scale)):
        for y, sy in ((margin, scale), (sprite.height - margin, -scale)):
            with sprite.at(x, y, (sx, sy)):
                sprite.path(bracket, sprite.linear(GOLD, (0, 0), (0.7, 0.7)), OUTLINE, 0.8)
                sprite.line("M9 2.2H18M2.2 9V18", GOLD[2], 0.6)
                gem(sprite, 4.4, 4.4, 1.9, RED)


def frames():
    full = Sprite(480, 320, slices=24)
    full.inset(0, OUTLINE)
    planks(full, 0, 32)
    shade_edges(full, 3, 14, BLACK, 0.55)
    gold_line(full, 2.2, 1.8, 2)
    full.inset(5.2, None, GOLD[2], 0.4, opacity=0.7)
    corner_fittings(full, 0.6, 0.95)
    save(full, "frame_full")

    for name in ("frame_popup", "frame_dark"):
        frame = Sprite(240, 160, slices=24)
        frame.inset(0, BLACK, radius=6, opacity=0.35)
        planks(frame, 2, 26)
        if name == "frame_popup":
            parchment(frame, 8.5)
        else:
            frame.inset(8.5, BLACK, opacity=0.3)
            shade_edges(frame, 8.5, 8, BLACK, 0.5)
        gold_line(frame, 2.2, 1.5, 3)
        gold_line(frame, 8.3, 0.8, 2)
        corner_fittings(frame, 0.6, 1)
        save(frame, name)

    page = Sprite(240, 160, slices=12)
    parchment(page, 0.5)
    page.inset(0.5, None, OUTLINE, 1, radius=2.5)
    page.inset(2.6, None, TAN, 0.4, radius=1, opacity=0.6)
    save(page, "page")


def title_plaque():
    plaque = Sprite(120, 26, slices=(24, 12, 24, 12))
    for x, direction in ((0, 1), (120, -1)):
        with plaque.at(x, 0, (direction, 1)):
            embossed(plaque, "M16 5Q9 2 5 6Q8 7 9 9.5Q4 9 1 12.5Q4 16 9 15.5Q8 18 5 19Q9 23 16 20Z", edge=1.1)
    board = "M17 1.5H103Q104 6 110 12.5Q104 19 103 23.5H17Q16 19 10 12.5Q16 6 17 1.5Z"
    embossed(plaque, board, POLISHED_GOLD, drop=1.3)
    field = "M18.4 3.3H101.6Q103 7.5 107.6 12.5Q103 17.5 101.6 21.7H18.4Q17 17.5 12.4 12.5Q17 7.5 18.4 3.3Z"
    plaque.path(field, ("#a82c22", "#7c1a16", "#4e0f0f"), OUTLINE, 0.6)
    plaque.rect(19, 4, 82, 7.5, ((0, WHITE, 0.17), (1, WHITE, 0.02)), radius=1)
    for x in (10.5, 109.5):
        gem(plaque, x, 12.5, 1.9, BLUE)
    save(plaque, "title_plaque")


def sunken(name, fill, edge, size=(40, 40), radius=3, shadow=0.2, lip=0.45):
    """A well pressed into its ground: shaded at the top, a lit lip at the bottom."""
    w, h = size
    well = Sprite(w, h, slices=min(6, h // 2 - 1))
    well.line(f"M{radius} {h - 0.35}H{w - radius}", WHITE, 0.7, opacity=lip)
    well.rect(0.5, 0.5, w - 1, h - 1.5, fill, radius=radius)
    well.rect(0.5, 0.5, w - 1, h - 1.5, ((0, BLACK, shadow), (3.5 / h, BLACK, 0), (1, BLACK, 0)), edge, 0.8, radius)
    save(well, name)


def card(name, fill, edge, gleam, size=(60, 30), radius=3, edge_width=0.8):
    """A panel lying on its ground."""
    w, h = size
    panel = Sprite(w, h, slices=min(7, h // 2 - 1))
    panel.rect(0.3, 1, w - 0.6, h - 1, BLACK, radius=radius + 0.3, opacity=0.2)
    panel.rect(0.6, 0.6, w - 1.2, h - 1.9, fill, edge, edge_width, radius)
    panel.rect(1.5, 1.5, w - 3, h - 3.7, None, ((0, WHITE, gleam), (1, WHITE, gleam / 4)), 0.6, radius - 0.9)
    save(panel, name)


def smoked(name, size, radius, opacity):
    """Dark glass with a gold hairline, to carry text over scenery."""
    glass = Sprite(*size, slices=max(radius, 6))
    glass.inset(0.5, ((0, "#120b06", opacity), (1, TIMBER[1], opacity)), OUTLINE, 1, radius)
    glass.inset(1.1, None, (GOLD[1], GOLD[2]), 0.7, radius - 0.6)
    save(glass, name)


def panels():
    sunken("panel_light", ((0, "#b48c4a", 0.26), (1, "#b48c4a", 0.2)), "#b89860", shadow=0.14)
    sunken("panel_dark", ((0, "#140b06", 0.82), (1, "#1c1009", 0.82)), "#6b4a24", shadow=0.5, lip=0.12)
    sunken("input", "#fffaea", "#7a5a2e", (60, 24))
    sunken("input_focus", WHITE, BLUE[1], (60, 24), shadow=0.12)
    card("row", ("#fdf5dc", "#f1e0b6"), "#bb9b62", 0.8)
    card("row_highlight", ("#fff3b8", "#f7d477"), "#c07d14", 0.8, edge_width=1.2)
    card("row_dark", ("#573822", "#3c2515"), "#1d1109", 0.16)
    card("header", (mix(NAVY[0], NAVY[1], 0.35), NAVY[1]), "#b98a35", 0.2, (60, 18), 2)
    card("dropdown", IVORY, "#7a5a2e", 0.9, (60, 24))
    card("dropdown_list", "#fdf5dc", INK, 0.8, (60, 60))
    card("bubble", ("#fffbea", PARCHMENT[1]), INK, 0.9, (60, 36), 6, 1.1)
    smoked("toast", (80, 28), 7, 0.93)
    smoked("hud_plate", (60, 18), 8, 0.8)

    bar = Sprite(240, 28, slices=(6, 4, 6, 7))
    planks(bar, 0, 28)
    bar.rect(0, 0, 240, 26, ((0, WHITE, 0.08), (0.4, BLACK, 0), (1, BLACK, 0.4)))
    bar.rect(0, 25, 240, 3, OUTLINE)
    bar.rect(0, 25.6, 240, 1.6, GOLD)
    save(bar, "top_bar")

    white = Sprite(8, 8, slices=2)
    white.inset(0, WHITE)
    save(white, "white")
    save(Sprite(8, 8), "transparent")

    divider = Sprite(60, 4, slices=(14, 0, 14, 0))
    divider.path("M4 2L14 1.55H46L56 2L46 2.45H14Z", TAN)
    for x in (3, 57):
        divider.polygon(star_points(x, 2, 1.9, 1.2, 4), TAN)
    save(divider, "divider")


def tabs():
    shape = "M1 24V6Q1 1 6 1H54Q59 1 59 6V24"
    on = Sprite(60, 24, slices=(8, 8, 8, 3))
    on.path(shape, ("#fff8e0", PARCHMENT[1]), OUTLINE, 1.4)
    on.line("M2 24V6.3Q2 2 6.3 2H53.7Q58 2 58 6.3V24", (GOLD[1], "#c9a05a"), 1.3)
    save(on, "tab_on")

    off = Sprite(60, 24, slices=(8, 9, 8, 5))
    with off.at(0, 2):
        off.path(shape, ("#7a5230", "#4d301b", "#2f1c10"), OUTLINE, 1.4)
        off.line("M2 24V6.3Q2 2 6.3 2H53.7Q58 2 58 6.3V24", ((0, GOLD[1], 0.75), (1, GOLD[2], 0.2)), 0.7)
    save(off, "tab_off")


def button(name, colours, pressed=False, metal=POLISHED_GOLD):
    face = Sprite(60, 26, slices=(8, 7, 8, 8))
    top = 1.3 if pressed else 0.5
    face.rect(0.3, 2, 59.4, 24, BLACK, radius=5.5, opacity=0.32)
    face.rect(0.5, top, 59, 24, metal, OUTLINE, 0.8, 5)
    light, middle, dark = colours
    fill = (darken(dark, 0.2), darken(middle, 0.18), middle) if pressed else (
        (0, mix(light, middle, 0.2)), (0.45, middle), (1, mix(middle, dark, 0.75)))
    face.rect(2.2, top + 1.7, 55.6, 20.6, fill, darken(dark, 0.45), 0.7, 3.5)
    if not pressed:
        face.rect(3.2, top + 2.6, 53.6, 8.6, ((0, WHITE, 0.3), (1, WHITE, 0.04)), radius=2.6)
        face.rect(3, top + 2.5, 54, 19, None, ((0, WHITE, 0.5), (0.3, light, 0.1), (1, light, 0.45)), 0.5, 2.8)
    save(face, name)


def buttons():
    for name, colours in ENAMELS.items():
        button(f"button_{name}", colours)
        button(f"button_{name}_pressed", colours, pressed=True)
    button("button_disabled", GREY, metal=DULL_METAL)

    for suffix in ("", "_pressed"):
        boss = Sprite(40, 40)
        medallion(boss, NAVY, bool(suffix))
        for i in range(8):
            boss.circle(20 + 17.1 * math.sin(i * math.pi / 4), 20 - 17.1 * math.cos(i * math.pi / 4), 0.6, GOLD[2])
        save(boss, f"button_round{suffix}")

    marks = {
        "close": (RED, "M7 9L9 7L12 10L15 7L17 9L14 12L17 15L15 17L12 14L9 17L7 15L10 12Z"),
        "back": (RED, "M5.8 11.2L11.3 6.2V9.2Q18.4 9.2 17.6 17Q16 13.2 11.3 13.2V16.2Z"),
        "help": (BLUE, text_path("?", 12, 17, 14.5, TEXT_FONT)),
        "prev": (BLUE, "M7.2 12L13 6.4L15.2 8.6L11.7 12L15.2 15.4L13 17.6Z"),
        "next": (BLUE, "M16.8 12L11 6.4L8.8 8.6L12.3 12L8.8 15.4L11 17.6Z"),
        "plus": (GREEN, "M6.6 10.5H10.5V6.6H13.5V10.5H17.4V13.5H13.5V17.4H10.5V13.5H6.6Z"),
        "minus": (RED, "M6.8 10.5H17.2V13.5H6.8Z"),
    }
    for name, (colours, mark) in marks.items():
        for suffix, ground, metal, ink in (("", colours, POLISHED_GOLD, IVORY),
                                           ("_pressed", colours, POLISHED_GOLD, PARCHMENT),
                                           ("_disabled", GREY, DULL_METAL, DULL_MARK)):
            boss = Sprite(24, 24)
            medallion(boss, ground, suffix == "_pressed", metal)
            with boss.at(0, 0.5 if suffix == "_pressed" else 0):
                embossed(boss, mark, ink, edge=0.9, drop=0.6)
            save(boss, f"button_{name}{suffix}")


def bar(track_name, fills, height):
    radius = height / 2 - 1
    slices = (4, 3, 4, 3)
    track = Sprite(60, height, slices)
    track.inset(0.4, (GOLD[1], GOLD[2]), OUTLINE, 0.7, radius)
    track.inset(1.3, ("#0f0905", "#3a2818"), radius=radius - 0.9)
    save(track, track_name)
    for name, (light, middle, dark) in fills.items():
        fill = Sprite(60, height, slices)
        fill.inset(1.6, (lighten(light, 0.15), mix(light, middle, 0.7), mix(middle, dark, 0.5)), radius=radius - 1.2)
        fill.rect(2.8, 2.1, 54.4, height * 0.22, WHITE, radius=1, opacity=0.28)
        save(fill, name)


def controls():
    bar("bar_track", {f"bar_fill_{name}": colours for name, colours in ENAMELS.items()}, 10)
    bar("slider_track", {"slider_fill": GREEN}, 8)

    knob = Sprite(18, 18)
    medallion(knob, GOLD)
    gem(knob, 9, 9, 3, BLUE)
    save(knob, "slider_knob")

    thumb = Sprite(4, 20, slices=(1, 3, 1, 3))
    thumb.inset(0.4, "#b98f48", TIMBER[0], 0.6, 1.6)
    save(thumb, "scroll_thumb")

    for state in ("off", "on"):
        for kind, radius in (("checkbox", 3), ("radio", 8)):
            box = Sprite(18, 18)
            box.inset(1, POLISHED_GOLD, OUTLINE, 0.8, radius)
            box.inset(2.7, (PARCHMENT[2], "#fffaea", "#fffaea"), TIMBER[0], 0.6, radius - 1.5)
            if state == "on" and kind == "radio":
                gem(box, 9, 9, 3.6, GREEN)
            elif state == "on":
                with box.at(2.2, 0):
                    embossed(box, TICK, GREEN[:2], edge=1.1, drop=0.5)
            save(box, f"{kind}_{state}")

    arrow = Sprite(10, 7)
    arrow.path("M1 1H9L5 6Z", (TAN, TIMBER[0]), INK, 0.8)
    save(arrow, "dropdown_arrow")


TICK = "M1.3 8.6L3.9 6.3L6.3 9.2Q9 4.6 13 1.6L14.8 3.6Q10 8 6.7 14.2Z"
CROSS = "M2 4.2L4.2 2L8 5.6L11.8 2L14 4.2L10.4 8L14 11.8L11.8 14L8 10.4L4.2 14L2 11.8L5.6 8Z"


def emblem(name, size, data, colours):
    sprite = Sprite(*size)
    embossed(sprite, data, colours, edge=1.2, drop=0.6)
    save(sprite, name)


def marks():
    emblem("ok_icon", (16, 16), TICK, ("#b4f06e", "#3f9e26"))
    emblem("nook_icon", (16, 16), CROSS, ("#ff8a66", "#c4261a"))
    emblem("arrow_right", (16, 14), "M1 4.6H8V1L15 6.7L8 12.4V8.8H1Z", GOLD)
    emblem("arrow_up", (14, 16), "M4.6 14.4V8H1L7 1L13 8H9.4V14.4Z", ("#b4f06e", "#3f9e26"))

    lock = Sprite(16, 16)
    embossed(lock, "M4.2 8V5A3.8 3.8 0 0 1 11.8 5V8H10V5A2 2 0 0 0 6 5V8Z", SILVER, edge=1.1, drop=0)
    lock.rect(2.5, 7, 11, 8, POLISHED_GOLD, OUTLINE, 0.7, 1.5)
    lock.path("M7.1 13.3L7.5 11.2A1.3 1.3 0 1 1 8.5 11.2L8.9 13.3Z", OUTLINE)
    save(lock, "lock_icon")

    points = star_points(5, 5.3, 4.6, 2.2)
    for name, lit in (("star_empty", []), ("star_half", points[5:] + points[:1]), ("star_active", points)):
        star = Sprite(10, 10)
        star.polygon(points, ("#7d6c54", "#4e4030"), "#3a2410", 0.8)
        if lit:
            star.polygon(lit, ("#fff8c0", "#ffcf3c", "#e08a12"))
        save(star, name)

    for name, width, slices in (("badge", 14, 6), ("badge_new", 26, None)):
        badge = Sprite(width, 14, slices)
        badge.inset(0.4, IVORY, OUTLINE, 0.7, 6.6)
        badge.inset(1.5, ("#ff6a4a", "#c01c14"), radius=5.5)
        if slices is None:
            badge.path(text_path("NEW", 13, 9.7, 7.5, TEXT_FONT), WHITE)
        save(badge, name)


def guides():
    for suffix, angle, pivot in (("", 0, (18, 35)), ("_left", 90, (1, 18)), ("_up", 180, (18, 1)),
                                 ("_right", 270, (35, 18))):
        arrow = Sprite(36, 36, pivot=pivot)
        arrow.glow(18, 18, 18, 18, "#ffe27a", 0.6)
        with arrow.at(18, 18, rotate=angle):
            embossed(arrow, "M-7 -16L0 -13L7 -16L5.5 -1H13.5L0 16L-13.5 -1H-5.5Z", ("#fff6b0", "#ffc531", "#f08a12"), 2,
                     0)
            arrow.path("M0 -13L7 -16L5.5 -1H13.5L0 16Z", "#b4500a", opacity=0.28)
        save(arrow, f"guide_arrow{suffix}")

    ring = Sprite(48, 48)
    halo = ((0.62, "#ffd84a", 0), (0.83, "#ffd84a", 0.8), (1, "#ffd84a", 0))
    ring.circle(24, 24, 24, ring.radial(((0, "#ffd84a", 0), *halo), 24, 24, 24))
    ring.circle(24, 24, 20, None, "#fffbe0", 1.4)
    save(ring, "guide_ring")

    spinner = Sprite(32, 32)
    for i in range(12):
        with spinner.at(16, 16, rotate=30 * i):
            ray = outline([(0, -15), (2, -12), (0, -7), (-2, -12)])
            spinner.path(ray, GOLD[:2], OUTLINE, 0.5, opacity=0.15 + 0.85 * i / 11)
    save(spinner, "spinner")


def icon_plates():
    for name, colours, metal in (("icon_plate", NAVY, POLISHED_GOLD), ("icon_frame", None, POLISHED_GOLD),
                                 ("icon_plate_empty", ("#46301e", "#2c1c11", "#170e08"), ("#a98654", "#5f4424"))):
        slot = Sprite(40, 40, slices=7)
        if colours:
            plate(slot, colours)
        rim(slot, metal)
        save(slot, name)

    selected = Sprite(40, 40, slices=9)
    shade_edges(selected, 1.5, 6, "#ffe25a", 1, radius=3)
    selected.inset(1.4, None, "#f59a12", 2.8, 4.2)
    selected.inset(1.4, None, "#fffbd0", 1.2, 4.2)
    save(selected, "icon_selected")


if __name__ == "__main__":
    for draw in (frames, title_plaque, panels, tabs, buttons, controls, marks, guides, icon_plates):
        draw()
