"""The lobby's room: the tea-house wall, and the moon gate in it with the night outside.

The room covers the screen and grows with it; the gate keeps its size and stands on the room's floor wherever that
is, so that on no shape of screen the top bar or the screen's edge cuts it.
"""

import random

from kit import *

W, H = 1280, 720
GATE_X, GATE_Y, GATE = -282, -2, 470
FLOOR_Y = 186
# The gate's picture, about the point of the floor below the gate's middle: what lies left and right of it, above and
# below it.
STAGE_HALF_W, STAGE_TOP, STAGE_BOTTOM = 390, 480, 116
STAGE_W, STAGE_H = 2 * STAGE_HALF_W, STAGE_TOP + STAGE_BOTTOM


def _pagoda(color, window):
    storeys = []
    for i in range(5):
        half, y = 25 - 3.4 * i, -25 * i
        eave = f"M{-half - 15} {y - 24}Q{-half} {y - 14} {-half * 0.6} {y - 29}H{half * 0.6}Q{half} {y - 14} {half + 15} {y - 24}Q{half + 6} {y - 14} {half} {y - 15}H{-half}Q{-half - 6} {y - 14} {-half - 15} {y - 24}Z"
        light = rect(5, 8, 2, window).glowing(window, 2)
        storeys += [rect(half * 1.5, 26, 0, color).at(0, y - 11), path(eave, color)]
        storeys += [light.at(x * half, y - 7) for x in (-0.36, 0.36)]
    return stack(*storeys, path("M0-126V-148", stroke=color, width=3), circle(7, color).at(0, -137))


def _sky_lantern(size):
    paper = path("M-10-13Q0-19 10-13L7 12Q0 15-7 12Z", linear("#f0642e", "#ffb347", "#fff1b8"))
    return stack(glow(76, color="#ff9a3a", opacity=0.7), paper).sized(30).fit(size)


def _plum_branch():
    twigs = (
        ("M-250-96Q-200-108-172-140T-96-190Q-66-204-30-200", 9),
        ("M-196-118Q-166-104-132-112", 5),
        ("M-150-160Q-146-186-156-210M-96-190Q-80-172-52-170", 4),
    )
    flowers = ((-206, -100, 30), (-172, -142, 34), (-136, -112, 25), (-152, -192, 24), (-116, -176, 30),
               (-78, -198, 24), (-54, -170, 21), (-30, -200, 17), (-160, -106, 14))
    return stack(
        *(path(data, stroke="#24121c", width=width) for data, width in twigs),
        *(blossom(size).rotated(x).at(x, y) for x, y, size in flowers),
    )


def night_view():
    """A full moon over mountains and a lake, in a square as wide as the gate."""
    scatter = random.Random(7).uniform
    stars = (circle(scatter(1.2, 3), CREAM, opacity=scatter(0.4, 1)).at(scatter(-235, 235), scatter(-235, 30)) for _ in range(70))
    moon = circle(150, radial("#fffef2", (0.7, "#fff3c4"), "#ffdf94", centre=(0.42, 0.38), radius=0.65))
    moon += stack(*(ellipse(w, w * 0.8, "#f0cf86", opacity=0.35).at(x, y) for w, x, y in ((34, 30, -24), (20, 44, 16), (24, -4, -44)))).blurred(2)
    ranges = (
        ("M-240 60Q-205-20-180 10T-120 30Q-80-30-40 30T60 40Q110-40 140 10T190 0Q215-24 240 30V130H-240Z", "#55599e", "#9a78a8"),
        ("M-240 70Q-190 30-140 70T-20 90Q60 60 110 84Q150 20 184 56T240 60V130H-240Z", "#2c3670", "#56508e"),
    )
    ripples = (pill(w, 2.5, "#ffe2a0", opacity=0.6).at(x, y) for w, x, y in ((70, 132, 130), (40, 152, 139), (56, 124, 149), (28, 140, 160), (34, -160, 150)))
    lanterns = ((-128, -52, 22), (-196, -44, 14), (198, -34, 24), (150, -6, 15), (14, -206, 13), (206, 14, 11))
    return stack(
        rect(GATE, GATE, fill=linear("#0b1440", (0.35, "#1f3a80"), (0.6, "#6a5aa0"), (0.76, "#f0956e"))),
        *stars,
        glow(400, color="#ffe9b0", opacity=0.6).at(104, -104),
        moon.at(104, -104),
        cloud(120, "#dfe4ff", "#8f9ad8").faded(0.85).at(176, -64),
        *(path(data, linear(top, foot)) for data, top, foot in ranges),
        rect(GATE, 120, fill=linear("#8a6ca4", (0.25, "#34448a"), "#101a4a")).at(0, 182),
        *ripples,
        path("M-240 104Q-170 84-104 126Q-170 142-240 138Z", "#171b45"),
        _pagoda("#171b45", "#ffcf6a").scaled(0.86).at(-168, 106),
        *(_sky_lantern(size).at(x, y) for x, y, size in lanterns),
        _plum_branch(),
    )


