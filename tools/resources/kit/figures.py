"""The people of the tea-house, built from parts so that bones can move them.

All parts are drawn in one space whose origin is the middle of the head. A figure looks a little to the right.
"""

from dataclasses import dataclass

from .art import Art, canvas, linear, radial, stack
from .cards import card_back
from .palette import BLUE, GOLD, JADE, ORANGE, OUTLINE, PAPER, PINK, PURPLE, RED, WHITE, Tone
from .props import blossom
from .shapes import circle, ellipse, path, rect

SKIN = radial("#ffe6c8", (0.7, "#fcd8b0"), "#f3be92", centre=(0.52, 0.42), radius=0.62)
SKIN_SHADE = "#f3be92"
HAIR = linear("#4a3a48", "#261c2a")
TEAR = "#8fd4ff"

# The box of a figure with and without legs, and where the middle of the head is in it.
FULL_BOX, FULL_HEAD_Y = (240, 290), -44
BUST_BOX, BUST_HEAD_Y = (240, 256), -27
NECK, WAIST, SHOULDER, HAND = (0, 44), (0, 146), (45, 66), (0, 53)

EYES = ("open", "blink", "happy", "sad", "angry", "surprised", "wink")
MOUTHS = ("smile", "laugh", "frown", "oh", "smirk")
# Eyes and mouth.
EXPRESSIONS = {
    "smile": ("open", "smile"),
    "laugh": ("happy", "laugh"),
    "talk": ("open", "laugh"),
    "wink": ("wink", "laugh"),
    "smug": ("blink", "smirk"),
    "sad": ("sad", "frown"),
    "angry": ("angry", "frown"),
    "surprised": ("surprised", "oh"),
}
# How far the left and the right arm (as we see them) are turned from hanging straight down, clockwise.
POSES = {
    "rest": (16, -16),
    "cards": (-38, -16),
    "wave": (16, -128),
    "cheer": (128, -128),
    "point": (16, -88),
    "bow": (-48, 48),
}


def _shape(data, fill, width=3):
    return path(data, fill, OUTLINE, width)


def _line(data, color=OUTLINE, width=3, opacity=1):
    return path(data, stroke=color, width=width, opacity=opacity)


def _ball(diameter, fill, x, y, width=2.5):
    return circle(diameter, fill, OUTLINE, width).at(x, y)


def _torso(belly, fill, *details):
    outline = f"M-26 40Q-52 46-{belly - 8} 80Q-{belly + 4} 116-{belly - 2} 142Q0 158 {belly - 2} 142Q{belly + 4} 116 {belly - 8} 80Q52 46 26 40Z"
    shading = stack(
        ellipse(104, 44, OUTLINE, opacity=0.2).at(0, 44), _line(f"M-{belly} 142Q0 158 {belly} 142", OUTLINE, 16, 0.14)
    )
    return path(outline, fill) + stack(*details, shading).clipped(path(outline, WHITE)) + _line(outline)


def _frogs(color, *heights, x=3):
    """Knotted buttons."""
    return stack(*((_line("M-10 0H10", color, 3) + circle(7, color)).at(x, y) for y in heights))


def _hem(color, width=12):
    return _line("M-72 139Q0 156 72 139", color, width)


def _shine(data):
    return _line(data, WHITE, 3.5, 0.22)


@dataclass(frozen=True)
class Person:
    body: Art
    hat: Art  # And the hair and whiskers in front of the face.
    sleeve: Tone
    cuff: str
    trousers: str
    back_hair: Art = canvas(0)
    woman: bool = False
    jowl: int = 0


