"""Things of the tea-house: money, prizes and ornaments. Each fills a box of the size asked for."""

from .art import canvas, linear, radial, ring_of, stack
from .palette import BLUE, BRONZE, GOLD, JADE, PINK, RED, SILVER, WHITE
from .shapes import circle, ellipse, glow, path, rect, sparkle, star
from .writing import text


def coin(size=48, tone=GOLD):
    """A cash coin with a square hole."""
    face = stack(
        circle(100, tone, tone.edge, 4),
        circle(78, linear(tone.dark, tone.mid, tone.light), tone.dark, 2.5),
        ring_of(rect(13, 7, 3.5, tone.dark, opacity=0.75), 4, 28),
        rect(36, 36, 4, tone.light, tone.dark, 2),
        rect(24, 24, 2, tone.edge),
        path("M-38-19A42 42 0 0 1-10-41", stroke=WHITE, width=4, opacity=0.8),
    )
    return face.fit(size)


def _coin_stack(height):
    lying = stack(
        path(
            "M-30 0V9A30 12 0 0 0 30 9V0Z", linear(GOLD.dark, GOLD.light, GOLD.mid, GOLD.dark, to=(1, 0)), GOLD.edge, 2
        ),
        ellipse(62, 26, linear("#fff6cf", GOLD.mid), GOLD.edge, 2),
        ellipse(44, 16, "none", GOLD.dark, 1.5),
        path("M-9 0L0-4 9 0 0 4Z", GOLD.edge),
    )
    return stack(*(lying.at((1.5, -1, 0)[i % 3], -10 * i) for i in range(height)))


