"""The lobby's pictures: its room, its three large buttons, its small entries, and their lights."""

from kit import *

from ._scene import gate_stage, tea_house

CARD_W, CARD_H = 294, 326
QUICK_W, QUICK_H = 592, 116

# Larger than the design, because it is the one picture that fills a dense screen for long.
picture("Image/lobby.jpg", tea_house().scaled(1.5))
picture("Image/lobby_gate.png", gate_stage().scaled(1.5))
picture("Image/lobby_mascot_shape.png", figure("maiden").tinted(NIGHT).scaled(1.5))


def logo():
    """The game's name on a signboard that hangs from the beam, between a landlord and a farmer."""
    return canvas(460, 112) + stack(
        portrait("landlord", 84, "laugh").rotated(-12).at(-152, -8),
        portrait("farmer", 84, "laugh").flipped().rotated(12).at(152, -8),
        plaque(w=440, h=104).at(0, 4),
        lettering("斗地主", 236, 92).shadow(1.5, 2).at(0, 0),
        sparkle(26).at(-96, -28),
        sparkle(18).at(104, 22),
    )


top = pack("HallTop")
top.pair("HallTop/icon_title.png", logo())
top["HallTop/head_frame.png"] = rect(78, 78, 15, "none", GOLD, 5).outlined(GOLD.edge, 1.2).shadow(1.5, 2).sized(88)

sheet = pack("MainHallSprite")


def frame(name, art):
    """A frame; one with words has its twin, lettered in the traditional face even where both scripts write alike."""
    if "CJK" in art.document(art.w, art.h):
        sheet.pair(f"MainHallSprite/{name}.png", art)
    else:
        sheet[f"MainHallSprite/{name}.png"] = art


def hall_card(tone):
    """A tile with a sunburst, and a dark band at its foot for the caption."""
    inside = rect(CARD_W - 23, CARD_H - 25, 17).at(0, -2)
    band = stack(
        path("M-150 66Q0 40 150 66V170H-150Z", linear(tone.edge + "d8", NIGHT + "f0")),
        path("M-150 66Q0 40 150 66", stroke=GOLD.mid, width=2.5),
    )
    return tile(CARD_W, CARD_H, tone) + stack(rays(400, 18, "#fff3c0", 0.4).at(0, -30), band).clipped(inside)


def above_band(art):
    """What stands on a hall card, cut off by the band. It may rise over the card's upper edge."""
    return art.clipped(path("M-150-190H150V63Q0 37-150 63Z", WHITE)).at(0, 55).sized(CARD_W, 250)


def classic_players():
    hand = card_fan([card(rank, "spade", 74) for rank in ("10", "J", "Q", "K", "A")], 17)
    return above_band(
        stack(
            hand.at(0, -96),
            figure("farmer", "wink", "rest", legs=False).flipped().scaled(0.66).shadow().at(62, -2),
            figure("landlord", "laugh", "cards", legs=False).scaled(0.76).shadow().at(-48, -14),
        )
    )


def match_prizes():
    confetti = (
        rect(11, 6, 1.5, tone.light).rotated(x * 3).at(x, y)
        for tone, x, y in ((JADE, -104, -112), (PINK, -74, -134), (GOLD, 108, -98), (BLUE, 84, -132), (GOLD, -118, -58), (PINK, 120, -52))
    )
    return above_band(
        stack(
            *confetti,
            glow(250, color="#fff0b0", opacity=0.7).at(0, -46),
            trophy(168).shadow().at(0, -34),
            crown(74).rotated(12).shadow().at(12, -132),
            coin_pile(2, 108).at(-84, 22),
            coin_pile(2, 108).flipped().at(84, 22),
            sparkle(36).at(-40, -76),
        )
    )


def card_caption(title, line):
    return canvas(250, 92) + lettering(title, 226, 62).at(0, -15) + text(line, 19, "#ffe9c0", spacing=2).at(0, 31)