def moon_gate():
    fret = path("M-9 5V-5H7V2H-2", stroke=GOLD.mid, width=1.6, opacity=0.8)
    return stack(
        circle(GATE + 66, GOLD, GOLD.edge, 1.5).shadow(10, 6, 0.7),
        circle(GATE + 57, WOOD, WOOD.edge, 1),
        ring_of(fret, 66, GATE / 2 + 17),
        circle(GATE + 10, GOLD, GOLD.edge, 1),
        night_view().clipped(circle(GATE)),
        circle(GATE + 1, radial((0.92, "#12030a00"), "#12030a90"), GOLD.edge, 1.5),
    )


def _wainscot():
    leaf = rect(112, 50, 5, "#2c1208", GOLD.dark + "90", 1.5) + rect(96, 34, 3, "none", GOLD.dark, 1, 0.4)
    leaves = (leaf.at(x, 5) for x in range(-576, 640, 128))
    rail = rect(W, 9, fill=WOOD) + rect(W, 1.5, fill=GOLD.mid).at(0, -4)
    return stack(rect(W, 80, fill=linear("#5e2e16", "#38190c")), *leaves, rail.shadow(2, 2).at(0, -36))


def _floor():
    depth = H / 2 - FLOOR_Y
    seams = "".join(f"M{x} 0L{x * 1.7 + 90:.0f} {depth}" for x in range(-720, 720, 64))
    boards = stack(
        rect(W, depth, fill=linear("#7a4020", "#4a2412", "#24100a")).at(0, depth / 2),
        path(seams, stroke=WOOD.edge, width=1.5, opacity=0.55),
        rect(W, 22, fill=linear("#12030aa0", "#12030a00")).at(0, 11),
        rect(W, 4, fill=linear(GOLD.mid, GOLD.dark)),
    )
    return boards.at(0, FLOOR_Y)


def _rug():
    return stack(
        ellipse(440, 66, GOLD, GOLD.edge, 1).shadow(3, 3),
        ellipse(428, 59, radial(JADE.mid, JADE.dark, JADE.edge, radius=0.65)),
        ellipse(380, 45, "none", GOLD.light, 1.5, 0.6).dashed(8, 7),
    )


def _pillar():
    lacquer = linear("#3a0a0e", (0.35, "#b02c2c"), (0.6, "#82191e"), "#30080c", to=(1, 0))
    band = rect(52, 12, 2, linear(GOLD.dark, (0.35, GOLD.light), GOLD.dark, to=(1, 0)), GOLD.edge, 1)
    foot = rect(62, 22, 8, linear("#6c625c", "#38302e"), NIGHT, 1)
    top = -H / 2
    shaft = rect(46, FLOOR_Y - top, fill=lacquer).at(0, (FLOOR_Y + top) / 2)
    return stack(shaft, band.at(0, FLOOR_Y - 30), foot.at(0, FLOOR_Y + 2)).shadow(8, 0, 0.6)


def tea_house():
    """The room without its gate."""
    return (
        wall(W, H)
        + glow(1000, 760, "#ff8a3a", 0.42).at(290, -20)
        + _wainscot().at(0, FLOOR_Y - 40)
        + _pillar().at(W / 2 - 14, 0).mirrored()
        + _floor()
        + vignette(W, H, 0.5)
        + rect(W, 120, fill=linear("#12030a00", (0.5, "#12030a90"), "#12030ae0")).at(0, H / 2 - 60)
    )


def gate_stage():
    """The moon gate, cut off at the floor, and the rug before it, in a box whose middle is `stage_middle()` above
    the foot of the gate."""
    above_floor = rect(STAGE_W, STAGE_TOP).at(0, -STAGE_TOP / 2)
    stage = stack(
        moon_gate().at(0, GATE_Y - FLOOR_Y).clipped(above_floor),
        glow(760, 150, "#ffc880", 0.4).at(0, 36),
        _rug().at(0, 38),
    )
    return stage.at(0, stage_middle()).sized(STAGE_W, STAGE_H)


def stage_middle():
    return (STAGE_TOP - STAGE_BOTTOM) / 2
