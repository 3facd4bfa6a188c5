"""The river town on a festival night that lies behind the login scene, which shows it at two thirds of its brightness."""

import random

from kit import *

W, H = 1280, 720
SHORE = 150
LAMP = "#ffd27a"
TILES = "#2c1838"


def _sky():
    dusk = linear("#22164e", (0.28, "#5c2670"), (0.5, "#c43c5c"), (0.64, "#ff8448"), (0.72, "#ffcf70"))
    chance = random.Random(7)
    stars = (
        sparkle(chance.uniform(5, 15)).faded(chance.uniform(0.4, 1)).at(chance.uniform(-630, 630), chance.uniform(-355, -110))
        for _ in range(70)
    )
    moon = circle(470, radial("#ffe08a", (0.6, "#ffbe58"), "#ff9a48")).glowing("#ff9c58", 34)
    return rect(W, H, fill=dusk) + stack(*stars) + stack(glow(1100, 900, "#ff9a58", 0.55), moon).at(0, -92)


def _firework(size, color):
    streak = path(f"M0 0V{-size * 0.2}", stroke=color, width=1.8, opacity=0.8) + circle(4.5, CREAM).at(0, -size * 0.22)
    inner = ring_of(streak.scaled(0.7), 12, size * 0.08).rotated(15)
    return stack(glow(size * 1.3, color=color, opacity=0.35), ring_of(streak, 20, size * 0.26), inner)


def _hills(peaks, top, foot):
    """Steep, round hills that fade into mist. A peak is its x, width and height."""
    outline = "".join(
        f"M{x - w} {SHORE}C{x - w * 0.35} {SHORE - h * 0.3} {x - w * 0.45} {SHORE - h} {x} {SHORE - h}"
        f"S{x + w * 0.35} {SHORE - h * 0.3} {x + w} {SHORE}Z"
        for x, w, h in peaks
    )
    return path(outline, linear(top, foot))


def _roof(w, h):
    x = w / 2
    eave = f"M{-x} {-h * 0.3}Q{-x * 0.9} 0 {-x * 0.66} 0H{x * 0.66}Q{x * 0.9} 0 {x} {-h * 0.3}"
    shape = path(f"{eave}Q{x * 0.62} {-h * 0.25} {x * 0.48} {-h}H{-x * 0.48}Q{-x * 0.62} {-h * 0.25} {-x} {-h * 0.3}Z", TILES)
    ribs = "".join(f"M{x * step * 0.056} {-h}Q{x * step * 0.068} {-h * 0.4} {x * step * 0.092} {-h * 0.1}" for step in range(-8, 9))
    ridge = f"M{-x * 0.54} {-h * 1.16}L{-x * 0.48} {-h}H{x * 0.48}L{x * 0.54} {-h * 1.16}"
    return stack(shape, path(ribs, stroke="#6a4478", width=1.2), path(eave + ridge, stroke=GOLD.mid, width=2.2))


def _storey(w, h, bays):
    """A lit gallery under its roof, standing on the origin."""
    bay = w / bays
    pane = rect(bay - 9, h * 0.62, 2, linear("#fff3c0", "#ffab48"))
    pane += path(f"M0 {-h * 0.31}V{h * 0.31}M{5 - bay / 2} {-h * 0.14}H{bay / 2 - 5}", stroke="#8e2226", width=1.4)
    posts = "".join(f"M{x} {-h * 0.26}V0" for x in range(round(-w / 2) - 6, round(w / 2) + 8, 9))
    rail = path(f"{posts}M{-w / 2 - 8} {-h * 0.26}H{w / 2 + 8}M{-w / 2 - 8} 0H{w / 2 + 8}", stroke="#4a1020", width=2.4)
    return stack(
        glow(w * 1.9, h * 2.6, LAMP, 0.4).at(0, -h / 2),
        rect(w, h, fill="#a02830").at(0, -h / 2),
        row(*[pane] * bays, gap=9).at(0, -h * 0.5),
        rail,
        lantern(h * 0.3, h * 0.3).at(w * 0.62, -h * 0.66).mirrored(),
        _roof(w * 1.5, h * 0.62).at(0, -h),
    )


