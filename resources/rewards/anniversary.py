"""The anniversary letter's paper, in the pack that its board loads."""

from kit import *

LETTER = (780, 560)


def letter():
    """Writing paper in a gold frame, with a birthday cake and lanterns for the anniversary."""
    w, h = LETTER
    return stack(
        dialog(w, h, paper=True),
        lantern(76, 50).at(-w / 2 + 70, -h / 2 + 40),
        lantern(76, 50).mirrored().at(w / 2 - 70, -h / 2 + 40),
        glow(200, opacity=0.45).at(-300, 176),
        emoji("🎂", 88).at(-300, 176),
        divider(460, GOLD.dark).at(0, -176),
        seal("周年", 66).rotated(-8).at(292, 70),
    )


pack("christmas_act_bg", folder="Image/").pair("christmas_act_bg/letter.png", letter())