def _landlord():
    motif = circle(19, "none", GOLD.mid, 2) + rect(7, 7, 0, "none", GOLD.mid, 2)
    body = _torso(
        68,
        RED,
        *(motif.at(x, y) for x, y in ((-42, 118), (-22, 88), (-16, 126), (30, 92), (40, 124))),
        _hem(GOLD.mid, 10),
        _line("M4 56V152", GOLD.mid, 5),
        _frogs(GOLD.light, 80, 100, 120, x=4),
        _shape("M-30 40Q-24 66 4 60Q30 66 32 40Z", GOLD, 2.5),
    )
    hat = stack(
        _shape(
            "M4 22Q-8 14-17 23Q-24 30-32 24Q-28 37-14 33Q-3 31 4 26Q11 31 22 33Q36 37 40 24Q32 30 25 23Q16 14 4 22Z",
            HAIR,
            1.5,
        ),
        _shape("M-52-24Q-52-72 0-72T52-24Z", linear("#463a56", "#221b2c")),
        _line("M0-72Q-26-60-27-34M0-72Q26-60 29-34M0-72L2-36", GOLD.dark, 1.5, 0.7),
        _shine("M-39-46Q-34-60-20-64"),
        _shape("M-55-18Q0-36 55-18L54-32Q0-50-54-32Z", GOLD),
        rect(19, 21, 6, JADE, OUTLINE, 2.5).at(3, -35),
        circle(5, WHITE, opacity=0.7).at(0, -39),
        _ball(19, RED, 0, -79),
    )
    return Person(body, hat, RED, GOLD, "#3a2c44", jowl=5)


def _landlady():
    flowers = (
        blossom(size, GOLD).faded(0.85).at(x, y)
        for size, x, y in ((22, -30, 118), (15, -8, 98), (18, 8, 128), (14, 42, 122))
    )
    stole = "M-38 40Q-52 52-40 62Q-38 75-23 72Q-14 82 2 74Q18 82 26 72Q42 75 43 62Q54 52 40 40Z"
    body = _torso(60, PURPLE, *flowers, _hem(GOLD.mid, 9), _line("M2 70Q28 80 28 152", GOLD.mid, 4))
    body += _shape(stole, PAPER, 2.5) + _ball(13, JADE, 2, 72, 2)
    back_hair = stack(
        _line("M-48-82L46-58", OUTLINE, 7),
        _line("M-48-82L46-58", GOLD.mid, 3.5),
        _ball(12, RED, -50, -82, 2),
        ellipse(62, 48, HAIR, OUTLINE, 3).at(0, -68),
        _shine("M-18-76Q-8-86 6-84"),
        ellipse(128, 108, HAIR, OUTLINE, 3).at(0, -8),
    )
    hat = stack(
        _shape("M-57 8Q-66-58 0-59Q66-58 57 8Q50-6 45-20Q18-20 4-40Q-12-20-44-20Q-50-6-57 8Z", HAIR),
        _shine("M-44-34Q-34-48-16-50"),
        _shape("M-20-54L-15-68-6-60 2-73 10-60 19-68 23-54Q2-61-20-54Z", GOLD, 2),
        blossom(34, RED).at(46, -38),
        stack(_line("M55 18V28", GOLD.mid, 2.5), ellipse(11, 15, JADE, OUTLINE, 2).at(55, 34)).mirrored(),
        circle(3.5, OUTLINE).at(25, 34),
    )
    return Person(body, hat, PURPLE, PAPER, PURPLE.edge, back_hair, woman=True, jowl=2)


def _farmer():
    patch = rect(22, 20, 3, ORANGE.light) + rect(17, 15, 2, "none", OUTLINE, 1.2).dashed(2, 4)
    body = _torso(
        60,
        BLUE,
        _line("M4 56V152", BLUE.edge, 2.5),
        _frogs(PAPER.dark, 90, 108, x=4),
        patch.rotated(-10).at(32, 108),
        _line("M-66 128Q0 144 66 128", OUTLINE, 16),
        _line("M-66 128Q0 144 66 128", RED.mid, 11),
    )
    body += _shape("M-34 40Q-30 70 0 68Q34 70 36 40Z", PAPER, 2.5) + _shape(
        "M-4 66L-24 88-10 92ZM0 66L2 92 15 85Z", PAPER, 2.5
    )
    body += _ball(13, PAPER, -1, 67)
    straws = "".join(f"M0-86L{x} {-35 + abs(x) ** 2 / 620:.1f}" for x in (-66, -42, -15, 15, 42, 66))
    hat = stack(
        _shape("M-54 0Q-58-30-40-36H40Q58-30 54 0L46-20Q30-17 22-25Q12-15 2-24Q-10-16-20-25Q-30-17-46-20Z", HAIR, 2.5),
        _shape(
            "M-94-20Q-40-50 0-88Q40-50 94-20Q92-14 84-16Q0-44-84-16Q-92-14-94-20Z",
            linear("#ffedb0", "#f2c463", "#d99c34"),
        ),
        _line(straws, "#a86c14", 1.4, 0.8),
        _line("M-58-42Q0-60 58-42", "#a86c14", 1.4, 0.8),
        _shape("M-24-66Q0-73 24-66L33-58Q0-67-33-58Z", RED, 2),
    )
    return Person(body, hat, BLUE, PAPER, "#5a4030")