def quick_start_button():
    waves = cloud(150, "#fff6d0", GOLD.dark).faded(0.5).flipped().at(218, 16)
    face = rect(QUICK_W - 16, QUICK_H - 18, 26).at(0, -2)
    return button("", QUICK_W, QUICK_H, GOLD, radius=30).sized(QUICK_W, QUICK_H) + waves.clipped(face)


frame("btn_classic", hall_card(JADE))
frame("btn_match", hall_card(PURPLE))
frame("btn_quick", quick_start_button())
frame("logo_classic", classic_players())
frame("logo_match", match_prizes())
frame("logo_quick", card_fan([card("joker", w=66), card("JOKER", w=66)], 26).rotated(-8).sized(150, 124))

captions = {
    "HallFont": card_caption("经典场", "三人对局 · 四种场次"),
    "MatchFont": card_caption("比赛场", "限时争霸 · 赢取大奖"),
    "StartFont": lettering("快速开始", 310, 80, RED, spacing=0.12),
}
simplified, traditional = pack("Language/ZH"), pack("Language/ZW")
for name, art in captions.items():
    simplified[f"ZH/{name}.png"] = art
    traditional[f"ZW/{name}.png"] = art.traditional()
    twin_of(f"ZH/{name}.png", f"ZW/{name}.png")


def caption(words):
    return text(words, 21, "#ffe9b8", spacing=2, outline="#2a0a0c").sized(92, 30)


def entry(subject, tone=WOOD, words=None):
    """A small entry: its subject on a disc, over the place of its caption. Its words are ones that both scripts write
    alike; `frame` letters its twin in the traditional face."""
    art = canvas(96, 104) + round_button(size=80, tone=tone).at(0, -11) + subject.shadow(1, 2).at(0, -15)
    return art + caption(words).at(0, 36) if words else art


def notice_scroll():
    rod = rect(56, 9, 4, GOLD, OUTLINE, 1.5)
    lines = path("M-13-2H13M-13 6H13M-13 14H4", stroke=BROWN, width=2.5, opacity=0.7)
    paper = stack(rect(44, 50, 2, PAPER, OUTLINE, 1.5), lines, pill(20, 6, RED).at(0, -12))
    return stack(paper, rod.at(0, -25), rod.at(0, 25)).rotated(-8)


def gift_box(tone=RED):
    bow = path("M0-16Q-26-40-22-20Q-18-13 0-16Z", GOLD, OUTLINE, 1.8).mirrored()
    return stack(
        rect(46, 34, 4, tone, OUTLINE, 1.8).at(0, 12),
        bow,
        rect(54, 14, 4, tone, OUTLINE, 1.8).at(0, -9),
        rect(11, 45, 2, GOLD, OUTLINE, 1.5).at(0, 6.5),
    )


def rule_book():
    cover = rect(44, 54, 4, BLUE, OUTLINE, 1.8) + path("M-14-26V26M-21-14H-14M-21 0H-14M-21 14H-14", stroke=CREAM, width=1.5)
    label = rect(22, 36, 2, PAPER, OUTLINE, 1) + text("?", 30, RED.dark)
    return stack(rect(44, 52, 4, PAPER, OUTLINE, 1.5).at(4, 3), cover, label.at(4, -2)).rotated(-8)


def cake():
    """Its candle is the anniversary's number, which the lobby sets."""
    icing = path("M-24-2Q-24-8-18-8H18Q24-8 24-2V4Q18 12 12 4Q6 12 0 4Q-6 12-12 4Q-18 12-24 4Z", PAPER, OUTLINE, 1.5)
    return stack(pill(62, 7, GOLD, OUTLINE, 1.5).at(0, 22), rect(48, 24, 4, PINK, OUTLINE, 1.5).at(0, 8), icing).at(0, 6)


