"""What the table's backgrounds are made of: sky, land, water, buildings, plants and travellers.

Whatever stands on the ground has its foot at the origin. The same seed always gives the same drawing.
"""

import random

from kit import *

LEFT, RIGHT, TOP, BOTTOM = -660, 660, -520, 380
SLATE = "#2c3340"
LAMPLIGHT = "#ffd27a"


def polygon(points, fill, **paint):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **paint)


def scatter(seed, count, area, draw):
    """`draw(dice)` that many times, anywhere in the area (left, top, right, bottom); the lower ones in front."""
    dice = random.Random(seed)
    places = sorted((dice.uniform(area[1], area[3]), dice.uniform(area[0], area[2])) for _ in range(count))
    return stack(*(draw(dice).at(x, y) for y, x in places))


# Sky and weather


def ground(y, *colors, depth=220):
    """Everything below a height, in colours that run down over `depth`."""
    return rect(RIGHT - LEFT, BOTTOM - y, fill=linear(*colors, span=(-(BOTTOM - y) / 2, depth - (BOTTOM - y) / 2))).at(
        0, (y + BOTTOM) / 2
    )


def sky(*colors):
    return polygon(((LEFT, TOP), (RIGHT, TOP), (RIGHT, BOTTOM), (LEFT, BOTTOM)), linear(*colors, span=(-400, -170)))


def orb(size, color, halo):
    """The sun or the moon."""
    return glow(size * 4.5, color=halo, opacity=0.75) + circle(size, color)


def moon(size):
    seas = ((0.26, -0.16, -0.12), (0.16, 0.2, 0.04), (0.12, -0.04, 0.24))
    marks = (circle(size * d, "#d9cfa6", opacity=0.45).at(size * x, size * y) for d, x, y in seas)
    return orb(size, "#fff6d6", "#cfe0ff") + stack(*marks)


def stars(seed, count=110):
    return scatter(seed, count, (LEFT, TOP, RIGHT, -220), lambda d: circle(d.uniform(1.4, 3.6), opacity=d.random()))


def flakes(seed, count, color, size=6):
    """Snow, petals or leaves in the air."""

    def flake(dice):
        long = size * dice.uniform(0.5, 1.3)
        return ellipse(long, long * 0.7, color, opacity=dice.uniform(0.5, 0.95)).rotated(dice.uniform(0, 180))

    return scatter(seed, count, (LEFT, TOP, RIGHT, 0), flake)


def streaks(color, *places):
    """Thin clouds; a place is (x, y, width)."""
    shapes = (
        stack(pill(w, 13, color), pill(w * 0.55, 12, color).at(w * 0.12, -10), pill(w * 0.6, 9, color).at(-w * 0.3, 9))
        .faded(0.7)
        .at(x, y)
        for x, y, w in places
    )
    return stack(*shapes)


def mist(y, color, height=110, opacity=0.7):
    return rect(RIGHT - LEFT, height, fill=linear(color + "00", color, color + "00"), opacity=opacity).at(0, y)


def billows(seed, y, light, shade):
    """The top of a bank of clouds."""
    dice = random.Random(seed)
    puffs = (ellipse(dice.uniform(90, 170), dice.uniform(44, 76)).at(x, dice.uniform(-8, 10)) for x in range(LEFT, RIGHT, 62))
    bank = stack(*puffs, rect(RIGHT - LEFT, 500).at(0, 250))
    return ground(y - 50, light, shade, depth=120).clipped(bank.at(0, y))


def firework(size, color):
    def burst(count, reach, length):
        spark = pill(2.6, size * length, linear(color, color + "00")) + circle(4, CREAM).at(0, -size * length / 2)
        return ring_of(spark, count, size * reach)

    return stack(glow(size * 1.5, color=color, opacity=0.4), burst(22, 0.38, 0.24), burst(14, 0.2, 0.16).rotated(9))


# Land and water


def skyline(seed, y, height, length=420):
    """Gives the height of a chain of hills at any x."""
    dice = random.Random(seed)
    waves = [(length / 2.1**octave, 0.42**octave, dice.uniform(0, math.tau)) for octave in range(3)]
    return lambda x: y - height * sum(share * math.sin(math.tau * x / span + phase) for span, share, phase in waves)


def land(line, top, foot, depth=150):
    points = [(x, line(x)) for x in range(LEFT, RIGHT + 1, 6)]
    summit = min(y for _, y in points)
    return polygon([*points, (RIGHT, BOTTOM), (LEFT, BOTTOM)], linear(top, foot, span=(summit, summit + depth)))


def hills(seed, y, height, top, foot, length=420):
    return land(skyline(seed, y, height, length), top, foot, 2 * height + 70)


