"""The table's particles, and the spring: a hand won before the other side could play."""

import math
import random

from kit import *

SPRING_FRAMES = 10

# Motes that drift in the lanterns' light.
particles(
    "Anim/particles/particle_lzlord_zhuzi.plist",
    glow(32, color="#ffd873", opacity=1),
    count=16,
    life=(6, 2),
    size=(4, 2),
    end_size=(16, 5),
    angle=(90, 40),
    speed=(14, 6),
    area=(1400, 50),
    color="#ffffffb0",
)

# The burst in which a player turns into landlord or farmer.
particles(
    "Anim/particles/change_lord_particle_show.plist",
    sparkle(48),
    count=50,
    duration=0.25,
    life=(0.6, 0.2),
    size=(40, 16),
    end_size=6,
    speed=(150, 60),
    area=(70, 110),
    end_spin=(0, 180),
    color="#ffe9a8",
)


def spring_title():
    bough = path("M0 0C50 4 90-6 130-34M62 0C84 12 110 14 140 8M96-14C100-34 96-48 86-62", stroke=WOOD.mid, width=7)
    flowers = ((134, -38, 46), (142, 8, 38), (86, -64, 36), (92, -10, 54), (104, 24, 28), (48, 4, 34))
    bough += stack(*(blossom(size).rotated(x * 7).at(x, y) for x, y, size in flowers))
    return stack(
        glow(560, 280, "#ffb7c8", 0.75), bough.at(100, 22).mirrored(), lettering("春天", 260, 130, PINK).shadow(4, 4)
    ).sized(560, 280)


def spring_stars(progress):
    """Petals and stars flying outwards. The layout shows them at twice this size."""
    chance = random.Random(3)
    reach, fade = 1 - (1 - progress) ** 2, min(1, 3.2 * (1.05 - progress))
    pieces = []
    for index in range(22):
        angle, far = index * 2.4, chance.uniform(0.65, 1)
        piece = blossom(chance.uniform(12, 18)) if index % 2 else sparkle(chance.uniform(16, 28))
        distance = (0.4 + 0.6 * reach) * far
        x, y = 168 * distance * math.cos(angle), 78 * distance * math.sin(angle) + 10 * progress**2
        pieces.append(piece.rotated(progress * 120 + index * 31).at(x, y))
    return stack(*pieces).faded(fade).sized(360, 200)


sheets = [pack(f"SubPack/{name}") for name in ("Spring", "Spring2", "Spring3")]
sheets[0]["Animation_Spring.png"] = spring_title()
for index in range(SPRING_FRAMES):
    sheet = sheets[1 if index < SPRING_FRAMES // 2 else 2]
    sheet[f"Animation_Star{index + 1}.png"] = spring_stars(index / (SPRING_FRAMES - 1))
