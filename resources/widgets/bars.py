"""What the screens' top edges share: the boards' bar, and the halls' beam, counters and ticker."""

from kit import *

# Wide enough for any phone, so that the bars need no stretching.
BAR_W = 1920
TICKER_W, TICKER_H = 500, 44


def beam(h):
    """A lacquered beam with a gold moulding along its lower edge. Its shadow takes the last 8 of its height."""
    face = h - 8
    art = stack(
        rect(BAR_W, 8, fill=linear("#12030a90", "#12030a00")).at(0, face / 2 + 4),
        rect(BAR_W, face, fill=linear("#2c090d", "#5a1318", "#7a1a1e")),
        rect(BAR_W, face, fill=lattice(36, opacity=0.09)),
        rect(BAR_W, 9, fill=WOOD).at(0, face / 2 - 4.5),
        rect(BAR_W, 1.5, fill=GOLD.dark).at(0, face / 2 - 9),
        rect(BAR_W, 3, fill=GOLD).at(0, face / 2 - 1.5),
    )
    return art.at(0, -4).sized(BAR_W, h)


boards = pack("bg_top_sub", folder="Image/")
boards["bg_top_sub/bar.png"] = canvas(BAR_W, 100) + beam(88).at(0, -6) + plaque(w=480, h=88).at(0, -2)
boards["bg_top_sub/back.png"] = icon_button("back", 72, RED)

top = pack("HallTop")
top["HallTop/bar.png"] = beam(96)
top["HallTop/counter.png"] = pill(190, 44, linear("#0e0204", "#2c090d"), GOLD.dark, 1.5)
top["HallTop/coin.png"] = coin(46).shadow(1, 2).sized(52)
top["HallTop/points.png"] = (star(46, inner=0.56) + star(26, "#ffffff60", None, inner=0.56)).shadow(1, 2).sized(52)
top["HallTop/plus.png"] = round_button(icon("plus", 26, CREAM, 8), 52, JADE)
top["HallTop/back.png"] = icon_button("back", 72, RED)
top["HallTop/gear.png"] = icon_button("gear", 72)
top["HallTop/ranking.png"] = icon_button("chart", 72)

top["HallTop/ticker.png"] = pill(TICKER_W, TICKER_H, NIGHT + "c0", GOLD.mid + "90", 1.5)
top["HallTop/bugle.png"] = round_button(icon("horn", 28, CREAM, 5), 52, RED)
# Only shapes the ticker's clip, which keeps the text clear of the bugle.
top["HallTop/bg_notification.png"] = rect(TICKER_W - 56, TICKER_H - 4)