def crag(w, h, top, foot):
    """A limestone peak, lit from the left."""
    outline = f"M{-w / 2} 0C{-w * 0.3} {-h * 0.3} {-w * 0.3} {-h} {-w * 0.03} {-h}"
    shoulder = f"C{w * 0.14} {-h} {w * 0.15} {-h * 0.74} {w * 0.23} {-h * 0.68}S{w * 0.36} {-h * 0.2} {w / 2} 0"
    fold = f"M{-w * 0.03} {-h}{shoulder}H{w * 0.04}Q{w * 0.14} {-h * 0.4} {w * 0.03} {-h * 0.62}T{-w * 0.03} {-h}"
    return path(outline + shoulder, linear(top, foot)) + path(fold, linear("#00102030", "#00102000"))


def crags(top, foot, y, *places):
    """A place is (x, width, height)."""
    return stack(*(crag(w, h, top, foot).at(x, y) for x, w, h in places))


def water(y, far, near, glint=WHITE):
    ripples = scatter(y, 70, (LEFT, y + 6, RIGHT, 30), lambda d: pill(d.uniform(20, 80), 2, glint, opacity=0.25))
    return ground(y, far, near) + ripples


def shimmer(color, w=90):
    """The path that a light throws on water."""
    return stack(*(pill(w * (0.6 + 0.4 * math.sin(i * 2.4)), 3, color, opacity=0.8 - i * 0.05).at(7 * math.cos(i * 1.7), 6 + i * 8) for i in range(13)))


# Buildings


def roof(w, h, color, trim=None):
    """With upturned eaves."""
    x = w / 2
    eaves = f"M{-x} {-h * 0.35}Q{-x * 0.88} 0 {-x * 0.66} 0H{x * 0.66}Q{x * 0.88} 0 {x} {-h * 0.35}"
    shape = path(f"{eaves}Q{x * 0.68} {-h * 0.25} {x * 0.52} {-h}H{-x * 0.52}Q{-x * 0.68} {-h * 0.25} {-x} {-h * 0.35}", color)
    count = int(w / 22)
    ribs = "".join(f"M{x * 0.5 * i / count} {-h}L{x * 0.74 * i / count} -1" for i in range(-count, count + 1))
    ridge = f"M{-x * 0.58} {-h - 4}Q{-x * 0.54} {-h} {-x * 0.44} {-h}H{x * 0.44}Q{x * 0.54} {-h} {x * 0.58} {-h - 4}"
    return shape + path(ribs, stroke="#00000030", width=1.2) + path(ridge + eaves, stroke=trim or color, width=2.5)


def storey(w, h, wall_color, window_color, roof_color, trim=None):
    bays = max(1, int(w / 26))
    windows = (rect(w / bays * 0.56, h * 0.58, 1.5, window_color).at(w * ((i + 0.5) / bays - 0.5), -h * 0.44) for i in range(bays))
    eaves_shadow = rect(w, h * 0.16, fill="#00000040").at(0, -h * 0.92)
    top = roof(w * 1.3 + 22, 10 + w * 0.085, roof_color, trim).at(0, -h)
    return stack(rect(w, h, fill=wall_color).at(0, -h / 2), *windows, eaves_shadow, top)


def tower(w, floors, wall_color, window_color, roof_color, trim=None, h=22, taper=0.87):
    """A hall of one or two floors, or a pagoda of more."""
    parts, y = [], 0
    for floor in range(floors):
        width = w * taper**floor
        parts.append(storey(width, h, wall_color, window_color, roof_color, trim).at(0, y))
        y -= h + 9 + width * 0.085
    if floors > 2:
        parts.append(path("M0 0V-24M-5-7H5M-3-13H3", stroke=trim or roof_color, width=3).at(0, y))
    return stack(*parts)


def house(w, h, wall_color, window_color, tiles=SLATE):
    """Whitewashed, with a stepped gable."""
    steps = ((1, h), (0.66, h + 18), (0.32, h + 36))
    walls = (rect(w * share, top, fill=linear(wall_color, mix(wall_color, SLATE, 0.3))).at(0, -top / 2) for share, top in steps[::-1])
    gable = stack(*(wall + roof(wall.w + 20, 8, tiles).at(0, -wall.h) for wall in walls))
    window = rect(15, 19, 2, window_color, tiles, 2) + path("M0-8V8M-6 0H6", stroke=tiles, width=1.2)
    return stack(gable, window.at(w * 0.24, -h * 0.68).mirrored(), rect(22, h * 0.42, 3, tiles).at(0, -h * 0.21))