def _farm_girl():
    dots = (
        blossom(13, PAPER).at(x, y)
        for x, y in ((-34, 84), (-14, 76), (18, 86), (40, 92), (-46, 112), (48, 120), (-6, 96))
    )
    body = _torso(
        56,
        JADE,
        *dots,
        _shape("M-34 108Q0 114 34 108L40 156H-40Z", PAPER, 2.5),
        _line("M-60 104Q0 116 60 104", RED.mid, 7),
        blossom(20, PINK).at(2, 131),
        _line("M3 60Q22 66 30 80", GOLD.light, 3),
        _shape("M-26 40Q-20 64 3 59Q24 64 28 40Z", RED, 2.5),
    )
    plait = stack(
        _shape("M66 66Q56 84 68 92Q82 84 72 66Z", HAIR, 2.5),
        *(ellipse(w, 22, HAIR, OUTLINE, 2.5).at(x, y) for w, x, y in ((21, 67, 55), (24, 63, 40), (27, 57, 24))),
        rect(20, 9, 4, RED, OUTLINE, 2).at(68, 67),
    )
    scarf = "M-60-12Q-64-70 0-70T60-12Q44-46 0-46T-60-12Z"
    hat = stack(
        _shape(
            "M-56 10Q-62-54 0-54T56 10Q48-2 45-20Q34-16 24-24Q14-15 3-23Q-8-15-19-24Q-32-16-44-20Q-48-2-56 10Z", HAIR
        ),
        _shape("M40-58Q52-88 68-78Q68-64 46-54ZM46-54Q78-66 82-50Q68-40 46-52Z", RED, 2.5),
        _shape(scarf, RED),
        *(
            circle(6, PAPER.light).at(x, y)
            for x, y in ((-49, -38), (-36, -52), (-19, -57), (0, -61), (19, -56), (50, -37))
        ),
        _ball(15, RED, 44, -55),
    )
    return Person(
        body, hat, JADE, RED, BLUE.dark, plait.mirrored() + ellipse(122, 104, HAIR, OUTLINE, 3).at(0, -6), woman=True
    )


def _scholar():
    robe = Tone("#f4fbff", "#d3e6f2", "#a6c4da", BLUE.edge)
    body = _torso(
        58,
        robe,
        _line("M-24 46L8 84", BLUE.mid, 9),
        _line("M28 46Q10 84-22 112", BLUE.dark, 10),
        _line("M-64 114Q0 126 64 114", BLUE.edge, 13),
        _ball(15, JADE, 4, 120, 2),
    )
    hat = stack(
        _ball(38, HAIR, 0, -70, 3),
        _line("M-30-70H30", OUTLINE, 7),
        _line("M-30-70H30", JADE.light, 3.5),
        _shape("M-55 8Q-64-58 0-58T55 8Q48-6 46-22Q24-22 10-38Q-8-16-45-20Q-48-6-55 8Z", HAIR),
        _shine("M-42-36Q-32-49-14-50"),
        rect(34, 11, 5, BLUE, OUTLINE, 2.5).at(0, -57),
    )
    return Person(body, hat, robe, BLUE, BLUE.edge)


def _maiden():
    body = _torso(
        55,
        RED,
        *(blossom(size, GOLD).at(x, y) for size, x, y in ((24, -22, 118), (15, 2, 100), (13, 4, 130))),
        _hem(GOLD.mid, 9),
        _line("M3 60Q30 72 28 152", GOLD.mid, 4),
        _shape("M-26 40Q-20 64 3 59Q24 64 28 40Z", GOLD, 2.5),
    )
    bun = stack(
        _line("M62-40Q76-20 70 4M62-40Q66-18 62-4", RED.mid, 4),
        _ball(46, HAIR, 46, -54, 3),
        _shine("M40-67Q52-71 59-61"),
    )
    hat = stack(
        _shape(
            "M-56 16Q-66-57 0-57T56 16Q47 2 45-20Q34-17 26-21L22-30 17-20Q2-17-12-20L-17-30-21-21Q-32-17-44-20Q-47 2-56 16Z",
            HAIR,
        ),
        _shine("M-34-40Q-18-50 4-49"),
        blossom(25, PINK).at(44, -38).mirrored(),
    )
    return Person(
        body, hat, RED, GOLD, RED.edge, bun.mirrored() + ellipse(122, 104, HAIR, OUTLINE, 3).at(0, -4), woman=True
    )


