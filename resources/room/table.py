"""The table's furniture and controls.

Every lettered frame has its twin `_f` in the traditional face, even where both scripts write its words alike; the
layout's traditional twin and the code name the twin for traditional readers.
"""

import math
import random

from kit import *

BAR_HEIGHT = 44
# Wider than half the screen, so that no edge shows while a bomb shakes the desk.
HALF_DESK = 700
TABLET_DESK_SCALE = 0.625
TABLET_LOGO_SCALE = 0.5693848


def half_desk(screen_height, depth):
    """The left half of the desk in a box as high as the screen. It ends in a gold line above the bottom bar."""
    far_edge = screen_height * (0.5 - 530 / 720)
    near_edge = screen_height / 2 - BAR_HEIGHT
    desk = table(1600, depth).at(0, far_edge + depth / 2) + rect(1600, 2, fill=GOLD.dark).at(0, near_edge - 1)
    above_bar = rect(1600, screen_height).at(0, -BAR_HEIGHT)
    return desk.clipped(above_bar).at(HALF_DESK / 2, 0).sized(HALF_DESK, screen_height)


def watermark():
    return text("斗地主", 70, "#06402c", serif=True, spacing=12).faded(0.3).sized(260, 90)


def crack():
    """What a bomb leaves in the felt."""
    chance = random.Random(7)
    lines = ""
    for ray in range(11):
        angle, reach = (ray + chance.uniform(-0.3, 0.3)) * math.tau / 11, chance.uniform(120, 190)
        spine = [(reach * step / 5, chance.uniform(-11, 11) if step else 0, 7 * (1 - step / 5)) for step in range(6)]
        edge = [(along, off + half) for along, off, half in spine] + [(a, o - h) for a, o, h in reversed(spine)]
        cos, sin = math.cos(angle), math.sin(angle)
        lines += "M" + "L".join(f"{a * cos - o * sin:.1f} {(a * sin + o * cos) / 2:.1f}" for a, o in edge) + "Z"
    scorch = glow(300, 150, NIGHT, 0.85)
    return stack(scorch, path(lines, "#ff9a3a").blurred(3), path(lines, "#1a0c08"), glow(70, 36, "#ffb050", 0.8)).sized(400, 210)


def top_panel():
    """Hangs from the top of the screen: two counters, and between them the places of the bottom cards."""
    sheet = rect(488, 116, 20, linear("#1c070ae6", "#2e0b10e6"), GOLD.mid + "a0", 1.5).at(0, -11)
    counter = pill(134, 34, "#00000070", GOLD.mid + "40", 1)
    place = rect(49, 66, 5, "#00000050", GOLD.mid + "40", 1) + suit("spade", 20).tinted(GOLD.mid).faded(0.2)
    return stack(
        sheet,
        (counter + coin(26).at(-51, 0)).at(-164, 14),
        (counter + icon("close", 22, GOLD.mid, 8).at(-47, 0)).at(164, 14),
        *(place.at(x, -2) for x in (-54, 0, 54)),
    ).sized(490, 96)


def wild_tag():
    """Hangs under the panel in a wild room: the badge that the wild cards wear, and room for the face's name."""
    plate = pill(132, 34, linear("#1c070ae6", "#2e0b10e6"), GOLD.mid + "a0", 1.5)
    badge = (circle(64, PURPLE, GOLD, 4) + star(46, GOLD, GOLD.edge, 1.2).at(0, -1)).fit(26)
    return stack(plate, badge.at(-46, 0)).sized(134, 36)


def caption(words, tone):
    outline = tone.edge + "70" if tone.ink == WHITE else None
    return text(words, 29, tone.ink, spacing=4, outline=outline).sized(96, 44)


def warning(words):
    """Shown over the cards, so it stands on solid lacquer inside a gold rim."""
    plate = rect(452, 76, 18, LACQUER, GOLD, 3) + rect(438, 62, 12, "none", GOLD.dark, 1.2, 0.6)
    return (plate + lettering(words, 250, 56)).shadow(2, 3).padded(8)


# The login scene loads these three, and the second only on a tablet.
for name, art in {
    "icon_zhuozi": half_desk(720, 820),
    "icon_zhuozi_ipad": half_desk(960, 1040).fit(HALF_DESK / TABLET_DESK_SCALE, 960 / TABLET_DESK_SCALE),
    "bottom_infobar_bg": rect(8, 8, fill="#1a1512"),
}.items():
    pack(name, folder="RoomSceneImg/")[f"{name}.png"] = art

frames = {
    "touch_area": rect(8, 8),
    "crack": crack(),
    "top_panel": top_panel(),
    "wild_tag": wild_tag(),
    "caption_base_chip": text("底注", 19, spacing=4).sized(56, 28),
    "btn_exit": icon_button("exit"),
    "btn_ranking": icon_button("chart"),
    "btn_menu": icon_button("menu"),
    "btn_sort": button("理牌", 128, 48, WOOD, "sort"),
    "f_ns": warning("要不起"),
    "f_ow": warning("牌型不符"),
}
for name, tone in (("jade", JADE), ("gold", GOLD)):
    frames[f"btn_{name}"] = button("", 158, 72, tone)
    frames[f"btn_{name}_wide"] = button("", 186, 72, tone)
for name, words, tone, can_be_disabled in (
    ("bujiao", "不叫", JADE, True),
    ("1fen", "1分", JADE, True),
    ("2fen", "2分", JADE, True),
    ("3fen", "3分", GOLD, False),
    ("buchu", "不出", JADE, True),
    ("tishi", "提示", JADE, False),
    ("chupai", "出牌", GOLD, True),
):
    frames[f"icon_{name}"] = caption(words, tone)
    if can_be_disabled:
        frames[f"icon_{name}_d"] = text(words, 29, "#55504a", spacing=4).sized(96, 44)
room = pack("GameRoomPack")
for name, art in frames.items():
    # Even words that both scripts write alike are lettered in each reader's face, which shapes 示 and 牌 its own way.
    if "CJK" in art.document(art.w, art.h):
        room.pair(f"GameRoomPack/{name}.png", art)
    else:
        room[f"GameRoomPack/{name}.png"] = art
room.pair("GameRoomPack/icon_doudizhu.png", watermark())
room.pair("GameRoomPack/icon_doudizhu_ipad.png",
          watermark().fit(round(260 / TABLET_LOGO_SCALE), round(90 / TABLET_LOGO_SCALE)))
room.pair("GameRoomPack/caption_multiple.png", text("倍数", 19, spacing=4).sized(56, 28))
room.pair("GameRoomPack/icon_chongxuan.png", caption("重选", JADE))
room.pair("GameRoomPack/btn_cancel_auto_play.png", button("取消托管", 250, 80, GOLD, "robot"))

roles = pack("RoomRole")
for name, who in (("dizhu", "landlord"), ("dizhupo", "landlady"), ("nannong", "farmer"), ("nvnong", "farm_girl")):
    roles[f"RoomRole/{name}.png"] = figure(who, pose="cards", legs=False).scaled(0.85)
