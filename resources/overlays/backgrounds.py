"""The seventeen backgrounds of the table, and their previews.

A scene is drawn about the centre of the screen. The desk hides it below y = -170 in the middle and y = -10 at the
sides, and the top panel and the two figures stand before it, so what is worth seeing is put 220 to 430 from the middle.
"""

import random

from kit import *

from ._scenery import *


def tea_house():
    return wall(1320, 1040).at(0, 80) + lantern(88, 220).at(310, -286).mirrored()


def moonlit_lake():
    return stack(
        sky("#0b1438", "#1c3470", "#3f66a0"),
        stars(2),
        moon(84).at(318, -292),
        streaks("#6f8cc4", (384, -266, 150), (-90, -300, 170)),
        hills(21, -232, 20, "#263f78", "#35588f"),
        water(-196, "#2f5590", "#0e1f48", "#bcd4ff"),
        shimmer("#fff2c4").at(318, -196),
        ellipse(330, 34, "#101c40").at(-380, -186),
        tower(74, 2, "#1a1c3c", LAMPLIGHT, "#0e1430", "#7f93c8", h=30, taper=0.7).at(-322, -194),
        bridge(190, 32, "#16244e").at(-150, -192),
        willow(4, "#0c2a3c").at(-570, -500),
    )


def bamboo_grove():
    def canes(seed, step, w, color, clearing=0):
        dice = random.Random(seed)
        places = (x + dice.uniform(-step, step) / 3 for x in range(LEFT, RIGHT, step))
        return stack(*(bamboo(dice, w, color).at(x, 0) for x in places if abs(x) > clearing))

    sunbeams = (polygon(((x, TOP), (x + w, TOP), (x + 2 * w - 260, 40), (x - 260, 40)), "#fbffd0") for x, w in ((60, 40), (220, 70), (420, 36)))
    return stack(
        sky("#3f8a5c", "#8fc67c", "#d4eab0"),
        canes(1, 52, 8, "#8cc488").faded(0.6),
        canes(2, 96, 14, "#58a468").faded(0.85),
        mist(-130, "#e2f2c4", 220),
        stack(*sunbeams).blurred(8).faded(0.22),
        canes(3, 128, 25, "#2f8448", clearing=200),
    )


def peach_blossom():
    return stack(
        sky("#9cc4e8", "#f8d4dc", "#fff0dc"),
        hills(4, -250, 26, "#b8b4d8", "#f4dce0", 520),
        hills(9, -206, 18, "#8fc0a0", "#cfe4b0"),
        grove(1, 70, (LEFT, -204, RIGHT, -150), "#f7a8c0", "#fbc6d4", "#ee8fb0"),
        hills(7, -140, 14, "#7cb872", "#4a9458"),
        tree(6, 104, "#5a3230", flowers(PINK), 40, 5).at(-640, -170),
        tree(11, 104, "#5a3230", flowers(PINK), -44, 5).at(650, -190),
        flakes(3, 70, "#ff9fbc", 9),
    )


def great_wall():
    line = skyline(14, -206, 34, 640)
    course = "M" + "L".join(f"{x} {line(x) - 6:.1f}" for x in range(LEFT, RIGHT, 8))
    merlons = (rect(7, 12, fill="#c98a5a").at(x, line(x) - 17) for x in range(LEFT, RIGHT, 13))
    keep = polygon(((-30, 14), (-25, -40), (25, -40), (30, 14)), linear("#e0a468", "#8a5238", to=(1, 0)))
    keep += pill(9, 16, "#4a2430").at(11, -20).mirrored() + storey(34, 15, "#8a3028", "#4a2430", "#4a2430").at(0, -40)
    return stack(
        sky("#5a2c64", "#d85c50", "#ffc468"),
        orb(96, "#fff0b8", "#ffc060").at(-300, -282),
        streaks("#ffb488", (-390, -306, 170), (330, -326, 210)),
        hills(3, -256, 22, "#a8506a", "#e88a68", 330),
        hills(5, -226, 26, "#7c3c5c", "#b8605c", 380),
        land(line, "#4e2c48", "#2c1c34"),
        *merlons,
        path(course, stroke="#8a5238", width=20).at(0, 3),
        path(course, stroke="#c98a5a", width=9).at(0, -4),
        *(keep.at(x, line(x)) for x in (-396, -20, 330)),
        birds("#4a2444", (250, -330), (280, -344), (306, -324)),
    )


