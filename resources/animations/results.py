"""The banner of the result board: a looping sky for the outcome, and over it the player's side with its title."""

from kit import *

from ._machines import puff
from ._motion import eyes, hop, mouth, twinkle

FOLDER = "fla_jiesuan9"
RIBBON_Y = 78


def sunshine():
    skeleton = armature(FOLDER, "fla_win")
    played = skeleton.animation(3, loop=True)
    skeleton.bone("glow", glow(256, opacity=0.9), additive=True)
    played.key("glow", sx=wave(0.1, 1.5, around=2.4), sy=wave(0.1, 1.5, around=1.5))
    skeleton.bone("rays", rays(500, 12, opacity=0.75))
    played.key("rays", "linear", rotate={0: 0, 3: 60})
    for side in (-1, 1):
        pile = skeleton.bone(f"pile{side}", coin_pile(4, 150).scaled(side, 1), (side * 160, 4))
        played.key(pile, y=wave(2, 1.5, side / 4))
    twinkle(
        skeleton,
        played,
        ((-250, -30, 44), (120, -96, 36), (-130, -84, 52), (262, -10, 40), (210, -76, 30), (-200, -100, 28)),
        1.5,
    )


def rain():
    skeleton = armature(FOLDER, "fla_lose")
    played = skeleton.animation(3, loop=True)
    skeleton.bone("gloom", glow(620, 340, "#5a78a8", 0.6))
    drop = path("M0-11Q7 1 6 5A6 6 0 0 1-6 5Q-7 1 0-11Z", BLUE.light).sized(16, 26)
    storm = Tone("#aab4c8", "#8490a8", "#5c6884", BLUE.edge)
    for side in (-1, 1):
        for i in range(4):

            def fallen(time, phase=i * 0.382 + side * 0.2):
                return (time + phase) % 1

            bone = skeleton.bone(f"drop{side}_{i}", drop, (side * (126 + 32 * i), -50))
            played.key(
                bone, y=lambda time: 100 * fallen(time), alpha=lambda time: 2 * math.sin(math.pi * fallen(time)) - 0.4
            )
        shape = (
            stack(puff(76, storm).at(-46, 8), puff(76, storm).at(46, 8), puff(96, storm))
            .outlined(storm.edge, 2.5)
            .padded(4)
        )
        played.key(skeleton.bone(f"cloud{side}", shape, (side * 174, -66)), x=wave(7, 3, side / 4))


def rejoice(played):
    played.key("figure", y=hop(14, 0.6))
    played.key("body", sy=wave(0.03, 0.6, -0.25, around=1))
    played.key("head", rotate=wave(5, 1.2))
    played.key("arm_left", rotate=wave(14, 0.6, around=122))
    played.key("arm_right", rotate=wave(-14, 0.6, around=-122))
    played.key("eyes", show=EYES.index("happy"))
    played.key("mouth", show=MOUTHS.index("laugh"))


def weep(played):
    played.key("body", sy=wave(0.018, 0.4, around=0.97))
    played.key("head", rotate=wave(4, 1.2), y=5)
    played.key("hat", rotate=wave(2, 1.2, around=-6))
    played.key("arm_left", rotate=wave(4, 0.4, around=8))
    played.key("arm_right", rotate=wave(-4, 0.4, around=-8))
    played.key("eyes", show=eyes(sad=0))
    played.key("mouth", show=mouth(frown=(0, 0.8), oh=0.4))


def side(name, who, won, writing):
    """Played three times over, so it ends as it starts."""
    skeleton = armature(FOLDER, name)
    played = skeleton.animation(1.2)
    rig(skeleton, who, legs=False, scale=0.84, at=(0, -14))
    played.key("cards", show=-1)
    (rejoice if won else weep)(played)
    skeleton.bone("ribbon", ribbon("", 580, 112, RED if won else BLUE), (0, RIBBON_Y + 8))
    skeleton.bone("words", writing, (0, RIBBON_Y - 4))
    played.key("words", scale=wave(0.035 if won else 0.01, 0.6, around=1))


sunshine()
rain()
for code, who, role in (("dz", "landlord", "地主"), ("nm", "farmer", "农民")):
    for outcome, won, word in (("win", True, "胜利"), ("lose", False, "失败")):
        writing = lettering(role + word, 340, 72, GOLD if won else SILVER, spacing=0.12)
        side(f"fla_{code}_{outcome}_j", who, won, writing)
        side(f"fla_{code}_{outcome}_f", who, won, writing.traditional())
