"""The emotes: their frames, and their buttons on the player card.

A drawing here is a function of the time, which runs from 0 at the first frame towards 1.
"""

from kit import *

from . import _faces
from ._faces import ramp, swing

BUTTON = 118
# The gate's sprite stands this far above the middle of the player whom it shuts in.
GATE_RISE = 138


def reel(pack_name, stem, count, draw, size):
    frames = pack(f"SubPack/RoomFace/RoomAnim/{pack_name}")
    for index in range(count):
        frames[f"{stem}_{index + 1}.png"] = draw(index / count).sized(*size)


def heart(size):
    outline = "M0 42C-70-4-34-58 0-22C34-58 70-4 0 42Z"
    return (path(outline, PINK, PINK.edge, 4) + ellipse(18, 10, WHITE, opacity=0.6).rotated(-35).at(-22, -18)).scaled(size / 90)


def burst(time, draw, count, reach):
    """Copies that fly apart and fade."""
    if time <= 0:
        return canvas(0)
    angles = (math.tau * (i + 0.3) / count for i in range(count))
    distance = reach * time**0.6
    return stack(*(draw.at(distance * math.sin(a), -distance * math.cos(a)) for a in angles)).faded(2.4 * (1 - time))


def lips():
    outline = "M-48 0Q-30-12-20-24Q-10-32 0-20Q10-32 20-24Q30-12 48 0Q30 32 0 32T-48 0Z"
    return stack(
        path(outline, linear("#ff6c7c", "#d81c3c"), RED.edge, 3),
        path("M-44 0Q-18-4-10-3Q0 2 10-3Q18-4 44 0Q0 14-44 0Z", RED.edge),
        path("M-14 20Q0 25 16 20M-26-11L-16-19", stroke="#ffffffa0", width=4),
    )


def kiss(time):
    pucker = 1 + 0.35 * math.sin(math.pi * ramp(time, 0, 0.6))
    return stack(burst(time, heart(32), 7, 84), lips().rotated(-10).scaled(0.9 * pucker).faded(4 * (1 - time)))


def rose_flower(bloom):
    leaf = path("M0 0Q10-22 34-18Q28 4 0 0Z", JADE, JADE.edge, 2)
    petal = path("M0 4Q-26-4-20-40Q0-34 6-14Z", RED, RED.edge, 2)
    bud = stack(
        petal.rotated(-38 * bloom).mirrored(),
        ellipse(34, 26, RED.dark, RED.edge, 2).at(0, -36),
        path("M-9-38Q0-48 9-39Q4-30-3-36Q0-40 3-38", stroke=RED.light, width=2),
        petal.rotated(-12 * bloom).flipped(),
        path("M0 4Q-26-4-20-38Q-4-34 14-8Q10 2 0 4Z", RED, RED.edge, 2).rotated(-8 * bloom),
        path("M-14-2Q0 16 14-2Q0 4-14-2Z", JADE.dark, JADE.edge, 1.5),
    )
    stem = path("M0-10Q4 30-2 62", stroke=JADE.edge, width=7) + path("M0-10Q4 30-2 62", stroke=JADE.mid, width=3.5)
    return stack(stem, leaf.at(2, 32), leaf.flipped().at(1, 46), bud.scaled(1 + 0.3 * bloom).at(0, -10))


def rose(time):
    bloom = ramp(time, 0, 0.4)
    return stack(
        glow(170, color="#ff9ab4", opacity=0.8 * bloom).at(0, -24),
        burst(ramp(time, 0.2, 1), heart(24), 6, 74).at(0, -16),
        rose_flower(bloom).rotated(14 - 14 * bloom + 5 * swing(time, 2)),
        burst(ramp(time, 0.4, 1), sparkle(24), 5, 60).rotated(30).at(0, -20),
    ).faded(6 * (1 - time))


def winged_money(time):
    wing = path("M0 0Q14-34 50-34Q48-22 38-20Q44-10 30-8Q32 2 18 2Q10 8 0 0Z", WHITE, SILVER.edge, 2)
    wings = wing.rotated(10 + 26 * swing(time, 2)).at(22, 0).mirrored()
    return stack(wings, money_bag(92)).at(0, -4 * swing(time, 2))