def palace():
    colors = ("#b02a28", "#5e1416", GOLD.mid, GOLD.light)
    balusters = (rect(6, 20, 2, "#fffaf0").at(x, -150) for x in range(LEFT, RIGHT, 26))
    return stack(
        sky("#2c64b0", "#6aa8e0", "#d4e8f4"),
        cloud(150, WHITE, "#a8c8e8").at(270, -330).mirrored(),
        cloud(110, WHITE, "#a8c8e8").at(520, -300).mirrored(),
        ground(-206, "#a82a28", "#701a1c", depth=70),
        rect(1320, 11, 4, GOLD).at(0, -208),
        tower(130, 2, *colors, h=28, taper=0.74).at(336, -190).mirrored(),
        tower(290, 2, *colors, h=40, taper=0.8).at(0, -166),
        ground(-142, "#e4dccc", "#968c80"),
        rect(1320, 4, fill="#fffaf0").at(0, -153),
        *balusters,
    )


def karst_river():
    return stack(
        sky("#6cb0c4", "#bfe0d8", "#f4f4d8"),
        orb(54, "#fffbe4", "#fff4c0").at(236, -318),
        crags("#8cbcc0", "#dcecdc", -190, (-560, 200, 150), (-220, 170, 120), (-70, 150, 96), (110, 190, 110), (450, 180, 156)),
        crags("#4f9a90", "#bcdcc8", -186, (-440, 150, 132), (-150, 130, 70), (230, 150, 84), (590, 190, 176)),
        crags("#1f6e5c", "#6cb094", -180, (-630, 220, 200), (-322, 150, 150), (358, 140, 128)),
        water(-182, "#b4dcd0", "#2f8c88"),
        mist(-186, "#f4fae8", 44),
        raft("#1c3c38").at(-372, -148),
        birds("#2c5c58", (-250, -336), (-226, -322), (-200, -340)),
    )


def lotus_pond():
    blooms = ((-400, -170, 96, 96), (-290, -180, 70, 62), (-590, -150, 80, 120), (300, -176, 100, 92), (410, -160, 66, 60), (600, -150, 84, 130))
    return stack(
        sky("#7cc0d8", "#d8f0e0", "#d8f0e0"),
        hills(8, -304, 14, "#8cc0b4", "#c4e4d4"),
        bridge(230, 36, "#eef4ec").at(0, -268),
        water(-268, "#a4dcd4", "#1c7c84"),
        scatter(5, 34, (LEFT, -258, RIGHT, -220), lambda d: lily_pad(d.uniform(36, 60), "#58ac78")),
        scatter(6, 46, (LEFT, -206, RIGHT, 0), lambda d: lily_pad(d.uniform(84, 140), d.choice(("#2c8c58", "#3f9c5c")))),
        *(lotus(size, stem).at(x, y) for x, y, size, stem in blooms),
    )


def winter_plum():
    cottage = house(76, 46, "#b8a498", LAMPLIGHT, "#f8fbff")
    return stack(
        sky("#4a5c88", "#8ea4c8", "#dce2ee"),
        hills(12, -262, 30, "#f4f8ff", "#8ca0c8", 360),
        hills(15, -204, 16, "#ffffff", "#a8b8d8", 600),
        cottage.at(286, -178),
        cottage.scaled(0.8).at(374, -170),
        lantern(15, 6).at(334, -208),
        hills(2, -160, 10, "#ffffff", "#b4c4e0", 700),
        tree(8, 112, "#34242c", flowers(RED), 52, 4).at(-620, -190),
        tree(3, 70, "#34242c", flowers(RED), -84, 4).at(680, -320),
        flakes(1, 240, WHITE),
    )


def desert_caravan():
    dune = skyline(6, -196, 9, 900)
    return stack(
        sky("#b0482c", "#f09040", "#ffd880"),
        orb(150, "#fff2c0", "#ffe090").at(-318, -262),
        streaks("#ffd49c", (300, -320, 220), (520, -290, 140)),
        hills(31, -226, 14, "#e09048", "#c06c38", 620),
        tower(52, 3, "#8a4428", "#5c2818", "#6c301c", h=17).at(330, -206),
        land(dune, "#f4b058", "#b8602c", 120),
        *(camel("#54241c").scaled(0.86).at(x, dune(x) + 2) for x in (-396, -326, -256, -186)),
        hills(18, -130, 20, "#c87034", "#7c3820", 700),
    )


