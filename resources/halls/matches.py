"""The match hall: a card for each kind of match, and the prize board."""

from kit import *

from ._hall import sunburst

CARD_W, CARD_H = 596, 172
EMBLEM_X = -196
TAB_W, TAB_H = 256, 62


def match_card(tone, emblem):
    """The emblem stands in the light; the writing beside it, in the shade."""
    shade = rect(CARD_W - 22, CARD_H - 24, 17, linear((0.18, tone.edge + "00"), (0.4, tone.edge + "90"), to=(1, 0)))
    ground = tile(CARD_W, CARD_H, tone) + sunburst(CARD_W, CARD_H, (EMBLEM_X, 0)) + shade.at(0, -2)
    return ground + emblem.shadow(3, 4).at(EMBLEM_X, -2)


hall = pack("BiSaiHall")
hall["BiSaiHall/btn_xianshisai.png"] = match_card(
    RED, trophy(128).at(-8, 0) + icon_button("clock", 58, JADE).at(46, 34)
)
hall["BiSaiHall/btn_tiaozhan.png"] = match_card(
    PURPLE,
    card_fan([card("A", name, 66) for name in ("club", "heart", "spade")]).at(0, 16) + crown(72).at(0, -38),
)
hall["BiSaiHall/btn_hongfen.png"] = match_card(BLUE, red_envelope(112).rotated(-10) + coin(52).at(44, 34))

for name, words in (("front_xianshisai", "限时赛"), ("icon_tiaozhansai", "挑战赛"), ("icon_hongfensai", "红分赛")):
    hall.pair(f"BiSaiHall/{name}.png", lettering(words, 168, 54))

for name, color in (("yellow_renshu", GOLD.light), ("zi_ren", PURPLE.light), ("lv_renshu", JADE.light)):
    hall[f"BiSaiHall/icon_{name}.png"] = icon("user", 22, color, 5.5)
hall["BiSaiHall/online.png"] = pill(150, 30, NIGHT + "90")

for name, title, tone in (
    ("hong", "front_hong_baoming", GOLD),
    ("zi", "icon_zi_baoming", PURPLE),
    ("blue", "icon_blue_baoming", BLUE),
):
    # The fee is written in the dark strip.
    hall[f"BiSaiHall/btn_{name}_baoming.png"] = button(w=164, h=112, tone=tone, radius=22) + pill(
        124, 32, NIGHT + "c0"
    ).at(0, 21)
    hall.pair(f"BiSaiHall/{title}.png", text("报 名", 32, tone.ink))
# While the timed match runs, its button enters it.
hall.pair("BiSaiHall/front_hong_cansai.png", text("参 赛", 32, GOLD.ink))
hall["BiSaiHall/icon_coin.png"] = coin(26).sized(28)
hall["BiSaiHall/icon_zuanshi.png"] = gem(28)

hall["BiSaiHall/tab.png"] = tab(w=TAB_W, h=TAB_H)
for lit, unlit, words in (
    ("front_lingjiangbang_h", "front_linjiangbang_n", "领奖榜"),
    ("front_wodejiangpin_h", "front_wodejiangpin_n", "我的奖品"),
):
    hall.pair(f"BiSaiHall/{lit}.png", tab(words, TAB_W, TAB_H, selected=True))
    hall.pair(f"BiSaiHall/{unlit}.png", tab(words, TAB_W, TAB_H))

hall["BiSaiHall/row.png"] = list_row(520, 88) + emoji("🎁", 44).at(-208, 0)
hall["BiSaiHall/claim.png"] = button(w=132, h=62, tone=GOLD)

# The watermark keeps a short list from looking bare.
pack("bg_rankScrollview", folder="Pvr/")["bg_rankScrollview/board.png"] = (
    panel(572, 562, LACQUER, 20) + well(544, 476).at(0, 32) + trophy(200).faded(0.07).at(0, 60)
)
