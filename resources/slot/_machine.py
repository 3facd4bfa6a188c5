"""The measures that the slot machine's layout shares with its drawings: all from the middle of the reels, y up."""

from kit import *

REEL_X = (-330, 0, 330)
WINDOW = (952, 376)
COLUMN_W = 314
FRAME = (1004, 424)

CABINET = (1240, 712)
CABINET_Y = 12
BULB_Y = 344
BULB_XS = [270 + 34 * k for k in range(7)]
TITLE_Y = 320
ROW_Y = 242
DECK_Y = -280


def bulbs(lit):
    """One row of the marquee on each side of the title; `lit` picks the bulbs that shine, by their place in the row."""
    art = canvas(2 * BULB_XS[-1] + 48, 48)
    for k, x in enumerate(BULB_XS):
        if lit(k):
            bulb = glow(46, color="#ffe27a", opacity=0.95) + circle(20, radial("#ffffff", (0.45, "#fff2a8"), "#f5b92e"))
        else:
            continue
        art += bulb.at(x, 0) + bulb.at(-x, 0)
    return art


def cabinet():
    """Lacquer in a gold case: unlit bulbs along the top, lanterns at the sides and a deck for the controls."""
    w, h = CABINET
    unlit = circle(16, radial("#8a5a2a", "#4a2410"), GOLD.dark, 1.5)
    dim_bulbs = stack(*(unlit.at(x, 0).mirrored() for x in BULB_XS))
    deck = stack(
        rect(w - 44, 124, 26, linear("#4a1216", "#2c090d"), GOLD.mid + "b0", 2),
        rect(w - 60, 2, fill=GOLD.light, opacity=0.35).at(0, -56),
    )
    body = stack(
        rect(w, h, 44, GOLD, GOLD.edge, 2).shadow(6, 6, 0.6),
        rect(w - 16, h - 16, 38, WOOD, WOOD.edge, 1.5),
        rect(w - 30, h - 30, 30, linear("#8e2226", "#5a1217", "#3a0d12")),
        rect(w - 30, h - 30, 30, lattice(56, GOLD.mid, 0.1)),
        glow(w * 0.95, h * 0.9, "#ff9a4a", 0.3).at(0, 20),
        rays(760, 24, "#ffd873", 0.22).scaled(1.4, 0.5).at(0, CABINET_Y - TITLE_Y + 10),
    )
    lanterns = lantern(50, 70).at(w / 2 - 58, -40).mirrored()
    return stack(
        body,
        dim_bulbs.at(0, CABINET_Y - BULB_Y),
        lanterns,
        deck.at(0, CABINET_Y - DECK_Y),
    ).sized(w, h)


def reel_frame():
    """The window of the reels: three drums of paper between gold rods, and arrows for the line that pays."""
    w, h = FRAME
    drum = linear("#d9c39a", (0.22, "#fffaf0"), (0.5, "#ffffff"), (0.78, "#fffaf0"), "#d9c39a")
    columns = stack(*(rect(COLUMN_W, WINDOW[1], 0, drum).at(x, 0) for x in REEL_X))
    rods = stack(*(rect(8, WINDOW[1] + 6, 3, linear(GOLD.light, GOLD.dark, to=(1, 0))).at(x, 0) for x in (-165, 165)))
    arrow = path("M0-16L20 0L0 16Z", RED, GOLD.light, 2).shadow(1, 1.5)
    return stack(
        rect(w, h, 26, GOLD, GOLD.edge, 2).shadow(4, 5, 0.55),
        rect(w - 14, h - 14, 20, linear(GOLD.dark, GOLD.mid), WOOD.edge, 1),
        rect(WINDOW[0] + 4, WINDOW[1] + 4, 6, NIGHT),
        columns,
        rods,
        arrow.at(-w / 2 + 4, 0),
        arrow.flipped().at(w / 2 - 4, 0),
    ).sized(w, h)


def shade(top):
    """The dark that rounds a drum towards its edge."""
    fade = linear("#2a0a0c99", (0.55, "#2a0a0c22"), "#2a0a0c00")
    art = rect(COLUMN_W, 110, fill=fade)
    return (art.scaled(1, 1) if top else art.scaled(1, -1)).nine_patch(0, 0)


def money_well(w=330, h=54):
    return pill(w, h, linear("#0e0204", "#2c090d"), GOLD.mid, 2) + coin(46).shadow(1, 2).at(28 - w / 2, 0)


def tip_banner(w=560, h=54):
    return pill(w, h, linear("#5a1217e0", "#2c090de0"), GOLD.mid, 2).nine_patch(27, 26)


def tip_shine(w=560, h=54):
    return glow(w, h * 1.6, "#ffd873", 0.28) + sparkle(44).at(24 - w / 2, 0) + sparkle(30).at(w / 2 - 22, -6)


def bet_frame(w=620, h=100):
    return rect(w, h, 26, linear("#1a0507", "#3a1014"), GOLD.mid, 2).nine_patch(30)


def round_control(name, tone=JADE):
    return icon_button(name, 76, tone)


HELP = (1200, 704)
HELP_TITLE_Y = HELP[1] / 2 - 40
BIG_ROW = (540, 78)
SMALL_ROW = (364, 52)
SMALL_ROW_XS = (-380, 0, 380)
SMALL_ROW_Y = 76  # The first line; each next one stands 60 lower.


def help_board():
    """Coins and lanterns at the plaque, so that the title label sits on something festive."""
    return dialog(*HELP, "", plaque_width=520) + stack(
        coin_pile(2, 90).at(-330, 40 - HELP[1] / 2),
        coin_pile(2, 90).flipped().at(330, 40 - HELP[1] / 2),
    )


def paytable_well():
    return well(1140, 520)


def pay_row(w, h, highlighted):
    return list_row(w, h, highlighted)
