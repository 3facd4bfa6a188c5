"""The help board's title and the pictures of its page: the headings of its sections and two views of the table,
which show only what the table has."""

from kit import *

PAGE_W = 1100
FOLDER = "Image/helphtml/"

board = pack("HelpBoard")
board.pair("HelpBoard/icon_bangzhu.png", lettering("游戏帮助", 260, 54))


def heading(words, symbol):
    """A lacquer plaque on a gold rule across the page. Its words read the same in both scripts; `_f` letters them
    in the traditional face."""
    rule = stack(
        rect(PAGE_W - 80, 3, 1.5, linear(GOLD.light, GOLD.dark)),
        *(path("M0-7L7 0 0 7-7 0Z", GOLD, GOLD.edge, 1).at(x, 0) for x in (-(PAGE_W - 80) / 2, (PAGE_W - 80) / 2)),
    )
    plaque = stack(
        pill(230, 36, linear(RED.mid, RED.dark), GOLD.mid, 2),
        pill(220, 28, "none", GOLD.light + "80", 1),
        circle(28, GOLD, GOLD.edge, 1.2).at(-88, 0),
        icon(symbol, 18, RED.dark, 4).at(-88, 0),
        text(words, 22, CREAM, serif=True, spacing=0.4).at(10, 0),
    )
    return (canvas(PAGE_W, 38) + rule + plaque.shadow(1, 1.5, 0.4)).sized(PAGE_W, 38)


for name, words, symbol in (
    ("rule", "玩法", "cards"),
    ("grade", "得分", "trophy"),
    ("operation", "操作", "menu"),
    ("FAQ", "答疑", "help"),
    ("feedback", "留言", "mail"),
    ("about", "版本", "info"),
):
    picture_pair(f"{FOLDER}{name}.png", heading(words, symbol))


# Two views of the table, which the operation tips point at.

SHOT_W, SHOT_H = 540, 290
MARK = "#ffe14a"


def table_view():
    felt = canvas(SHOT_W, SHOT_H) + rect(SHOT_W, SHOT_H, fill=linear("#3a0d12", "#1c0a0c"))
    return felt + table(SHOT_W + 180, SHOT_H + 60).at(0, 40)


def framed(art):
    shape = rect(SHOT_W, SHOT_H, 14, WHITE)
    return (art.clipped(shape) + rect(SHOT_W - 3, SHOT_H - 3, 13, "none", GOLD.mid, 3)).shadow(2, 3, 0.4)


def hand(ranks, raised=(), w=60, gap=34, y=98):
    cards = []
    middle = (len(ranks) - 1) / 2
    for i, (rank, suit_name) in enumerate(ranks):
        lift = -20 if i in raised else 0
        cards.append(card(rank, suit_name, w).shadow(1, 1.5, 0.35).at((i - middle) * gap, y + lift))
    return stack(*cards)


def finger(size=44):
    return emoji("👆", size).shadow(1, 2, 0.4)


def arrow(data, color=MARK):
    return stack(
        path(data, stroke=OUTLINE, width=7, opacity=0.5),
        path(data, stroke=color, width=4).dashed(10, 6),
    )


def auto_play_menu():
    """The table's menu, opened from its corner button, with the auto-play entry ringed in yellow."""
    ranks = [(r, s) for r, s in zip("3456789JQK", ["spade", "heart", "club", "diamond"] * 3)]
    art = table_view() + hand(ranks, gap=30).at(-50, 0)
    shade = rect(230, SHOT_H, fill=linear(NIGHT + "00", (0.3, NIGHT + "d8"), NIGHT + "f4", to=(1, 0)))
    art += shade.at(SHOT_W / 2 - 115, 0)
    entries = (("退出", "exit", RED), ("设置", "gear", JADE), ("托管", "robot", JADE), ("奖励", "gift", JADE))
    for index, (words, symbol, tone) in enumerate(entries):
        art += button(words, 136, 50, tone, symbol).at(190, -62 + 54 * index)
    art += icon_button("menu", 40).at(242, -118)
    art += rect(150, 62, 24, "none", MARK, 4).at(190, 46) + finger().at(250, 64)
    return framed(art)


def slide_selection():
    """A finger slides over five cards, which rise, and drags them out together."""
    ranks = [("3", "club"), ("4", "heart"), ("5", "spade"), ("6", "diamond"), ("7", "club"), ("7", "heart"),
             ("9", "spade"), ("10", "heart"), ("J", "club"), ("K", "diamond"), ("A", "spade"), ("2", "heart")]
    art = table_view() + hand(ranks, raised=range(5), gap=36, y=102)
    art += arrow("M-212 60H-50") + finger().at(-40, 88)
    played = hand(ranks[:5], w=46, gap=22, y=-70).faded(0.9)
    art += arrow("M-130 30Q-120-30-70-60") + played
    return framed(art)


picture_pair(f"{FOLDER}tuoguan.jpg", auto_play_menu())
picture(f"{FOLDER}tuozhuai.jpg", slide_selection())