def water_town():
    def terrace(y, shade, *houses):
        return stack(*(house(w, h, shade, LAMPLIGHT).at(x, y) for x, w, h in houses))

    return stack(
        sky("#3c4484", "#a878a8", "#f8c0a0"),
        terrace(-190, "#b8a4bc", (-500, 110, 110), (-300, 90, 76), (-190, 80, 40), (200, 84, 44), (340, 96, 84), (540, 110, 116)),
        water(-190, "#c898a8", "#2c3868", "#ffe0c0"),
        bridge(330, 56, "#6c6c88").at(0, -180),
        terrace(-140, "#f4ece8", (-610, 130, 130), (-392, 120, 100), (-268, 100, 76), (278, 104, 80), (412, 130, 106), (620, 120, 124)),
        lantern_string(220, -226, 470, -250, 4, 20).mirrored(),
    )


def sky_lanterns():
    return stack(
        sky("#140c34", "#3c1c5c", "#a04468"),
        stars(7, 70),
        scatter(3, 70, (LEFT, TOP, RIGHT, -200), lambda d: sky_lantern(d.uniform(6, 14))),
        hills(23, -212, 20, "#44205c", "#6c2c60"),
        tower(58, 4, "#241034", LAMPLIGHT, "#180a28", "#a05878", h=17).at(-326, -178),
        hills(27, -166, 14, "#20102e", "#140a20"),
        scatter(9, 30, (LEFT, TOP, RIGHT, -170), lambda d: sky_lantern(d.uniform(18, 32)).rotated(d.uniform(-8, 8))),
        sky_lantern(62).rotated(6).at(318, -276),
    )


def new_year():
    bursts = ((-320, -296, 170, "#ffcc54"), (310, -304, 150, "#ff6c88"), (-540, -340, 120, "#6cd8ff"), (470, -350, 110, "#8cf0a8"), (120, -330, 130, "#c898ff"), (-130, -390, 120, "#ff8c54"))
    street = ((-560, 120, 2), (-400, 100, 1), (-250, 90, 1), (0, 170, 1), (250, 90, 1), (400, 100, 1), (560, 120, 2))
    return stack(
        sky("#0a0c28", "#1c1848", "#6c2844"),
        stars(5, 60),
        *(firework(size, color).at(x, y) for x, y, size, color in bursts),
        ground(-160, "#38141c", "#1c0a10"),
        *(tower(w, floors, "#701c20", LAMPLIGHT, "#1c1428", GOLD.dark, h=36).at(x, -156) for x, w, floors in street),
        lantern_string(330, -150, 660, -120, 5).mirrored(),
    )


def sea_of_clouds():
    return stack(
        sky("#7c94c8", "#f4c8b0", "#ffecc4"),
        orb(100, "#f0604c", "#ffc8a0").at(306, -272),
        crags("#8890b8", "#f4dcd0", -190, (-180, 190, 110), (-40, 150, 76), (150, 170, 92), (500, 210, 140)),
        billows(1, -196, "#fff4e8", "#e4bcc0"),
        crags("#44507c", "#b4a8c0", -120, (-600, 260, 230), (-410, 220, 96), (620, 220, 190)),
        pine("#1c4c44").scaled(0.86).at(-414, -208),
        billows(2, -136, WHITE, "#d0b8d0"),
        crane().flipped().at(268, -300),
        crane().flipped().scaled(0.72).at(378, -326),
    )


def autumn_temple():
    def maple(dice):
        color = dice.choice(("#d8341c", "#f06420", "#f89c2c", "#b8241c"))
        return star(dice.uniform(18, 32), color, None, points=7, inner=0.48).rotated(dice.uniform(0, 50))

    return stack(
        sky("#e8a868", "#fadca0", "#fff2cc"),
        hills(41, -262, 24, "#d4a080", "#f8dcac"),
        hills(44, -214, 18, "#c0703c", "#e0a058"),
        tower(60, 4, "#f4e4c4", "#8c2c1c", "#4c3038", h=17).at(312, -190),
        grove(4, 150, (LEFT, -196, RIGHT, -20), "#d8481c", "#ec7c24", "#f4b038", "#b0301c"),
        tree(5, 96, "#44241c", maple, 42, 5).at(-640, -160),
        tree(9, 64, "#44241c", maple, -70, 4).at(690, -290),
        flakes(8, 44, "#e4541c", 11),
    )


