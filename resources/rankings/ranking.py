"""The ranking board: its tabs, the rows of its list and the rank digits."""

from kit import *

TAB_W, TAB_H = 212, 96
ROW_W, ROW_H = 820, 100
AVATAR_X, AVATAR = 150, 82

ranks = pack("RankingBoard")
ranks.pair("RankingBoard/icon_bisaipaiming.png", lettering("比赛排名", 260, 54))

ranks["RankingBoard/btn_blue.png"] = button("", TAB_W, TAB_H, BLUE, radius=18)
ranks["RankingBoard/btn_yellow.png"] = button("", TAB_W, TAB_H, GOLD, radius=18)


def caption(words, selected):
    return lettering(words, 124, 44, RED if selected else SILVER).sized(130, 48)


# The names of the captions, not selected and selected, and their words. The coin ranking's traditional pictures are
# named without the underscore.
CAPTIONS = (
    ("front_xianshisai_n", "front_ianshisai_h", "限时赛"),
    ("icon_tiaozhansai_n", "front_tiaozhansai_h", "挑战赛"),
    ("front_hongfensai_n", "front_hongfensai_h", "红分赛"),
)
for normal, chosen, words in CAPTIONS:
    ranks.pair(f"RankingBoard/{normal}.png", caption(words, False))
    ranks.pair(f"RankingBoard/{chosen}.png", caption(words, True))
for state, selected in (("n", False), ("h", True)):
    art = caption("财富榜", selected)
    ranks[f"RankingBoard/front_xbs_{state}.png"] = art
    ranks[f"RankingBoard/front_xbs_{state}f.png"] = art.traditional()
    twin_of(f"RankingBoard/front_xbs_{state}.png", f"RankingBoard/front_xbs_{state}f.png")

# The type icon that the tabs without coins keep.
ranks["RankingBoard/icon_gem.png"] = gem(50).shadow(1, 2).sized(58)
pack("LittleSprite")["LittleSprite/icon_coin_xiao.png"] = coin(44).shadow(1, 2).sized(50)

# Digits light enough to read on the gold of a medal as on the lacquer of a row.
for digit in "0123456789":
    ranks[f"RankingBoard/icon_{digit}.png"] = glyph(digit, 46, SILVER)


# The medals carry their numbers, so that a list that shows no digit on the podium still tells the places apart.
for rank in (1, 2, 3):
    ranks[f"RankingBoard/icon_no{rank}.png"] = medal(rank, 84).shadow(1, 2)


def ranking_row():
    """A row, with a gold ring where the avatar goes."""
    ring = circle(AVATAR + 8, "none", GOLD, 3) + circle(AVATAR + 1, NIGHT + "a0")
    return list_row(ROW_W, ROW_H) + ring.at(AVATAR_X - ROW_W / 2, 0)


ranks["RankingBoard/row.png"] = ranking_row()
ranks["RankingBoard/head.png"] = circle(AVATAR, GREY)
ranks["RankingBoard/me.png"] = seal("我", 56)