def bridge(w, h, stone):
    x = w / 2
    deck = f"M{-x} 0Q{-x * 0.5} {-h * 0.3} {-x * 0.32} {-h * 0.8}Q0 {-h * 1.3} {x * 0.32} {-h * 0.8}Q{x * 0.5} {-h * 0.3} {x} 0"
    body = path(f"{deck}H{x * 0.3}A{x * 0.3} {h * 0.78} 0 0 0 {-x * 0.3} 0Z", stone)
    posts = path(deck, stroke=stone, width=12).dashed(2.5, 13).at(0, -5)
    rail = path(deck, stroke=stone, width=2.5).at(0, -11)
    return stack(body.scaled(1, -0.7).faded(0.25), body, rail, Art(0, 0, f'<g style="stroke-linecap:butt">{posts.body}</g>'))


def lantern_string(x1, y1, x2, y2, count, size=26):
    sag = abs(x2 - x1) * 0.14

    def point(share):
        return x1 + (x2 - x1) * share, y1 + (y2 - y1) * share + sag * 4 * share * (1 - share)

    cord = path(f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}", stroke="#5a3420", width=1.5)
    return stack(cord, *(lantern(size, 6).at(*point((i + 0.5) / count)).at(0, size * 0.68) for i in range(count)))


def sky_lantern(size):
    paper = path("M-9 16L-15-8Q-16-20 0-20Q16-20 15-8L9 16Z", linear("#f0702c", "#ffb648", "#fff1b8"))
    return stack(glow(100, opacity=0.6), paper, ellipse(18, 5, CREAM).at(0, 16)).scaled(size / 36)


# Plants


def tree(seed, length, bark, foliage, lean=0, forks=4):
    """`foliage(dice)` is drawn along the twigs. `lean` is in degrees from upright."""
    dice, wood, leaves = random.Random(seed), [], []

    def grow(x, y, angle, length, left):
        to_x, to_y = x + length * math.sin(angle), y - length * math.cos(angle)
        bend = length * dice.uniform(-0.16, 0.16)
        limb = f"M{x:.0f} {y:.0f}Q{(x + to_x) / 2 + bend:.0f} {(y + to_y) / 2 + bend:.0f} {to_x:.0f} {to_y:.0f}"
        wood.append(path(limb, stroke=bark, width=1.6 * 1.6**left))
        for share in (0.4, 0.7, 1) if left < 3 else ():
            place = x + (to_x - x) * share + dice.uniform(-9, 9), y + (to_y - y) * share + dice.uniform(-9, 9)
            leaves.append(foliage(dice).at(*place))
        for side in (-1, 1) if left else ():
            grow(to_x, to_y, angle + side * dice.uniform(0.2, 0.6), length * dice.uniform(0.6, 0.82), left - 1)

    grow(0, 0, math.radians(lean), length, forks)
    return stack(*wood, *leaves)


def flowers(tone):
    flower = blossom(20, tone).shared()
    return lambda dice: flower.rotated(dice.uniform(0, 72)).scaled(dice.uniform(0.55, 1.2))


def grove(seed, count, area, *colors):
    """Far trees, as dabs of colour."""

    def crown(dice):
        size, color = dice.uniform(18, 34), dice.choice(colors)
        return stack(circle(size, color), circle(size * 0.7, color).at(size * 0.45, size * 0.2).mirrored())

    return scatter(seed, count, area, crown)


def pine(needles, bark="#3a2a24"):
    """A mountain pine that reaches to the right."""
    limbs = path("M0 0Q-14-50 14-84T24-150M6-72Q60-66 120-84M22-112Q60-116 84-128M4-60Q-20-84-52-92", stroke=bark, width=6)
    trunk = path("M0 0Q-14-50 14-84", stroke=bark, width=13)
    tuft = path("M-44 4Q-40-10-24-9Q-14-24 2-17Q20-23 27-9Q42-9 46 4Q0 12-44 4Z", linear(mix(needles, "#c8e8a0", 0.3), needles))
    places = ((120, -88, 1), (66, -76, 0.7), (84, -132, 0.9), (24, -154, 1.1), (-52, -96, 0.9), (4, -122, 0.7))
    return stack(limbs, trunk, *(tuft.scaled(size).at(x, y) for x, y, size in places))


