"""What flies over the table."""

from kit import *


def _inked(data, fill):
    return path(data, fill, OUTLINE, 3.5)


def bomb():
    """Its fuse ends at 44,-66."""
    fuse = "M22-40Q26-62 44-66"
    return stack(
        path(fuse, stroke=OUTLINE, width=9),
        path(fuse, stroke=PAPER.dark, width=4.5),
        rect(32, 22, 5, GOLD, OUTLINE, 3).at(0, -44).rotated(28),
        circle(100, radial("#7b7690", (0.5, "#38334a"), "#191622", centre=(0.35, 0.3), radius=0.7), OUTLINE, 3.5),
        path("M-36-12A38 38 0 0 1-14-35", stroke=WHITE, width=6, opacity=0.6),
        text("炸", 46, GOLD, serif=True).at(3, 4),
    ).sized(110, 150)


def rocket():
    """Pointing up; its nozzle is at 0,112."""
    hull = "M0-130Q52-76 44 30L34 92H-34L-44 30Q-52-76 0-130Z"
    paint = stack(
        path(hull, linear(PAPER.dark, (0.3, WHITE), "#d9c39a", to=(1, 0))),
        ellipse(140, 110, RED).at(0, -118),
        rect(120, 14, fill=GOLD).at(0, 68),
    )
    return stack(
        _inked("M40 16Q84 44 80 118Q62 92 32 88Z", RED).mirrored(),
        _inked("M-26 88H26L31 112H-31Z", GOLD),
        paint.clipped(path(hull, WHITE)),
        _inked(hull, "none"),
        circle(54, GOLD, OUTLINE, 3).at(0, -22),
        circle(40, BLUE, OUTLINE, 2).at(0, -22),
        path("M-11-25A12 12 0 0 1-2-34", stroke=WHITE, width=4, opacity=0.8),
        text("王", 40, RED.dark, serif=True).at(0, 34),
    ).sized(172, 270)


def flame():
    """Burning downwards from 0,-80."""
    tongue = "M-28-80Q-52-20-20 26L-14 6Q-12 50 0 80Q12 50 14 6L20 26Q52-20 28-80Z"
    core = path(tongue, linear(WHITE, GOLD.light)).at(0, 80).scaled(0.55).at(0, -80)
    return stack(path(tongue, linear(GOLD.light, ORANGE.mid, RED.mid)), core).sized(90, 166)


def plane():
    """Flying right with the landlord aboard; its propeller goes at 176,22."""
    hull = "M-158 0Q-60-22 20-24H120Q166-18 168 22Q166 62 116 66H10Q-80 56-158 22Z"
    stripes = path("M-170 14Q-20 30 170 26", stroke=GOLD.mid, width=12) + rect(40, 120, fill=GOLD).at(152, 20)
    return stack(
        _inked("M-150 6L-176-62Q-150-76-130-56L-96-6Z", GOLD),
        _inked("M20-10L-26-62Q0-76 22-62L84-10Z", GOLD.dark),
        _inked("M26-30Q-24-62-84-40L-70-32-86-18Q-30-36 26-18Z", PAPER),
        figure("landlord", "laugh", "wave", legs=False).scaled(0.66).at(44, -52),
        _inked("M96-22Q100-62 112-58Q126-44 130-20Z", "#bfe6ffc0"),
        path(hull, RED) + stripes.clipped(path(hull, WHITE)),
        _inked(hull, "none"),
        path("M-60-4Q20-14 110-11", stroke=WHITE, width=5, opacity=0.45),
        _inked("M-2 36L-58 104Q-24 120 8 106L92 38Q46 24-2 36Z", GOLD),
        _inked("M-140 12L-180 42Q-162 52-144 44L-104 18Z", GOLD),
        suit("spade", 34, RED.dark).rotated(25).at(6, 72),
        ellipse(26, 30, RED, OUTLINE, 3).at(172, 22),
    ).sized(380, 280)


def puff(size, tone=PAPER):
    """A ball of smoke."""
    shade = radial(tone.light, (0.7, tone.mid), tone.dark, centre=(0.4, 0.3), radius=0.7)
    lumps = ((56, -20, -14), (50, 20, -18), (46, 26, 14), (50, -22, 18), (62, 2, 6))
    return stack(*(circle(d, shade).at(x, y) for d, x, y in lumps)).sized(104).fit(size)
