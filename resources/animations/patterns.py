"""What the table shows for a notable play, and the flight that opens the game. The origin is the screen's centre."""

from kit import *

from ._machines import bomb, flame, plane, puff, rocket
from ._motion import burst

FOLDER = "fla_paixing15"
# Far enough to be off the widest screen.
OFFSTAGE = 1000


def title(skeleton, played, words, start, end, y=0, twin=False):
    """Words that slam down, and rise as they fade. A `twin` letters them in traditional characters and face."""
    skeleton.bone("halo", glow(420, 220, "#ffb040", 0.8), parent="title", additive=True)
    art = lettering(words, h=120)
    skeleton.bone("title", (art.traditional() if twin else art).shadow().padded(8), (0, y))
    played.key(
        "title",
        scale={start: 2.2, start + 0.16: (0.92, "in"), start + 0.3: 1},
        y={end - 0.25: 0, end: -24},
        alpha={start: 0, start + 0.1: 1, end - 0.25: 1, end: 0},
    )


def run_of_cards(name, words, ranks, step, lift):
    """Cards that spring up one after another along an arch, then ripple. `name_f` has the words in traditional
    characters."""
    for armature_name, writing in ((name, words), (name + "_f", traditional(words))):
        one_run_of_cards(armature_name, writing, ranks, step, lift)


def one_run_of_cards(name, words, ranks, step, lift):
    skeleton = armature(FOLDER, name)
    played = skeleton.animation(1.5)
    skeleton.bone("strip", banner(760, 110, RED.edge, 0.85), (0, 20))
    played.key("strip", sx={0: 0.1, 0.25: (1, "out")}, alpha={0: 0, 0.1: 1, 1.25: 1, 1.5: 0})
    for i, (rank, suit_name) in enumerate(ranks):
        place, start = step(i), 0.05 * i
        bone = skeleton.bone(f"card{i}", card(rank, suit_name, 74).shadow().padded(8), (place, -84 + place**2 / 1100))
        ripple = 0.6 + lift(i)
        played.key(
            bone,
            scale={start: 0, start + 0.25: (1, "back")},
            rotate=place / 10,
            alpha={1.2: 1, 1.45: 0},
            y={start: 70, start + 0.25: (0, "out"), ripple: 0, ripple + 0.13: -24, ripple + 0.28: 0},
        )
    title(skeleton, played, words, 0.15, 1.5, y=20)
    burst(skeleton, played, "spark", sparkle(48), 0.3, 0.8, 12, (380, 150), at=(0, 20))


