"""The lobby's hostess, and the glints on the halls' cards and quick-start buttons."""

from kit import *

from ._motion import breathe, eyes, mouth, twinkle

# The size of a room card's gold rim.
CARD_W, CARD_H = 254, 352


def hostess():
    """Sways, blinks, and waves once in every round."""
    skeleton = armature("fla_lumo8", "Armature")
    played = skeleton.animation(6, loop=True)
    skeleton.bone("shadow", ellipse(260, 50, radial(NIGHT + "a0", NIGHT + "00")), (0, 208))
    rig(skeleton, "maiden", scale=1.5)
    breathe(played, 3)
    played.key("cards", rotate=wave(6, 3))
    played.key("arm_left", rotate=wave(3, 3, around=POSES["cards"][0]))
    played.key("arm_right", rotate={2.2: -16, 2.6: -134, 2.85: -104, 3.1: -134, 3.35: -104, 3.6: -134, 4.2: -16})
    played.key("figure", rotate={2.2: 0, 2.7: -2, 3.6: -2, 4.2: 0})
    played.key("eyes", show=eyes(open=(0, 1.15, 3.9, 5.25), blink=(1, 5.1), wink=2.5))
    played.key("mouth", show=mouth(smile=(0, 3.9), laugh=2.5))


def card_border():
    """Two comets run round a room card. The hall shifts this armature by 6,10, which `frame` undoes."""
    skeleton = armature("fla_jddt6", "fla_biankuang")
    played = skeleton.animation(1)
    skeleton.bone("frame", at=(-6, 10))
    rim = rect(CARD_W + 4, CARD_H + 4, 22, "none", GOLD.light, 5).glowing(radius=7).padded(24)
    played.key(skeleton.bone("rim", rim, parent="frame", additive=True), alpha={0: 0, 0.4: 0.8, 1: 0})
    turn = CARD_H / (CARD_W + CARD_H) * 0.75
    for side in (-1, 1):
        for i in range(10):
            lag, x, y = 0.015 * i, side * CARD_W / 2, side * CARD_H / 2
            light = glow(44, color=GOLD.light, opacity=0.8) if i else sparkle(56)
            bone = skeleton.bone(f"comet{side}_{i}", light, parent="frame", additive=True)
            played.key(
                bone,
                "linear",
                x={lag + turn: x, lag + 0.75: -x},
                y={lag: -y, lag + turn: y},
                scale=1 - 0.07 * i,
                alpha={lag: 0, lag + 0.1: 1, lag + 0.65: 1, lag + 0.8: 0},
            )


def button_sweep():
    """A streak of light crosses the button. The halls shift this armature by 6,12, which the bone undoes."""
    skeleton = armature("fla_dating7", "fla_huaguagn")
    skeleton.bone("streak", glow(64, 104, WHITE, 0.85), (-6, 12), additive=True)
    skeleton.animation(0.7).key("streak", rotate=22, x={0: -125, 0.7: 125}, alpha={0: 0, 0.25: 1, 0.45: 1, 0.7: 0})


def button_glints():
    skeleton = armature("GameHall14", "fla_youxi_kaishi")
    spots = ((-118, -26, 36), (96, 28, 26), (-52, 32, 22), (122, -24, 40), (34, -36, 24))
    twinkle(skeleton, skeleton.animation(2.4, loop=True), spots, 2.4)


hostess()
card_border()
button_sweep()
button_glints()