FIGURES = {
    "landlord": _landlord(),
    "landlady": _landlady(),
    "farmer": _farmer(),
    "farm_girl": _farm_girl(),
    "scholar": _scholar(),
    "maiden": _maiden(),
}


def _head(person):
    w = 54 + person.jowl
    ear = _ball(22, SKIN_SHADE, w - 1, 9, 3)
    blush = ellipse(26, 19, radial("#f58a7ac0", (0.55, "#f58a7a90"), "#f58a7a00"))
    return stack(
        ear.mirrored(),
        _shape(f"M-52-6Q-52-50 0-50T52-6C{w + 8} 34 32 53 0 53S-{w + 8} 34-52-6Z", SKIN),
        blush.at(-30, 22),
        blush.at(36, 22),
        _line("M1 17Q5 20 8 16", "#d08a62", 2.5),
    )


def _eye(person, kind):
    """The eye on our right, with its brow."""
    lash = (
        _line("M6-6L12-9" if kind not in ("blink", "happy", "sad") else "M8 2L13-1", width=2.5)
        if person.woman
        else canvas(0)
    )
    ball = stack(
        ellipse(15, 19, linear("#24141a", (0.55, "#2e1a1c"), "#7a4424")),
        circle(6, WHITE).at(-1.5, -4),
        circle(2.8, WHITE, opacity=0.8).at(3, 3.5),
    )
    eye, brow = {
        "open": (ball, "M-7-16Q1-21 9-16"),
        "blink": (_line("M-8 1Q0 7 8 1", width=3.5), "M-7-14Q1-19 9-14"),
        "happy": (_line("M-9 3Q0-9 9 3", width=3.8), "M-7-16Q1-22 9-16"),
        "sad": (
            path("M1 4Q-2 18 3 30Q10 34 12 26Q12 14 8 3Z", TEAR, opacity=0.9) + _line("M-8 0Q0 5 9 2", width=3.8),
            "M-8-17Q0-11 10-10",
        ),
        "angry": (ball.scaled(0.9, 0.8).at(0, 1), "M-9-8L9-17"),
        "surprised": (circle(21, WHITE, OUTLINE, 2.5) + circle(8, OUTLINE), "M-7-18Q1-24 9-18"),
    }[kind]
    return stack(eye, lash, _line(brow, width=2.2 if person.woman else 4))


def _eyes(person, kind):
    left, right = ("open", "happy") if kind == "wink" else (kind, kind)
    return stack(_eye(person, left).flipped().at(-17, 4), _eye(person, right).at(25, 4))


def _mouth(person, kind):
    lips = RED.dark if person.woman else OUTLINE
    mouth = {
        "smile": _line("M-9-1Q0 8 9-1", lips),
        "laugh": _shape("M-12-3Q0 0 12-3Q11 13 0 13T-12-3Z", "#8c1a22", 2.5)
        + path("M-6 10Q0 3 6 10Q0 14-6 10Z", "#ff8c8c"),
        "frown": _line("M-8 6Q0-2 8 6", lips),
        "oh": ellipse(14, 17, "#8c1a22", OUTLINE, 2.5).at(0, 4),
        "smirk": _line("M-7 3Q4 6 10-2", lips),
    }[kind]
    return mouth.at(4, 29 + person.jowl)


def _arm(person):
    """Hanging from the origin."""
    return stack(
        _ball(24, SKIN, *HAND, 3),
        path("M-14 0A14 14 0 0 1 14 0L17 40H-17Z", linear(person.sleeve.light, person.sleeve.mid, span=(-40, 30))),
        _line("M-17 40L-14 0A14 14 0 0 1 14 0L17 40"),
        rect(39, 13, 5, person.cuff, OUTLINE, 2.5).at(0, 40),
    )