run_of_cards(
    "fla_shunzi",
    "顺子",
    [(rank, "heart") for rank in ("8", "9", "10", "J", "Q", "K", "A")],
    step=lambda i: 60 * (i - 3),
    lift=lambda i: 0.05 * i,
)
run_of_cards(
    "fla_liandui",
    "连对",
    [(rank, name) for rank in "JQK" for name in ("spade", "diamond")],
    step=lambda i: 140 * (i // 2 - 1) + 32 * (i % 2 - 0.5),
    lift=lambda i: 0.13 * (i // 2),
)


def flight(name, seconds):
    """The plane crosses the screen, lingering in the middle, and leaves a trail of smoke."""
    skeleton = armature(FOLDER, name)
    played = skeleton.animation(seconds)

    def x(time):
        u = 2 * time / seconds - 1
        return OFFSTAGE * (0.35 * u + 0.65 * u**3)

    def y(time):
        return -60 - 0.1 * x(time) + 12 * math.sin(9 * time)

    for i in range(14):
        born = seconds * (0.1 + 0.05 * i)
        bone = skeleton.bone(f"smoke{i}", puff(84), (x(born) - 180, y(born) + 36))
        played.key(
            bone,
            scale={born: 0, born + 0.35: (0.7 + 0.2 * (i % 3), "out")},
            x={born: 0, born + 0.5: (-110, "out")},
            alpha={born + 0.1: 0.85, min(seconds, born + 0.5): 0},
        )
    skeleton.bone("plane", plane())
    skeleton.bone("propeller", ellipse(16, 136, PAPER.light + "c0", OUTLINE + "80"), (180, 22), "plane")
    played.key("plane", x=x, y=y, rotate=wave(3, 0.7, around=-6))
    played.key("propeller", sy=wave(0.4, 4 / 30, around=0.6))
    return skeleton, played


title(*flight("fla_feiji", 1.8), "飞机", 0.5, 1.6, y=110)
title(*flight("fla_feiji_f", 1.8), traditional("飞机"), 0.5, 1.6, y=110)
flight("fla_feiji_start", 1.5)


def lobbed_bomb(name, start_x, start_y, twin=False):
    """From a seat to the middle of the table, where it swells. The blast is an armature of its own. A `twin` letters
    the bomb in the traditional face."""
    skeleton = armature(FOLDER, name + ("_f" if twin else ""))
    played = skeleton.animation(0.8)
    landing = 0.5
    skeleton.bone("shadow", ellipse(130, 34, radial(NIGHT + "b0", NIGHT + "00")), (0, 48))
    skeleton.bone("bomb", bomb().traditional() if twin else bomb())
    skeleton.bone("spark", star(52, GOLD.light, ORANGE.mid, 3, points=8, inner=0.42), (46, -67), "bomb")
    played.key("shadow", scale={0.2: 0, landing: 1})
    played.key(
        "bomb",
        "linear",
        x={0: start_x, landing: 0},
        y={0: start_y, landing * 0.5: (-210, "out"), landing: (0, "in"), 0.6: (-26, "out"), 0.7: (0, "in")},
        rotate={0: math.copysign(400, start_x), landing: 0},
        sx={0: 0.5, landing - 0.04: 1, landing: 1.2, 0.6: 1, 0.8: 1.45},
        sy={0: 0.5, landing - 0.04: 1, landing: 0.8, 0.6: 1.05, 0.8: 1.4},
    )
    played.key("spark", scale=wave(0.3, 4 / 30, around=1), rotate=lambda time: 500 * time)


for twin in (False, True):
    lobbed_bomb("fla_bomb_ziji", -500, 200, twin)
    lobbed_bomb("fla_bomb_right", 500, -130, twin)
    lobbed_bomb("fla_bomb_left", -500, -130, twin)


def rocket_strike(twin=False):
    """Lifts off, leaves the screen, and comes down on the table. A `twin` letters its title in the traditional face."""
    skeleton = armature(FOLDER, "fla_huojian" + ("_f" if twin else ""))
    played = skeleton.animation(1.6)
    gone, turned = 1.05, 1.2
    skeleton.bone("flame", flame(), (0, 108), "rocket", pivot=(0, -80))
    skeleton.bone("rocket", rocket())
    played.key(
        "rocket",
        y={0: 60, 0.2: (0, "out"), 0.45: -12, gone: (-820, "in"), turned: -720, 1.6: (-90, "linear")},
        x=lambda time: 3 * math.sin(70 * time) * (time < 0.6),
        scale={0: 0.3, 0.2: (1, "back")},
        alpha={0: 0, 0.1: 1},
        rotate={gone: 0, turned: (180, "step")},
    )
    played.key("flame", sy=lambda time: min(1.3, time * 2.4) * (1 + 0.15 * math.sin(50 * time)))
    burst(skeleton, played, "smoke", puff(130), 0.25, 0.95, 12, (260, 36), at=(0, 150))
    title(skeleton, played, "王炸", 0.7, 1.55, y=20, twin=twin)


def blast():
    """Shown at twice its size."""
    skeleton = armature("fla_bomb", "fla_baozha")
    played = skeleton.animation(0.9)
    skeleton.bone("flash", glow(256, color="#ffd070", opacity=1), additive=True)
    played.key("flash", "out", scale={0: 0.4, 0.2: 2.2}, alpha={0.12: 1, 0.6: 0})
    skeleton.bone("shock", circle(380, radial((0.72, "#ffe9a800"), (0.95, "#ffe9a8c0"), "#ffe9a800")), additive=True)
    played.key("shock", "out", sx={0: 0.1, 0.6: 1.5}, sy={0: 0.05, 0.6: 0.7}, alpha={0.2: 1, 0.6: 0})
    burst(skeleton, played, "smoke", puff(76, GREY), 0.1, 0.8, 9, (110, 70), fall=-24)
    burst(skeleton, played, "fire", puff(80, ORANGE), 0, 0.6, 8, (84, 58))
    # Drawn large and shown small, to stay sharp.
    layers = ((400, RED.mid, 0), (320, ORANGE.mid, 14), (236, GOLD.light, 4), (140, WHITE, 20))
    skeleton.bone(
        "fireball",
        stack(*(star(size, color, None, points=11, inner=0.6).rotated(turn) for size, color, turn in layers)),
    )
    played.key("fireball", scale={0: 0.1, 0.13: (0.52, "out"), 0.3: 0.46, 0.5: (0, "in")}, rotate={0: -10, 0.5: 16})
    burst(skeleton, played, "ember", sparkle(30, GOLD.light), 0.03, 0.8, 14, (210, 130), fall=30)


rocket_strike()
rocket_strike(twin=True)
blast()
