"""The night street of the story board, and the horse and cart that wait in it. Y points down; things stand on 0."""

import random

from kit import *

LAMP = "#ffd27a"
TILES = "#2a1634"


def horse(w=200, tone="#6a3a26"):
    """A pony in harness, seen from the side, facing left."""
    body = path(
        "M-58 -78C-70 -98 -84 -112 -96 -118L-104 -112C-108 -102 -110 -92 -106 -86L-96 -84C-90 -80 -82 -74 -78 -66"
        "C-76 -56 -74 -48 -66 -44C-40 -40 0 -40 34 -44C50 -46 58 -56 60 -70C62 -86 48 -92 28 -92"
        "C0 -92 -30 -90 -44 -96C-50 -100 -54 -92 -58 -78Z",
        tone,
        OUTLINE,
        3,
    )
    legs = path(
        "M-62 -46L-66 -6H-56L-50 -44M-40 -44L-40 -4H-30L-28 -44M22 -46L18 -4H28L34 -46M40 -50L48 -6H58L52 -54",
        mix(tone, "#000000", 0.2),
        OUTLINE,
        3,
    )
    mane = path("M-96 -118C-84 -122 -70 -110 -58 -98C-54 -92 -48 -92 -46 -96C-60 -104 -70 -116 -84 -124Z", "#2a1a1a")
    tail = path("M58 -74C76 -74 84 -56 80 -30C74 -44 70 -56 58 -62Z", "#2a1a1a", OUTLINE, 2)
    eye = circle(5, OUTLINE).at(-92, -108)
    harness = path("M-78 -66C-60 -58 -56 -80 -52 -92M-82 -90H-104", stroke=RED.mid, width=4)
    return stack(ellipse(170, 16, "#000000", opacity=0.25), legs, tail, body, mane, eye, harness).fit(w)


def cart(w=170):
    """A two-wheeled cart with a red hood."""
    wheel = stack(circle(70, "none", WOOD.edge, 6), circle(10, WOOD.edge), path("M-33 0H33M0 -33V33M-24 -24L24 24M24 -24L-24 24", stroke=WOOD.edge, width=3))
    hood = path("M-70 -70Q0 -130 70 -70V-40H-70Z", linear(RED.light, RED.dark), OUTLINE, 3)
    box = rect(150, 34, 4, WOOD, OUTLINE, 3).at(0, -28)
    shafts = path("M-70 -30L-130 -36", stroke=WOOD.edge, width=5)
    return stack(shafts, hood, box, wheel.at(10, -30), lantern(24, 14).at(60, -64)).fit(w)


def house(w, h, seed):
    """A shop front with a lit window, a sign and a curled roof."""
    dice = random.Random(seed)
    wall = rect(w, h, fill=linear("#5a1c28", "#34101a")).at(0, -h / 2)
    window = rect(w * 0.5, h * 0.36, 3, linear("#fff1b8", "#ffa848"), "#3a0d12", 3).at(0, -h * 0.58)
    bars = path(f"M0 {-h * 0.76}V{-h * 0.4}M{-w * 0.25} {-h * 0.58}H{w * 0.25}", stroke="#3a0d12", width=2.5)
    door = rect(w * 0.22, h * 0.3, 2, "#2a0a10").at(dice.choice((-1, 1)) * w * 0.3, -h * 0.15)
    roof = path(
        f"M{-w * 0.66} {-h + 4}Q{-w * 0.55} {-h - 6} {-w * 0.44} {-h - 14}L{-w * 0.32} {-h - h * 0.3}"
        f"H{w * 0.32}L{w * 0.44} {-h - 14}Q{w * 0.55} {-h - 6} {w * 0.66} {-h + 4}Z",
        TILES,
        GOLD.dark,
        2,
    )
    return stack(glow(w * 1.6, h * 1.2, LAMP, 0.22).at(0, -h * 0.6), wall, window, bars, door, roof)


def street(w=520, h=420):
    """Rooftops under the moon, lanterns across the street, cobbles in front."""
    chance = random.Random(11)
    sky = rect(w, h, 18, linear("#181238", (0.55, "#3c1e58"), "#7a2c4c"))
    stars = stack(*(sparkle(chance.uniform(5, 11)).faded(chance.uniform(0.3, 0.9)).at(chance.uniform(-w / 2 + 20, w / 2 - 20), chance.uniform(-h / 2 + 20, -40)) for _ in range(26)))
    moon = stack(glow(220, color="#ffe7a8", opacity=0.5), circle(74, radial("#fff6d6", "#ffe29a"))).at(w * 0.29, -h * 0.36)
    ground = h / 2 - 70
    houses = stack(*(house(bw, bh, index).at(x, ground) for index, (x, bw, bh) in enumerate(((-190, 130, 130), (-50, 120, 160), (90, 140, 130), (220, 110, 160)))))
    cord = path(f"M{-w / 2} {-h * 0.14}Q0 {-h * 0.02} {w / 2} {-h * 0.14}", stroke="#2a0a10", width=2)
    lanterns = stack(*(lantern(26, 10).at(x, -h * 0.1 + (x / w) ** 2 * 40) for x in (-180, -90, 0, 90, 180)))
    cobbles = rect(w, 70, 0, linear("#4a2a30", "#2a141a")).at(0, ground + 35)
    stones = stack(*(ellipse(chance.uniform(22, 34), 9, "#5e3a40", opacity=0.7).at(chance.uniform(-w / 2 + 16, w / 2 - 16), chance.uniform(ground + 12, ground + 62)) for _ in range(40)))
    frame = rect(w, h, 18, "none", GOLD.mid, 4)
    return (sky + stars + moon + houses + cord + lanterns + cobbles + stones).clipped(rect(w, h, 18)) + frame
