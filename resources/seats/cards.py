"""The playing cards, as the pieces that src/room/CardSprite.cpp puts together.

Every piece is drawn where it belongs on a card of the hand. A style scales it, and then pads it so that it lands there
when the code centres it on the point that the code has worked out.
"""

import math
from dataclasses import dataclass

from kit import *
from kit.cards import CARD_RED, jester

WIDTH, HEIGHT = 134, 180  # With the shadow.
FACE_WIDTH, FACE_HEIGHT, CORNER = 129, 174, 11
INDEX_X = -42
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
SUITS = {"square": "diamond", "plum": "club", "hearts": "heart", "spades": "spade"}
COLORS = {"red": CARD_RED, "black": INK}
COURTS = {
    "red": (("scholar", "maiden", "landlord"), linear("#fff1d0", "#f7c08e")),
    "black": (("farmer", "landlady", "landlord"), linear("#e6f3ee", "#9cc9c4")),
}


@dataclass(frozen=True)
class Style:
    """`index`, `pip` and `suit` are the nominal sizes of CCardManager::LoadCardSprite, `density` is SheetDensity."""

    pattern: str
    w: int
    h: int
    density: float
    shrink: int
    index: tuple
    pip: tuple
    suit: int = 38
    court_drop: int = 4

    def half(self, nominal):
        return nominal // (2 * self.shrink)

    def index_point(self):
        return self.half(self.index[0]) - self.w // 2, self.half(self.index[1]) - self.h // 2

    def suit_point(self):
        x, y = self.index_point()
        return x, y + self.half(self.index[1]) + self.half(self.suit)

    def pip_point(self):
        return self.w // 2 - self.half(self.pip[0]), self.h // 2 - self.half(self.pip[1])

    def court_point(self):
        return 0, self.court_drop // self.shrink

    def piece(self, art, point=(0, 0)):
        placed = art.scaled(self.w / WIDTH, self.h / HEIGHT).at(-point[0], -point[1])
        # Multiples of four points hold whole pixels at either density, on both sides of the centre.
        w, h = (4 * math.ceil(side / 4) for side in (placed.w + 2 * abs(placed.x), placed.h + 2 * abs(placed.y)))
        return placed.sized(w, h).scaled(self.density)

    def whole(self, art):
        return art.scaled(self.w / WIDTH, self.h / HEIGHT).sized(self.w, self.h).scaled(self.density)


HAND = Style("{}@2x.png", WIDTH, HEIGHT, 2, 1, (50, 70), (110, 120))
TABLE = Style("{}.png", 84, 112, 1.5, 2, (50, 70), (110, 120))
SMALL_HAND = Style("Small-{}@2x.png", 54, 72, 2, 1, (22, 28), (26, 32))
SMALL_TABLE = Style("Small-{}.png", 28, 38, 2, 2, (22, 28), (26, 32))


def blank():
    paper = linear("#ffffff", (0.45, "#fffdf6"), "#f1e8d2")
    sheet = rect(FACE_WIDTH, FACE_HEIGHT, CORNER, paper, "#b3a382", 1.2).shadow(1.2, 0.8, 0.6)
    return sheet + rect(FACE_WIDTH - 3, FACE_HEIGHT - 3, CORNER - 1.5, "none", WHITE, 1, 0.8)


def back():
    return blank() + card_back(FACE_WIDTH, FACE_HEIGHT)


def rank_index(rank, color):
    writing = text(rank, 50, color, serif=True, spacing=-5).outlined(color, 0.55)
    return writing.scaled(min(1, 42 / writing.w), 1).at(INDEX_X, -58)


def pip(name):
    red = name in ("heart", "diamond")
    paint = linear("#e2444a", "#b01c24") if red else linear("#4a4458", "#1a1720")
    return suit(name, 70, paint).at(21, 42)


def court(who, ground):
    """The figure, looking out of an arched window."""
    arch = "M-37 77V-30Q-37-62 0-77Q37-62 37-30V77Z"
    window = path(arch, ground) + path(arch, lattice(20, WHITE, 0.55))
    person = figure(who, legs=False).scaled(0.5).at(0, 19)
    frame = path(arch, stroke=GOLD.dark, width=3) + path(arch, stroke=GOLD.light, width=1)
    return ((window + person).clipped(path(arch, WHITE)) + frame).sized(78, 158).at(19, 1)


def joker_word(color):
    return column(*(text(letter, 31, color, serif=True).outlined(color, 0.4) for letter in "JOKER"), gap=-10).at(
        INDEX_X - 1, -3
    )


def joker(tone, color):
    halo = circle(84, radial(tone.light + "d0", tone.light + "00")) + rays(92, 12, tone.mid, 0.5)
    stars = stack(*(star(size, tone, tone.edge, 0.8).at(x, y) for size, x, y in ((20, 0, -86), (12, -22, -74), (12, 22, -74))))
    return canvas(WIDTH, HEIGHT) + joker_word(color) + (halo + stars + jester(tone, color).scaled(0.98)).at(17, 26)


def wild_logo():
    """It takes the place of a pip or of a court picture, so it leans to the left, where overlapping cards still show."""
    badge = circle(64, PURPLE, GOLD, 4) + star(46, GOLD, GOLD.edge, 1.2).at(0, -1)
    return badge.shadow(1, 1, 0.35).sized(70).at(-14, 11)


def add_style(sheet, style, with_courts):
    def add(name, art):
        sheet[style.pattern.format(name)] = art

    add("poker_bg", style.whole(blank()))
    add("poker_bg_back", style.whole(back()))
    for color_name, color in COLORS.items():
        for face, rank in enumerate(RANKS, 1):
            add(f"{color_name}-{face}", style.piece(rank_index(rank, color), style.index_point()))
        people, ground = COURTS[color_name]
        for letter, who in zip("JQK" if with_courts else "", people):
            add(f"{color_name}-{letter}", style.piece(court(who, ground), style.court_point()))
    for frame, name in SUITS.items():
        add(f"{frame}-small", style.piece(suit(name, 31).at(INDEX_X, -16), style.suit_point()))
        add(f"{frame}-big", style.piece(pip(name), style.pip_point()))
    for name, tone, color in (("small-joker", SILVER, "#454052"), ("big-joker", GOLD, CARD_RED)):
        add(name, style.whole(joker(tone, color)))


cards = pack("Card/CardView_Sml", png=True)
add_style(cards, HAND, with_courts=True)
add_style(cards, TABLE, with_courts=True)
cards["laiziLogo.png"] = HAND.piece(wild_logo())
cards["laiziSmallLogo.png"] = TABLE.piece(wild_logo())

small_cards = pack("Card/SmallCardView_Sml", png=True)
add_style(small_cards, SMALL_HAND, with_courts=False)
add_style(small_cards, SMALL_TABLE, with_courts=False)
