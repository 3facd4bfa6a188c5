"""What stands at a seat, the turn clock and the table's menu."""

from kit import *

AVATAR = 104

room = pack("GameRoomPack")

for name, words, tone in (
    ("f_a0", "不叫", SILVER),
    ("f_a1", "1分", GOLD),
    ("f_a2", "2分", GOLD),
    ("f_a3", "3分", GOLD),
    ("f_cl", "叫地主", GOLD),
    ("f_nr", "不抢", SILVER),
    ("f_rl", "抢地主", GOLD),
    ("f_no", "不出", SILVER),
):
    room.pair(f"GameRoomPack/{name}.png", lettering(words, h=54, tone=tone).shadow(2, 2).padded(5))


def ring():
    """Goes round an avatar, and leaves it clear whether it is drawn under or over it."""
    rim = circle(AVATAR + 12, "none", GOLD, 7) + circle(AVATAR + 13, "none", GOLD.edge, 1.2)
    return rim.shadow(1.5, 1.5).sized(AVATAR + 20)


def role_badge(who, tone):
    head = portrait(who, 46, tone=tone).clipped(circle(46))
    return (circle(54, GOLD, GOLD.edge, 1.2).shadow(1.5, 2) + head).sized(62)


def points(size):
    return star(size, linear("#b8f5d8", JADE.mid), JADE.edge, 1.5, inner=0.55)


def counter(w, h=32):
    return pill(w, h, NIGHT + "b0", GOLD.mid + "80", 1.2)


ready = round_button(icon("check", 30, WHITE, 8), 52, JADE)
room.pair("GameRoomPack/icon_ready.png", row(ready, lettering("准备", h=50), gap=2).padded(2))
room["GameRoomPack/icon_dizhu.png"] = role_badge("landlord", GOLD)
room["GameRoomPack/icon_nongmin.png"] = role_badge("farmer", JADE)
room["GameRoomPack/icon_head_boy.png"] = portrait("farmer", AVATAR, tone=BLUE).clipped(circle(AVATAR))
room["GameRoomPack/icon_head_girl.png"] = portrait("farm_girl", AVATAR, tone=PINK).clipped(circle(AVATAR))
room["GameRoomPack/head_ring.png"] = ring()
room["GameRoomPack/name_plate.png"] = panel(164, 66, radius=14) + coin(24).at(-56, 14)
room["GameRoomPack/own_counter.png"] = counter(196)
# The bottom seat's head button is invisible, so its ring comes with the coin, which every view of the seat shows.
room["GameRoomPack/own_ring_and_coin.png"] = canvas(200) + ring().at(-36, -32) + coin(30).at(82, 78)
room["GameRoomPack/own_points.png"] = points(30)
room["GameRoomPack/own_add.png"] = icon_button("plus", 42, JADE)
room["GameRoomPack/card_count.png"] = (
    (rect(50, 66, 6, PAPER, PAPER.edge, 1).shadow(1.5, 2) + rect(43, 59, 4, RED))
    + rect(37, 53, 2, lattice(13, GOLD.light, 0.16), GOLD.light, 1.2)
).sized(58, 74)
room.pair("GameRoomPack/auto_play.png", button("托管", 116, 48, BLUE, symbol="robot"))
room.pair("GameRoomPack/btn_ready.png", button("准备", 208, 76, GOLD))
room.pair("GameRoomPack/btn_change.png", button("换桌", 208, 76, JADE))


def alarm_clock(tilt):
    bell = path("M-13 4A13 13 0 0 1 13 4Z", GOLD, GOLD.edge, 1.5) + circle(6, GOLD, GOLD.edge, 1).at(0, -11)
    foot = path("M0 32V41", stroke=GOLD.edge, width=7) + path("M0 32V41", stroke=GOLD.mid, width=4)
    body = stack(
        bell.at(0, -37).rotated(38).mirrored(),
        foot.rotated(35).mirrored(),
        circle(72, GOLD, GOLD.edge, 1.5),
        circle(57, radial(WHITE, (0.8, PAPER.light), "#e4d6b4"), GOLD.dark, 1.5),
        ring_of(rect(1.5, 3, fill=GOLD.dark), 12, 25),
    )
    ringing = path("M-44-22Q-42-36-30-44M-50-26Q-47-41-35-49", stroke=GOLD.light, width=2.2).mirrored()
    art = body.rotated(tilt).shadow(2, 2, 0.5)
    return (art + ringing if tilt else art).sized(104)


clock = pack("SubPack/Clock")
for number, tilt in enumerate((0, -12, 12, -8, 8), 1):
    clock[f"Clock/an_clock{number}.png"] = alarm_clock(tilt)

menu = pack("OperBoard")
menu["OperBoard/shade.png"] = rect(
    320, 720, fill=linear(NIGHT + "00", (0.3, NIGHT + "d8"), NIGHT + "f4", to=(1, 0))
)
for name, words, symbol, tone in (
    ("quit", "退出", "exit", RED),
    ("settings", "设置", "gear", JADE),
    ("auto_play", "托管", "robot", JADE),
    ("rewards", "奖励", "gift", JADE),
):
    menu.pair(f"OperBoard/{name}.png", button(words, 196, 72, tone, symbol))
menu["OperBoard/bar.png"] = panel(520, 56, LACQUER, 28)
menu["OperBoard/counter.png"] = counter(210, 36)
menu["OperBoard/coin.png"] = coin(34)
menu["OperBoard/points.png"] = points(34)
menu["OperBoard/add.png"] = icon_button("plus", 46, JADE)