def _legs(person):
    leg = stack(
        _shape("M8 136H42L39 170H11Z", person.trousers),
        _shape("M9 180Q7 165 24 165Q46 165 49 180Z", RED.dark if person.woman else "#2a2230"),
        rect(44, 8, 4, PAPER, OUTLINE, 2).at(29, 181),
    )
    return leg.mirrored()


def _held_cards():
    """In front of the hand, upright when the arm is in the pose "cards"."""
    backs = (card_back(30).outlined(OUTLINE, 1.5).at(0, -22).rotated(angle) for angle in (-26, -4, 18, 40))
    return stack(*backs, _ball(22, SKIN, 0, 0, 3)).rotated(-POSES["cards"][0])


def figure(who, expression="smile", pose="rest", legs=True):
    """One of FIGURES, standing (240x290) or down to the hem (240x256).

    Expressions: smile, laugh, talk, wink, smug, sad, angry, surprised. Poses: rest, cards, wave, cheer, point, bow.
    """
    person, (eyes, mouth), (left, right) = FIGURES[who], EXPRESSIONS[expression], POSES[pose]
    holding = _held_cards().at(*HAND) if pose == "cards" else canvas(0)
    art = stack(
        _legs(person) if legs else canvas(0),
        person.back_hair,
        person.body,
        _arm(person).rotated(right).at(*SHOULDER),
        (_arm(person) + holding).rotated(left).at(-SHOULDER[0], SHOULDER[1]),
        _head(person),
        _eyes(person, eyes),
        _mouth(person, mouth),
        person.hat,
    )
    return art.at(0, FULL_HEAD_Y if legs else BUST_HEAD_Y).sized(*(FULL_BOX if legs else BUST_BOX))


def portrait(who, size=128, expression="smile", tone=None):
    """Head and shoulders in a square, on a ground of that tone when one is given."""
    ground = rect(200, 200, fill=radial(tone.light, tone.mid, tone.dark, radius=0.75)) if tone else canvas(200)
    return (ground + figure(who, expression, legs=False).at(0, 2 - BUST_HEAD_Y)).cropped().fit(size)


def rig(skeleton, who, legs=True, scale=1, at=(0, 0), parent=None):
    """Gives an armature the bones of a figure, placed as `figure` draws it, with both arms hanging straight down.

    figure > legs, body > (arm_right, arm_left > cards, head > (back_hair, eyes, mouth, hat)). `show` picks from EYES
    and MOUTHS; the bone "cards" shows a hand of cards unless its `show` is -1.
    """
    person = FIGURES[who]

    def offset(point, origin):
        return scale * (point[0] - origin[0]), scale * (point[1] - origin[1])

    def part(name, drawings, box, joint, parent_name, parent_joint):
        left, top, right, bottom = box
        x, y = (left + right) / 2, (top + bottom) / 2
        pictures = [art.at(-x, -y).sized(right - left, bottom - top).scaled(scale) for art in drawings]
        skeleton.bone(name, pictures, offset(joint, parent_joint), parent_name, pivot=offset(joint, (x, y)))

    skeleton.bone(
        "figure", at=(at[0], at[1] + scale * (WAIST[1] + (FULL_HEAD_Y if legs else BUST_HEAD_Y))), parent=parent
    )
    if legs:
        part("legs", [_legs(person)], (-54, 132, 54, 188), WAIST, "figure", WAIST)
    part("back_hair", [person.back_hair] if person.back_hair.body else [], (-84, -96, 84, 96), NECK, "head", NECK)
    part("body", [person.body], (-74, 36, 74, 154), WAIST, "figure", WAIST)
    for name, side in (("arm_right", 1), ("arm_left", -1)):
        x, y = side * SHOULDER[0], SHOULDER[1]
        part(name, [_arm(person).at(x, y)], (x - 22, y - 18, x + 22, y + 68), (x, y), "body", WAIST)
    part("cards", [_held_cards().at(*HAND)], (-26, 0, 54, 84), HAND, "arm_left", (0, 0))
    part("head", [_head(person)], (-72, -54, 72, 58), NECK, "body", WAIST)
    part("eyes", [_eyes(person, kind) for kind in EYES], (-36, -22, 44, 40), NECK, "head", NECK)
    part("mouth", [_mouth(person, kind) for kind in MOUTHS], (-12, 22, 20, 52), NECK, "head", NECK)
    part("hat", [person.hat], (-98, -94, 98, 46), (0, -30), "head", NECK)
