"""The lucky wheel's drawings and measures. Angles are clockwise from the pointer at the top, in degrees."""

import math

from kit import *

RADIUS = 250  # Of the segments.
RIM = 304  # Outer edge of the gold rim.
LAMPS = 16
LAMP_RADIUS = 277
PAD = 8  # Around a piece, so that the seams' gold lines are not cut off.

RED_FACE = radial("#e0493f", (0.55, "#b8242a"), "#7e1219", centre=(0.0, 1.0), radius=1.05)
CREAM_FACE = radial("#fff8e2", (0.6, "#fbe3b0"), "#e9b86c", centre=(0.0, 1.0), radius=1.05)


def around(radius, k, dx=0, dy=0):
    """The layout position, y up, of the place at that radius in segment k."""
    angle = math.radians(45 * (k - 1))
    return f"{dx + radius * math.sin(angle):.1f},{dy + radius * math.cos(angle):.1f}"


def _point(radius, degrees, cx, cy):
    angle = math.radians(degrees)
    return cx + radius * math.sin(angle), cy - radius * math.cos(angle)


def _sector(cx, cy, start, end, radius, fill, inner=0):
    x1, y1 = _point(radius, start, cx, cy)
    x2, y2 = _point(radius, end, cx, cy)
    if inner:
        x3, y3 = _point(inner, end, cx, cy)
        x4, y4 = _point(inner, start, cx, cy)
        data = f"M{x4:.2f} {y4:.2f}L{x1:.2f} {y1:.2f}A{radius} {radius} 0 0 1 {x2:.2f} {y2:.2f}L{x3:.2f} {y3:.2f}"
        data += f"A{inner} {inner} 0 0 0 {x4:.2f} {y4:.2f}Z"
    else:
        data = f"M{cx:.2f} {cy:.2f}L{x1:.2f} {y1:.2f}A{radius} {radius} 0 0 1 {x2:.2f} {y2:.2f}Z"
    return path(data, fill)


def _spoke(cx, cy, degrees, inner, outer):
    x1, y1 = _point(inner, degrees, cx, cy)
    x2, y2 = _point(outer, degrees, cx, cy)
    line = f"M{x1:.2f} {y1:.2f}L{x2:.2f} {y2:.2f}"
    return path(line, stroke=GOLD.edge, width=7) + path(line, stroke=GOLD.light, width=3.5)


def wheel_piece():
    """A quarter of the wheel: a red segment and a cream one, from the top round to the right. Its corner, which is
    the wheel's centre, lies PAD from its bottom-left."""
    size = RADIUS + 2 * PAD
    cx, cy = PAD - size / 2, size / 2 - PAD
    art = canvas(size, size) + stack(
        _sector(cx, cy, 0, 45, RADIUS, RED_FACE),
        _sector(cx, cy, 45, 90, RADIUS, CREAM_FACE),
        # A darker band by the rim, and a sheen across the middle of each segment.
        _sector(cx, cy, 0, 45, RADIUS, "#5a0a10", inner=RADIUS - 16).faded(0.35),
        _sector(cx, cy, 45, 90, RADIUS, "#b8741e", inner=RADIUS - 16).faded(0.3),
        _sector(cx, cy, 8, 37, RADIUS - 30, "#ffffff", inner=70).faded(0.07),
        _sector(cx, cy, 53, 82, RADIUS - 30, "#ffffff", inner=70).faded(0.16),
        _spoke(cx, cy, 0, 40, RADIUS),
        _spoke(cx, cy, 45, 40, RADIUS),
    )
    for degrees in (22.5, 67.5):  # A gold bead in each segment, near the rim.
        x, y = _point(RADIUS - 9, degrees, cx, cy)
        art += circle(9, GOLD, GOLD.edge, 1.2).at(x, y)
    return art


PIECE_ANCHOR = f"{PAD / (RADIUS + 2 * PAD):.4f},{PAD / (RADIUS + 2 * PAD):.4f}"


def rim():
    """The gold rim with its lamp sockets, drawn over the wheel's edge."""
    size = 2 * RIM + 16
    band = circle(2 * RIM, "none", GOLD.edge, 3) + circle(2 * RIM - 4, "none", linear(GOLD.light, GOLD.mid, GOLD.dark), 44)
    inner = circle(2 * RADIUS + 14, "none", GOLD.edge, 4) + circle(2 * RADIUS + 8, "none", GOLD.light, 3)
    sockets = ring_of(circle(24, "#4a0f12", GOLD.edge, 2), LAMPS, LAMP_RADIUS)
    studs = ring_of(circle(8, GOLD.light, GOLD.edge, 1), LAMPS, LAMP_RADIUS).rotated(180 / LAMPS)
    return canvas(size) + stack(
        circle(2 * RIM + 10, "#000000", opacity=0.4).blurred(6).at(0, 6),
        band,
        circle(2 * RIM - 46, "none", "#ffffff", 2, opacity=0.5),
        inner,
        sockets,
        studs,
    )


