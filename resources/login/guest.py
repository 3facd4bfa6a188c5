"""The board of a new guest, and the avatar chooser's frame around the chosen head."""

from kit import *

guest = pack("VisitorLogin")

PIPS = {
    1: [(0, 0)],
    2: [(-1, 1), (1, -1)],
    3: [(-1, 1), (0, 0), (1, -1)],
    4: [(x, y) for x in (-1, 1) for y in (-1, 1)],
    5: [(0, 0)] + [(x, y) for x in (-1, 1) for y in (-1, 1)],
    6: [(x, y) for x in (-1, 1) for y in (-1, 0, 1)],
}
for face, pips in PIPS.items():
    # As on a Chinese die, the one and the four are red.
    pip = circle(22 if face == 1 else 10, RED.mid if face in (1, 4) else BLUE.edge)
    die = stack(rect(52, 52, 12, PAPER.edge).at(0, 3), rect(52, 52, 12, PAPER), *(pip.at(13 * x, 13 * y) for x, y in pips))
    guest[f"VisitorLogin/dice_{face}.png"] = die.rotated(8 if face % 2 else -8).shadow(1.5, 2).sized(72)

for sex, word, tone in (("female", "女", PINK), ("male", "男", BLUE)):
    guest.pair(f"VisitorLogin/{sex}_check.png", button(word, 210, 84, tone, sex, radius=16))
    caption = row(icon(sex, 40, "#c9a582", 5), text(word, 34, "#c9a582"), gap=6)
    guest.pair(f"VisitorLogin/{sex}_uncheck.png", tab("", 210, 84).sized(210, 84) + caption.at(0, -2))

tick = round_button(icon("check", 56, WHITE, 8), 100, JADE)
guest["VisitorLogin/tick.png"] = tick.fit(44)
guest["VisitorLogin/name_field.png"] = field(440, 80)

picture("ZZHeader/icon_sel_touxiangkuang.png", canvas(312) + rect(298, 298, 4, "none", GOLD.edge, 20) + rect(300, 300, 4, "none", GOLD, 14) + tick.at(100, 100))

sources = pack("SubPack/uploadIcon")
sources.pair("uploadIcon/camera.png", button("拍照", 250, 84, JADE, "camera"))
sources.pair("uploadIcon/album.png", button("相册", 250, 84, JADE, "photo"))