def scattering_money(time):
    def thrown(index):
        across, up = 30 * (index - 3.5) * time, (210 + 50 * (index % 3)) * time - 300 * time**2
        return coin(34).scaled(0.3 + 0.7 * abs(math.cos(7 * time + index)), 1).at(across * 0.8, -up)

    bag = money_bag(92).scaled(1 + time).faded(1 - ramp(time, 0.1, 0.45))
    return stack(glow(170, opacity=0.8 * math.sin(math.pi * time)), *map(thrown, range(8)), bag).faded(4 * (1 - time))


def padlock():
    shackle = "M-17-6V-20A17 17 0 0 1 17-20V-6"
    return stack(
        path(shackle, stroke=SILVER.edge, width=12),
        path(shackle, stroke=SILVER.mid, width=7),
        rect(60, 48, 10, GOLD, GOLD.edge, 2.5).at(0, 16),
        path("M-3 28L-2 16A6 6 0 1 1 2 16L3 28Z", GOLD.edge),
    )


def grille():
    iron = linear(SILVER.mid, SILVER.dark, SILVER.edge, to=(1, 0))
    bar = path("M-5-108H5V100L0 116L-5 100Z", iron, INK, 1.5)
    beam = rect(196, 16, 4, WOOD, WOOD.edge) + stack(*(circle(7, GOLD).at(x, 0) for x in range(-80, 81, 40)))
    return stack(*(bar.at(x, 0) for x in range(-80, 81, 40)), beam.at(0, -100), beam.at(0, 66))


def gate(time):
    """It drops, takes the lock as that flies in, is rattled in vain, and lifts again."""
    lifted = 1 - ramp(time, 0, 0.12) ** 2 + ramp(time, 0.85, 1)
    rattle = 3 * swing(time, 6) if 0.55 < time < 0.8 else 0
    lock = padlock() if time > 0.4 else canvas(0)
    dust = circle(30, "#e8dcc4").at(70 + 20 * ramp(time, 0.12, 0.3), 104).mirrored()
    shut = stack(grille(), lock.rotated(5 * rattle), dust.faded(1 - ramp(time, 0.12, 0.3)) if 0.12 < time < 0.3 else canvas(0))
    return shut.faded(1 - lifted).at(rattle, GATE_RISE - 130 * lifted)


reel("ZKiss", "other_emotion_kiss", 8, kiss, (200, 200))
reel("ZRose", "other_emotion_rose", 19, rose, (180, 220))
reel("ZmoneyFly", "other_emotion_money_fly", 8, winged_money, (160, 120))
reel("ZmoneyFly", "other_emotion_money_fadeout", 12, scattering_money, (200, 200))
reel("ZGate", "other_emotion_gate", 24, gate, (220, 2 * GATE_RISE + 244))
pack("SubPack/RoomFace/RoomAnim/ZGate")["other_emotion_gate_lock.png"] = padlock().sized(66, 88)

thrown = pack("SubPack/RoomFace/RoomOtherFace")
for name, art in (
    ("gate", grille().scaled(0.46) + padlock().scaled(0.66)),
    ("kiss", lips().rotated(-10) + heart(30).rotated(14).at(38, -40)),
    ("money", money_bag(112)),
    ("rose", rose_flower(1).rotated(20).scaled(0.8).at(-2, 6)),
):
    thrown[f"RoomOtherFace/other_{name}.png"] = art.sized(BUTTON)

own = pack("SubPack/RoomFace/RoomMyFace")
for draw, count in ((_faces.cool, 15), (_faces.crazy, 16), (_faces.cry, 17), (_faces.laugh, 16)):
    name = draw.__name__
    reel("Z" + name.title(), f"self_emotion_{name}", count, draw, (_faces.SIZE, _faces.SIZE))
    own[f"RoomMyFace/self_{name}.png"] = draw(0.5).sized(_faces.SIZE).fit(BUTTON + 14).sized(BUTTON)
