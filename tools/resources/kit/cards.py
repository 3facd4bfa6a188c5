"""Playing cards."""

from .art import canvas, column, stack
from .backdrops import lattice
from .palette import GOLD, INK, PAPER, RED, SILVER
from .props import coin
from .shapes import circle, path, rect
from .writing import text

CARD_RED = "#c8242b"
# Cards are drawn at this size and scaled.
WIDTH, HEIGHT = 132, 178

_SUITS = {
    "spade": "M0-48C-14-26-44-12-44 11C-44 33-16 39-4 20Q-6 38-18 48H18Q6 38 4 20C16 39 44 33 44 11C44-12 14-26 0-48Z",
    "heart": "M0 46C-12 26-46 4-46-20C-46-48-10-52 0-24C10-52 46-48 46-20C46 4 12 26 0 46Z",
    "club": "M-11-7A22 22 0 1 1 11-7A22 22 0 1 1 4 20Q6 38 18 48H-18Q-6 38-4 20A22 22 0 1 1-11-7Z",
    "diamond": "M0-49Q16-22 39 0Q16 22 0 49Q-16 22-39 0Q-16-22 0-49Z",
}


def _color(suit_name):
    return CARD_RED if suit_name in ("heart", "diamond") else INK


def suit(name, size=48, color=None):
    """A "spade", "heart", "club" or "diamond"."""
    return path(_SUITS[name], color or _color(name)).sized(100).fit(size)


def _blank():
    return rect(WIDTH, HEIGHT, 11, PAPER, PAPER.edge, 1.5)


def jester(tone, color):
    bells = (circle(11, GOLD, GOLD.edge, 1.5).at(x, y) for x, y in ((-36, -8), (0, -45), (36, -8)))
    return stack(
        circle(48, "#fbd9b2", INK, 2).at(0, 16),
        path("M-13 17q4-6 8 0M5 17q4-6 8 0M-9 28q9 8 18 0", stroke=INK),
        circle(8, color).at(0, 23),
        path("M-12 2Q-14-26 0-42Q14-26 12 2Z", tone, INK),
        path("M0 3Q6-34 36-12Q22-12 23 5Z", color, INK).mirrored(),
        rect(52, 9, 4, tone, INK).at(0, 4),
        *bells,
    )


def card(rank="", suit_name=None, w=WIDTH, h=None):
    """A card's face. `rank` is "A", "2" ... "10", "J", "Q", "K", "joker" or "JOKER" (the big one); "" is blank."""
    art = _blank()
    if rank in ("joker", "JOKER"):
        tone, color = (GOLD, CARD_RED) if rank == "JOKER" else (SILVER, "#454052")
        letters = column(*(text(letter, 27, color, serif=True) for letter in "JOKER"), gap=-9)
        art += letters.at(-44, -14) + jester(tone, color).at(16, 30)
    elif rank:
        index = text(rank, 46, _color(suit_name), serif=True, spacing=-4)
        art += index.scaled(min(1, 44 / index.w), 1).at(-39, -59) + suit(suit_name, 31).at(-39, -19)
        art += suit(suit_name, 66).at(22, 44)
    return art.scaled(w / WIDTH, (h or w * HEIGHT / WIDTH) / HEIGHT)


def card_back(w=WIDTH, h=None, tone=RED):
    art = _blank() + stack(
        rect(WIDTH - 14, HEIGHT - 14, 7, tone),
        rect(WIDTH - 28, HEIGHT - 28, 4, lattice(26, GOLD.light, 0.45), GOLD.light, 2),
        circle(66, tone.dark, GOLD.light, 2),
        coin(52),
    )
    return art.scaled(w / WIDTH, (h or w * HEIGHT / WIDTH) / HEIGHT)


def card_fan(cards, spread=16):
    """Drawings of cards, fanned `spread` degrees apart."""
    w, h, middle = cards[0].w, cards[0].h, (len(cards) - 1) / 2
    fanned = (one.shadow(w / 70, w / 90).at(0, -h * 0.75).rotated((i - middle) * spread) for i, one in enumerate(cards))
    return canvas(w * 1.1 + h * min(2, middle * spread / 25), h * 1.3) + stack(*fanned).at(0, h * 0.7)
