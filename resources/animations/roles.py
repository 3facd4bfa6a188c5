"""The figures at the table: each idles with a hand of cards, and throws one down when its player plays."""

from kit import *

from ._motion import breathe, eyes, mouth

SCALE = 0.85
LEFT_ARM, RIGHT_ARM = POSES["cards"]


def idle(skeleton, who, glance):
    """`glance` is when the figure smiles at its cards. It differs, so that two farmers do not move as one."""
    rig(skeleton, who, legs=False, scale=SCALE)
    played = skeleton.animation(6, loop=True)
    breathe(played, 3)
    played.key("eyes", show=eyes(open=(0, glance - 1.1, glance + 1, 5.65), blink=(glance - 1.25, 5.5), happy=glance))
    played.key("mouth", show=mouth(smile=(0, glance + 1), laugh=glance))
    played.key(
        "arm_left",
        rotate={glance - 0.4: LEFT_ARM, glance: LEFT_ARM - 16, glance + 0.9: LEFT_ARM - 16, glance + 1.4: LEFT_ARM},
    )
    played.key("cards", rotate={glance - 0.4: 0, glance: 14, glance + 0.5: 4, glance + 0.9: 14, glance + 1.4: 0})
    played.key("arm_right", rotate=wave(-4, 3, around=RIGHT_ARM))
    played.key("hat", rotate=wave(-1.2, 3))


def play(skeleton, who):
    rig(skeleton, who, legs=False, scale=SCALE)
    skeleton.bone("thrown", card_back(32).outlined(OUTLINE, 1.5).padded(3), (88, -22))
    played = skeleton.animation(1)
    played.key(
        "body", rotate={0: 0, 0.25: -6, 0.42: (7, "out"), 0.65: 6, 1: 0}, sy={0: 1, 0.25: 1.04, 0.42: 0.96, 0.7: 1}
    )
    played.key("head", rotate={0: 0, 0.28: -6, 0.48: 5, 1: 0})
    played.key("hat", y={0.3: 0, 0.45: -6, 0.62: 0})
    played.key("arm_right", rotate={0: RIGHT_ARM, 0.27: -150, 0.42: (-72, "out"), 0.68: -78, 1: RIGHT_ARM})
    played.key("arm_left", rotate={0: LEFT_ARM, 0.3: LEFT_ARM + 8, 0.5: LEFT_ARM - 6, 1: LEFT_ARM})
    played.key("eyes", show=eyes(open=(0, 0.9), angry=0.1, happy=0.38))
    played.key("mouth", show=mouth(smile=(0, 0.9), smirk=0.1, laugh=0.38))
    played.key(
        "thrown",
        "out",
        x={0.22: -22, 0.3: -10, 0.75: 95},
        y={0.22: 0, 0.3: 0, 0.75: 70},
        rotate={0.3: 0, 0.75: 400},
        alpha={0.17: 0, 0.23: 1, 0.55: 1, 0.75: 0},
    )


for folder, prefix, who, glance in (
    ("fla_nnm9", "fla_nnm", "farmer", 2.2),
    ("fla_nvnm6", "fla_nvnm", "farm_girl", 3.4),
    ("fla_ndz14", "fla_ndz", "landlord", 2.8),
    ("fla_nvdz8", "fla_ndz", "landlady", 4),
):
    idle(armature(folder, prefix + "_normal"), who, glance)
    play(armature(folder, prefix + "_chupai"), who)