def bamboo(dice, w, color):
    """A cane that crosses the whole picture, with sprays of leaves."""
    dark, light = mix(color, "#06281c", 0.35), mix(color, "#f4ffd0", 0.3)
    leaf = path("M0 0Q22-9 58 0Q22 7 0 0Z", dark)
    parts = [rect(w, 1100, fill=linear(light, color, dark, to=(1, 0)))]
    for y in range(-540 + dice.randrange(60), 100, 78):
        parts.append(pill(w + 4, 4, dark).at(0, y))
        if dice.random() < 0.5:
            spray = stack(*(leaf.rotated(angle + dice.uniform(-10, 10)) for angle in (-12, 22, 56))).at(20, -10)
            twig = stack(path("M0 0L20-10", stroke=dark, width=1.5), spray).scaled(dice.choice((-1, 1)) * (0.5 + w / 44), 0.5 + w / 44)
            parts.append(twig.at(0, y))
    return stack(*parts).rotated(dice.uniform(-4, 4))


def willow(seed, color):
    """Twigs that hang into the picture from the origin."""
    dice = random.Random(seed)
    twigs = []
    for x in range(-150, 151, 19):
        length, sway = dice.uniform(190, 300) - abs(x) * 0.3, dice.uniform(6, 20)
        twigs.append(path(f"M{x} 0Q{x} {length * 0.6} {x + sway} {length}", stroke=color, width=1.2))
        for step in range(6, 20):
            share = step / 19
            leaf = path("M0 0Q5 9 0 20Q-4 9 0 0Z", color).rotated(26 if step % 2 else -26)
            twigs.append(leaf.at(x + sway * share**2, length * share * (1.2 - 0.2 * share)))
    return stack(*twigs)


def lily_pad(w, color):
    veins = ring_of(path(f"M0 0V{-w * 0.44}", stroke=mix(color, CREAM, 0.4), width=1.6), 11)
    return (circle(w, radial(mix(color, "#d8f0a0", 0.4), color), mix(color, NIGHT, 0.3), 2) + veins).scaled(1, 0.36)


def lotus(size, stem):
    petal = path("M0 0Q-22-26 0-56Q22-26 0 0Z", linear(PINK.mid, "#ffe6ec", WHITE), PINK.dark, 0.8)
    petals = stack(*(petal.rotated(angle).mirrored() for angle in (76, 50, 24)), petal)
    return stack(path(f"M0 0Q8 {-stem / 2} 0 {-stem}", stroke="#2f7a4c", width=4), petals.scaled(size / 110).at(0, -stem))


# Travellers


def birds(color, *places):
    wings = path("M-11-3Q-5-7 0 1Q5-7 11-4", stroke=color, width=2)
    return stack(*(wings.rotated(7 * (index % 3 - 1)).at(x, y) for index, (x, y) in enumerate(places)))


def crane():
    wing = path("M8 0Q10-26-22-42Q-16-30-24-28Q-14-20-20-16Q-10-10-14 0Z", WHITE, "#b8b0b0", 0.8)
    return stack(
        path("M-18 3L-52 8M-18 4L-50 12", stroke=INK, width=1.3),
        wing.scaled(0.9, -0.6),
        path("M-26 3Q-6-10 14-2Q4 10-26 3Z", WHITE),
        path("M-30 4L-16-3L-14 6Z", INK),
        path("M13-2Q26-2 38-8L50-7", stroke=INK, width=2.4),
        circle(5, RED.mid).at(38, -10),
        wing,
    )


def camel(color):
    body = "M-26-30Q-28-42-19-46Q-13-60-6-46Q2-60 9-44Q18-36 23-44Q24-60 32-60L42-55Q42-51 32-51Q32-28 14-27Q-6-22-26-30Z"
    legs = "M-22-30L-27-15L-26 0M-17-29L-15-14L-18 0M8-28L6-14L3 0M12-28L17-15L16 0"
    return path(body, color) + path(legs, stroke=color, width=3.4)


def raft(color):
    """A fisherman with his pole."""
    return stack(
        path("M-52-4Q-44 3 0 3T56-6", stroke=color, width=5),
        path("M8 0L10-28H19L22 0ZM0-30L14-41L29-30Z", color),
        path("M44-52L-4 10", stroke=color, width=1.6),
        ellipse(18, 13, color).at(-26, -6),
    )


def junk(sail_color, hull="#3a1e18"):
    cloth = path("M-22-4L-26-62L14-92Q44-56 36-4Z", linear(mix(sail_color, CREAM, 0.25), sail_color))
    battens = path("M-23-18L38-22M-24-33L36-44M-25-48L28-68M-6 4V-98", stroke=hull, width=1.8)
    sail = cloth + battens
    return stack(
        sail.scaled(0.62).at(-52, -18),
        sail.at(0, -16),
        sail.scaled(0.5).at(56, -24),
        path("M-82-26Q-40-10 30-14L40-26H78L62 0H-56Z", hull),
        path("M-66-14Q-10-4 68-12", stroke=GOLD.dark, width=1.5),
    )