def _lamp(lit):
    if lit:
        return glow(46, color="#fff2b0", opacity=0.95) + circle(20, radial("#ffffff", (0.5, "#fff3b8"), "#ffc43a"))
    return circle(18, radial("#f7c36a", "#a8601c"))


def lamps(pattern):
    """The lamps, lit where the pattern of two says 1, as "10" or "11"."""
    ring = [_lamp(pattern[i % 2] == "1").at(*_point(LAMP_RADIUS, 360 * i / LAMPS, 0, 0)) for i in range(LAMPS)]
    return canvas(2 * RIM + 40) + stack(*ring)


def hub(bright):
    """The wheel's cap, with a coin at its heart."""
    face = stack(
        circle(128, GOLD, GOLD.edge, 3).shadow(4, 4, 0.5),
        circle(104, radial("#e34b3f", "#9a1820"), GOLD.edge, 2.5),
        ring_of(circle(7, GOLD.light, GOLD.edge, 1), 12, 44),
        coin(64),
    )
    if bright:
        return canvas(240) + glow(240, color="#fff0a0", opacity=0.9) + rays(230, 12, opacity=0.5) + face
    return canvas(240) + glow(190, opacity=0.45) + face


def pointer():
    """The pointer at the top of the rim, its tip down on segment 1."""
    drop = "M0 58C-14 30-40 6-40-18A40 40 0 0 1 40-18C40 6 14 30 0 58Z"
    return canvas(104, 132) + stack(
        path(drop, "#000000", opacity=0.35).blurred(3).at(3, 5),
        path(drop, linear(GOLD.light, GOLD.mid, GOLD.dark), GOLD.edge, 3),
        path("M0 44C-10 24-28 6-28-16A28 28 0 0 1 28-16C28 6 10 24 0 44Z", linear(RED.light, RED.dark), RED.edge, 1.5),
        star(30, GOLD.light, GOLD.edge, 1.2).at(0, -16),
    ).at(0, -4)


def selected_frame():
    """A glowing edge round the segment at the top; its tip, the wheel's centre, is at the bottom middle."""
    w, h = 2 * (RADIUS + 8) * math.sin(math.radians(22.5)) + 24, RADIUS + 20
    cx, cy = 0, h / 2 - 4
    edge = _sector(cx, cy, -22.5, 22.5, RADIUS - 2, "none", inner=62)
    glowing = Art(0, 0, edge.body.replace('fill="none"', f'fill="#fff2a0" fill-opacity="0.28" stroke="#fff2a0" stroke-width="14" stroke-opacity="0.7"'))
    sharp = Art(0, 0, edge.body.replace('fill="none"', f'fill="none" stroke="{GOLD.light}" stroke-width="5"'))
    return canvas(w, h) + glowing.blurred(5) + sharp


SELECTED_ANCHOR = f"0.5,{4 / (RADIUS + 20):.4f}"


def flash(brightness):
    """The burst of light over the won segment, under the pointer."""
    art = canvas(300) + glow(300, color="#fff2b0", opacity=0.55 * brightness) + rays(290, 12, "#fff6c8", 0.45 * brightness)
    for x, y, size in ((-92, -40, 40), (88, -64, 30), (58, 70, 34), (-70, 78, 24), (0, -110, 28)):
        art += sparkle(size * brightness).at(x, y)
    return art


def free_button():
    """The free spin, with a red badge at its corner for the count."""
    return canvas(300, 116) + button("", 270, 92, GOLD).at(-6, 8) + lettering("免费抽奖", 190, 50, RED).at(-6, 6) + badge_disc().at(118, -34)


def badge_disc():
    return circle(54, radial(RED.light, RED.dark), GOLD.light, 3).shadow(2, 2, 0.4)


def arrow(pointing):
    """A chevron pair that points at the free spin; `pointing` is +1 for right, -1 for left."""
    def chevron(x, opacity):
        tip = x + 8 * pointing
        data = f"M{x - 8 * pointing} -16L{tip} 0L{x - 8 * pointing} 16"
        return path(data, stroke=GOLD.light, width=7, opacity=opacity)

    return canvas(48, 44) + (chevron(-6 * pointing, 0.6) + chevron(10 * pointing, 1)).glowing("#ffb640", 4)


BOARD = (1080, 640)
WHEEL_AT = (-240, -8)  # From the board's centre, y up.
PANEL_X = 300


def luck_board():
    """The frame, and on its right the title, the hollow for the rules and a caption over the time left."""
    w, h = BOARD
    wx, wy = WHEEL_AT
    return stack(
        dialog(w, h),
        glow(700, 700, color="#ff9a4a", opacity=0.35).at(wx, -wy),
        rays(680, 24, opacity=0.22).at(wx, -wy),
        cloud(130).faded(0.45).at(PANEL_X + 172, -118),
        cloud(110).mirrored().faded(0.4).at(PANEL_X - 176, -112),
        lettering("幸运转盘", 330, 86).at(PANEL_X, -246),
        divider(380).at(PANEL_X, -192),
        text("距离免费次数刷新还有", 22, CREAM, spacing=1).at(PANEL_X, -160),
        well(430, 120).at(PANEL_X, -18),
    )