def harvest():
    def ear(dice):
        grains = (ellipse(6, 12, "#ffe084", "#b87c20", 0.8).rotated(28).at(3.5, -44 - 7 * i).mirrored() for i in range(5))
        return stack(path("M0 20V-76", stroke="#c8902c", width=2), *grains).rotated(dice.uniform(-6, 16))

    thatch = path("M-74-38L-48-78H48L74-38Z", linear("#e0b058", "#a87428"), "#7c5018", 2)
    farm = stack(rect(116, 42, fill="#f4e0b8").at(0, -21), rect(20, 32, 2, WOOD).at(0, -16), rect(18, 15, 2, WOOD).at(36, -22).mirrored(), thatch)
    haystack = path("M-28 0Q-30-34 0-48Q30-34 28 0Z", linear("#f8d068", "#c08828"), "#94641c", 1.5)
    return stack(
        sky("#3c8cd8", "#8cc8f0", "#e4f4f8"),
        streaks(WHITE, (-330, -326, 190), (380, -306, 220), (40, -370, 160)),
        hills(51, -250, 18, "#74a8a8", "#b8dcc4", 560),
        grove(2, 60, (LEFT, -228, RIGHT, -214), "#4c9450", "#6cac54"),
        hills(53, -210, 6, "#f8d458", "#d89828", 800),
        farm.at(-320, -196),
        *(haystack.scaled(size).at(x, y) for x, y, size in ((262, -192, 0.8), (330, -184, 1.1), (-222, -192, 0.6))),
        scatter(1, 110, (380, -110, RIGHT, 40), ear).mirrored(),
    )


def harbour():
    return stack(
        sky("#2c5c94", "#88b4c8", "#ffdca0"),
        orb(80, "#fff4c8", "#ffc878").at(300, -232),
        streaks("#ffe4c4", (380, -300, 190), (-170, -330, 200)),
        crags("#587c9c", "#a8b8b8", -218, (-560, 300, 84), (-110, 220, 40), (560, 280, 66)),
        water(-220, "#78b0bc", "#0c4470"),
        shimmer("#ffe8a8", 110).at(300, -220),
        junk("#c84c30").scaled(0.42).at(172, -204),
        junk("#c84c30").scaled(-0.6, 0.6).at(410, -178),
        junk("#c0301f").scaled(1.3).at(-330, -172),
        birds(WHITE, (236, -316), (268, -334), (-440, -330)),
    )


# Each scene, and how far the room lifts its picture.
SCENES = (
    (tea_house, 88),
    (moonlit_lake, 88),
    (bamboo_grove, 0),
    (peach_blossom, 0),
    (great_wall, 0),
    (sky_lanterns, 148),
    (karst_river, 0),
    (lotus_pond, 0),
    (winter_plum, 0),
    (desert_caravan, 0),
    (water_town, 148),
    (palace, 148),
    (new_year, 148),
    (sea_of_clouds, 148),
    (autumn_temple, 0),
    (harvest, 0),
    (harbour, 0),
)


def preview(scene):
    """The scene behind the far edge of a desk with a few cards on it."""
    hand = stack(*(card(face, "spade").at(0, -210).rotated(11 * (i - 2)) for i, face in enumerate(("10", "J", "Q", "K", "A"))))
    return stack(scene, table().at(0, 250), hand.scaled(0.8).at(0, 200)).at(0, 170).scaled(0.5).sized(480, 254)


for number, (draw, lift) in enumerate(SCENES, 1):
    scene = draw()
    picture(f"RoomSceneImg/bg_room_{number}.jpg", scene.at(0, lift).sized(1280, 720))
    picture(f"RoomSceneImg/PreView/bg_room_{number}_v.jpg", preview(scene))

# The floor beneath the desk, which start-up loads ahead.
picture("RoomSceneImg/bg_room_zbottom.jpg", rect(256, 64, fill=WOOD))