def wheel():
    tones = (RED, PAPER, JADE, PAPER, ORANGE, PAPER, BLUE, PAPER)
    slices = (path("M0 0L-12.6-30.5A33 33 0 0 1 12.6-30.5Z", tone.mid, GOLD.dark, 1).rotated(45 * i) for i, tone in enumerate(tones))
    bulbs = ring_of(circle(4, WHITE), 12, 35)
    return stack(circle(78, GOLD, GOLD.edge, 1.5), circle(65, GOLD.edge), *slices, bulbs, coin(24)).sized(80)


def store_button():
    return button("", 232, 88, RED).sized(232, 88) + coin_pile(5, 96).at(-64, -1)


def beam_entry(subject, words, tone):
    return canvas(80, 84) + round_button(size=72, tone=tone).at(0, -5) + subject.at(0, -11) + badge(words, 27, RED).at(0, 27)


frame("btn_notice", entry(notice_scroll(), JADE))
frame("btn_activity", entry(gift_box(), PURPLE))
frame("btn_help", entry(rule_book(), ORANGE))
frame("btn_exchange", entry(stack(money_bag(58, JADE).at(-5, 0), star(30, inner=0.56).at(18, 15)), RED))
frame("btn_masters", entry(crown(60), BLUE, "高手榜"))
sheet.pair("MainHallSprite/btn_anniversary.png", entry(cake(), RED, "周年卡"))
frame("btn_wheel", wheel())
frame("wheel_caption", caption("天天抽"))
frame("btn_store", store_button())
frame("btn_first_recharge", beam_entry(red_envelope(46).rotated(-12), "首充", ORANGE))
frame("btn_agent", beam_entry(portrait("scholar", 56).clipped(circle(56)).at(0, 4), "代理", JADE))

sheet.pair("MainHallSprite/icon_gonggao.png", caption("公告"))
sheet.pair("MainHallSprite/icon_huodong_j.png", caption("活动"))
sheet.pair("MainHallSprite/icon_bangzhu_j.png", caption("帮助"))
sheet.pair("MainHallSprite/front_hallduihuan.png", caption("兑换"))
frame("icon_shangchang_j", lettering("商城", 104, 52))


def level_lantern():
    """A lantern with the board on which the player's title is written."""
    chains = path("M-22-12L-44 34M22-12L44 34", stroke=GOLD.mid, width=2)
    sign = stack(rect(142, 54, 12, GOLD, GOLD.edge, 1.2), rect(133, 45, 9, LACQUER, LACQUER.edge, 1)).shadow(2, 3)
    light = lantern(96, 20, lit=False) + glow(70, 60, "#ffd27a", 0.85) + crown(46).shadow(1, 1)
    return canvas(160, 190) + chains + light.at(0, -32) + sign.at(0, 58)


frame("btn_level", glow(160, 150, opacity=0.5).at(0, -20).sized(160, 190) + level_lantern())
frame("bubble", bubble(300, 112, -0.9))
frame("rocket", stack(pill(5, 44, linear("#ffd873", "#ff7a3a00")).at(0, 12), sparkle(24).at(0, -12)).sized(24, 72))

GLINT = sparkle(32)
particles("Anim/particles/particle_pklord_deng.plist", glow(32, opacity=1), count=9, life=(2, 0.5), size=(12, 4),
          end_size=3, angle=(90, 50), speed=(14, 6), area=(90, 50), color="#ffe0a0")
particles("Anim/particles/lobby_quick.plist", GLINT, count=5, life=(1.4, 0.4), size=(26, 8), end_size=6,
          speed=(20, 8), area=(130, 60))
particles("Anim/particles/lobby_card.plist", GLINT, count=9, life=(2.2, 0.6), size=(22, 8), end_size=6,
          angle=(90, 25), speed=(16, 6), area=(240, 130))
particles("Anim/particles/lobby_firework.plist", GLINT, count=700, duration=0.12, life=(1, 0.2), size=(18, 5),
          end_size=5, speed=(62, 26), gravity=(0, -36), color="#ffe08a", end_color="#ff5a4a00")