def _house(w, h, storeys):
    floors = (_storey(w * 0.8**n, h, max(2, round(w * 0.8**n / h * 1.7))).at(0, -n * h * 1.5) for n in range(storeys))
    return stack(*reversed(list(floors)))


def _bridge():
    arches = "".join(f"H{x + r}A{r} {r} 0 0 0 {x - r} 0" for x, r in ((130, 24), (68, 30), (0, 34), (-68, 30), (-130, 24)))
    deck = "M-300 -4Q0 -92 300 -4"
    lamps = (circle(5, CREAM).glowing(LAMP, 3).at(x, -62 + 44 * (x / 300) ** 2) for x in range(-270, 271, 45))
    return stack(path(f"{deck}V0{arches}H-300Z", "#54224c"), path(deck, stroke="#7c3454", width=3).at(0, -9), *lamps)


def _shore():
    return stack(
        _hills(((-560, 190, 330), (-340, 170, 230), (-110, 280, 110), (150, 280, 120), (370, 160, 250), (590, 200, 350)), "#7a3478", "#f4785a"),
        _hills(((-640, 170, 230), (-420, 170, 160), (-260, 130, 80), (290, 140, 100), (480, 170, 190)), "#4c2260", "#b0405c"),
        stack(
            _bridge(),
            _house(86, 30, 1).at(-300, -6),
            _house(104, 36, 2).at(-385, -6),
            _house(176, 62, 3).at(-545, -8),
            _house(96, 32, 1).at(310, -6),
            _house(112, 42, 5).at(560, -8),
            _house(124, 42, 2).at(425, -6),
            rect(400, 10, 3, TILES).at(450, -3).mirrored(),
        ).at(0, SHORE),
    )


def _floating_lamp(size):
    petals = stack(*(ellipse(size * 0.34, size * 0.7, PINK, PINK.dark, 0.8).at(0, -size * 0.3).rotated(a) for a in (-72, 72, -38, 38, 0)))
    return stack(glow(size * 3.4, size * 1.8, LAMP, 0.6), glow(size, size * 1.4, CREAM, 0.9).at(0, -size * 0.6), petals)


def _river(shore):
    depth = H / 2 - SHORE
    water = rect(W, depth, fill=linear("#e8705a", (0.3, "#7a2c62"), "#22123e")).at(0, SHORE + depth / 2)
    reflection = shore.at(0, -SHORE).scaled(1, -0.62).at(0, SHORE).blurred(3).faded(0.42)
    chance = random.Random(3)
    ripples = (
        pill(chance.uniform(24, 110), 2.4, LAMP, opacity=chance.uniform(0.12, 0.5)).at(chance.gauss(0, 300), SHORE + depth * chance.random() ** 1.7)
        for _ in range(130)
    )
    places = ((44, -540, 296), (28, -430, 226), (34, -340, 334), (46, 520, 312), (30, 420, 240), (24, 590, 214))
    return stack(water, reflection, *ripples, *(_floating_lamp(size).at(x, y) for size, x, y in places))


def _garland():
    """A string of lanterns across a top corner."""
    cord = path("M660 -268Q440 -262 250 -366", stroke=GOLD.dark, width=2)
    places = ((66, 585, -269), (54, 480, -282), (44, 390, -305), (34, 318, -333))
    return stack(cord, *(lantern(size, size * 0.25).at(x, y + size * 0.72) for size, x, y in places))


def river_town():
    shore = _shore()
    fireworks = stack(_firework(130, GOLD.light).at(-372, -160), _firework(80, PINK.light).at(-290, -244), _firework(116, JADE.light).at(392, -150))
    clouds = stack(cloud(190, "#ffd9a0", "#e89058").at(250, -10), cloud(150, "#ffd9a0", "#e89058").flipped().at(-262, -50)).faded(0.55)
    return (_sky() + fireworks + clouds + shore + _river(shore) + _garland().mirrored()).cropped()