def coin_pile(level=3, size=160):
    """Riches that grow from level 1, a few coins, to level 6."""
    piles = {
        1: (130, [_coin_stack(3).at(-20, 20), coin(62).at(24, 12)]),
        2: (160, [_coin_stack(6).at(-4, 18), _coin_stack(3).at(-42, 36), coin(62).at(38, 24)]),
        3: (
            190,
            [_coin_stack(8).at(-14, 22), _coin_stack(5).at(42, 30), _coin_stack(4).at(-56, 44), coin(62).at(10, 40)],
        ),
        4: (
            210,
            [
                _coin_stack(8).at(-36, 18),
                _coin_stack(6).at(34, 16),
                _coin_stack(3).at(-68, 50),
                _coin_stack(3).at(68, 48),
                ingot(116).at(0, 38),
            ],
        ),
        5: (
            220,
            [
                money_bag(160).at(0, -14),
                _coin_stack(5).at(-70, 54),
                _coin_stack(3).at(72, 56),
                coin(56).at(-36, 60),
                ingot(84).at(32, 62),
            ],
        ),
        6: (
            240,
            [
                _coin_stack(10).at(-74, 40),
                _coin_stack(8).at(76, 40),
                money_bag(176).at(0, -22),
                ingot(100).at(-62, 62),
                ingot(100).at(62, 62),
                ingot(116).at(0, 72),
            ],
        ),
    }
    box, things = piles[level]
    spots = ((0.3, -0.26, 0.17), (-0.33, -0.12, 0.12), (0.1, -0.4, 0.1))[: (level + 1) // 2]
    glints = (sparkle(box * s).at(box * x, box * y) for x, y, s in spots)
    return (glow(box, opacity=0.45) + stack(*things).shadow() + stack(*glints)).fit(size)


def ingot(w=96):
    """A gold sycee."""
    shape = stack(
        ellipse(104, 32, GOLD.dark, GOLD.edge, 3).at(0, -10),
        ellipse(56, 54, radial("#fffbe6", GOLD.light, GOLD.mid, centre=(0.38, 0.25), radius=0.7), GOLD.edge, 3).at(
            0, -10
        ),
        path("M-57-20Q-34 6 0 6T57-20Q54 14 32 31Q0 40-32 31Q-54 14-57-20Z", GOLD, GOLD.edge, 3),
        path("M-45-2Q-28 13-6 13", stroke=WHITE, width=3.5, opacity=0.75),
    )
    return shape.sized(120, 80).scaled(w / 120)


def money_bag(size=120, tone=RED):
    shape = stack(
        path("M-17-30L-31-52Q-18-58-10-50Q0-61 10-50Q18-58 31-52L17-30Z", tone, tone.edge, 3),
        path("M-17-30Q-56 0-51 30Q-47 55 0 55T51 30Q56 0 17-30Z", tone, tone.edge, 3),
        path("M-27-9Q-42 8-41 26", stroke=WHITE, width=4, opacity=0.35),
        rect(46, 12, 6, GOLD, GOLD.edge, 2.5).at(0, -30),
        rect(42, 42, 4, GOLD, GOLD.edge, 2.5).rotated(45).at(0, 16),
        text("福", 27, tone.dark, serif=True).at(0, 16),
    )
    return shape.sized(120).fit(size)


def red_envelope(h=120):
    shape = stack(
        rect(88, 120, 10, RED, RED.edge, 3),
        path("M-42-30Q0 4 42-30V-50Q42-58 34-58H-34Q-42-58-42-50Z", linear("#ff8a70", RED.mid), RED.edge, 2),
        coin(32).at(0, -14),
        text("福", 36, GOLD, serif=True).at(0, 28),
    )
    return shape.scaled(h / 120)


def gem(size=48, tone=BLUE):
    shape = stack(
        path("M-26-34H26L47-10 0 42-47-10Z", tone, tone.edge, 4),
        path("M-26-34L-17-10H-47ZM26-34L17-10 0-34ZM-17-10H17L0 42Z", WHITE, opacity=0.3),
        path("M0-34L17-10H-17Z", WHITE, opacity=0.6),
        path("M17-10H47L0 42Z", tone.edge, opacity=0.25),
        sparkle(34, WHITE).at(-25, -26),
    )
    return shape.sized(100).fit(size)


def crown(w=96, tone=GOLD):
    tips = (circle(13, tone, tone.edge, 2.5).at(x, y) for x, y in ((-43, -18), (0, -32), (43, -18)))
    shape = stack(
        path("M-34 26L-43-16-19 2 0-30 19 2 43-16 34 26Z", tone, tone.edge, 3),
        *tips,
        rect(76, 14, 5, tone, tone.edge, 3).at(0, 30),
        ellipse(15, 19, RED, RED.edge, 2).at(0, 8),
        circle(9, JADE, JADE.edge, 1.5).at(23, 14).mirrored(),
    )
    return shape.sized(100, 80).scaled(w / 100)


def trophy(size=120, tone=GOLD):
    metal = linear(tone.mid, (0.3, tone.light), (0.65, tone.mid), tone.dark, to=(1, 0))
    handle = "M30-38H50Q52-6 22-2"
    shape = stack(
        stack(path(handle, stroke=tone.edge, width=11), path(handle, stroke=tone.mid, width=5.5)).mirrored(),
        path("M-6 10H6Q6 30 20 38H-20Q-6 30-6 10Z", metal, tone.edge, 3),
        path("M-34-48H34Q36 14 0 16Q-36 14-34-48Z", metal, tone.edge, 3),
        rect(78, 11, 5, tone, tone.edge, 3).at(0, -50),
        rect(64, 20, 5, RED, RED.edge, 3).at(0, 47),
        rect(30, 7, 2, tone).at(0, 47),
        star(34, RED, tone.edge, 1.5).at(0, -18),
    )
    return shape.sized(120).fit(size)


def medal(rank, size=64):
    """Gold, silver or bronze, for the ranks 1 to 3."""
    tone = (GOLD, SILVER, BRONZE)[rank - 1]
    shape = stack(
        path("M4 14L22 49 28 37 41 38 24 4Z", RED, RED.edge, 2.5).mirrored(),
        star(84, tone, tone.edge, 2.5, points=14, inner=0.88).at(0, -8),
        circle(60, linear(tone.mid, tone.light), tone.dark, 2.5).at(0, -8),
        text(rank, 46, tone.edge, serif=True).at(0, -8),
    )
    return shape.sized(102).fit(size)


def seal(words, size=64, tone=RED):
    """A square stamp of one, two or four characters."""
    lines = words if len(words) < 4 else f"{words[:2]}\n{words[2:]}"
    writing = text(lines, 40, tone.ink, serif=True).fit(76, 92 if len(words) < 4 else 84)
    return (rect(100, 100, 16, tone, tone.edge, 2) + rect(86, 86, 10, "none", tone.ink, 2.5, 0.85) + writing).fit(size)


def lantern(size=88, cord=60, lit=True, tone=RED):
    """A lantern whose globe, `size` wide, is at the origin. It hangs by a cord of that length."""
    cap = rect(36, 10, 3, GOLD, GOLD.edge, 1)
    fringe = "".join(f"M{x} 66L{x * 1.5} 90" for x in (-4, -2, 0, 2, 4))
    shape = stack(
        glow(250, opacity=0.55) if lit else canvas(0),
        path(f"M0 {-40 - cord * 88 / size:g}V-36M0 36V60", stroke=GOLD.mid, width=2.5),
        ellipse(
            88, 72, radial("#ffb066" if lit else tone.light, (0.45, tone.light), tone.dark, radius=0.56), tone.edge, 1
        ),
        *(ellipse(w, 71, "none", GOLD.light, 1.3, 0.6) for w in (68, 42, 14)),
        cap.at(0, -37),
        cap.at(0, 37),
        circle(9, JADE).at(0, 52),
        path(fringe, stroke=GOLD.mid, width=2.2),
        rect(11, 8, 3, GOLD).at(0, 63),
    )
    return shape.sized(250 if lit else 92, max(250 if lit else 186, 80 + 2 * cord * 88 / size)).scaled(size / 88)


def cloud(w=120, fill=GOLD, stroke=GOLD.edge):
    """An auspicious cloud, trailing to the right."""
    outline = "M-42 22A16 16 0 0 1-44-9A19 19 0 0 1-9-17A16 16 0 0 1 19-4Q30 10 58 2Q46 22 16 20A17 15 0 0 1-10 21A22 12 0 0 1-42 22Z"
    curls = "M-44-9Q-30-11-27 1Q-26 11-35 11Q-41 10-39 4M-9-17Q-15-8-10 0Q-4 7 3 2Q6-3 1-5M-10 21Q-2 12 16 13"
    return (
        stack(path(outline, fill, stroke, 2.2), path(curls, stroke=stroke, width=2, opacity=0.7))
        .sized(120, 62)
        .scaled(w / 120)
    )


def blossom(size=40, tone=PINK):
    """A plum flower."""
    petal = ellipse(44, 46, linear(tone.light, tone.mid), tone.dark, 2)
    heart = ring_of(circle(6, GOLD.light), 5, 15).rotated(36) + circle(15, GOLD)
    return (ring_of(petal, 5, 26) + heart).fit(size)
