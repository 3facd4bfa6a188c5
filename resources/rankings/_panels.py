"""The surfaces of the player card and of the master ranking, and the measures that their layouts share with them."""

from kit import *

# The card's record, in the layout's units: its size, and where the avatar stands from its centre (y up).
RECORD = (1080, 600)
AVATAR = (-394, 178)
AVATAR_SIZE = 170
FACES_TRAY = (1080, 190)
FACES_VIEW = (920, 160)
RANK_LIST = (420, 720)

# The master ranking: its two panels, and the columns of its rows from the list's left edge.
SIDE_BOARD = (350, 620)
LIST_BOARD = (890, 620)
LIST_LEFT = -420  # The list's left edge, from the list board's centre.
LIST_TOP = 240    # The list's top, from the list board's centre (y up).
COLUMNS = (("排名", 76), ("玩家", 380), ("经验", 610), ("观战", 740))


def record_board():
    """A gold ring for the avatar, and a rule under the player's name, coins and id."""
    x, y = AVATAR
    ring = glow(AVATAR_SIZE + 90, opacity=0.35) + rect(AVATAR_SIZE + 14, AVATAR_SIZE + 14, 36, GOLD, GOLD.edge, 2).shadow()
    w, h = RECORD
    return (
        dialog(w, h)
        + ring.at(x, -y)
        + divider(w - 400).at(150, -88)
        + glow(300, 280, opacity=0.3).at(x, 40)
        + icon("star", 360, GOLD.mid, 3).faded(0.05).at(300, 120)
    )


def faces_tray():
    """The tray of the faces, which hangs under the record."""
    w, h = FACES_TRAY
    vw, vh = FACES_VIEW
    return panel(w, h, LACQUER) + well(vw + 16, vh + 12)


def faces_cover():
    """Lies over every face while none can be thrown."""
    vw, vh = FACES_VIEW
    return rect(vw, vh, 14, NIGHT, opacity=0.7) + icon("lock", 44, GOLD.mid).at(vw / 2 - 40, -vh / 2 + 36)


def rank_badge():
    """The card's master-ranking place, written by the code beside the cup."""
    return pill(196, 66, linear(GOLD.light, GOLD.mid), GOLD.edge, 2).shadow(1, 2) + trophy(48).at(-64, 0)


def iq_plate():
    return pill(196, 56, NIGHT + "c0", GOLD.mid + "90", 1.5) + text("智商", 26, GOLD.light).at(-50, 0)


def rank_list_board():
    w, h = RANK_LIST
    return dialog(w, h) + icon("trophy", 300, GOLD.mid, 3).faded(0.06)


def side_board():
    """A master lifts the cup under the title, which the code lays over the plaque's place."""
    w, h = SIDE_BOARD
    return (
        dialog(w, h)
        + rays(420, 16, opacity=0.5).at(0, 60)
        + glow(300, 300, opacity=0.5).at(0, 60)
        + figure("scholar", "laugh", "wave").scaled(0.95).at(0, 70)
        + trophy(104).at(84, 6)
        + pill(260, 54, NIGHT + "b0", GOLD.mid + "90", 1.5).at(0, 240)
        + text("经验越高，排名越前", 22, CREAM).at(0, 240)
    )


def list_board():
    """The headings of the columns above the list."""
    w, h = LIST_BOARD
    headings = stack(*(text(words, 24, GOLD.light).at(LIST_LEFT + x, -(LIST_TOP + 24)) for words, x in COLUMNS))
    watermark = icon("trophy", 300, GOLD.mid, 3).faded(0.07).at(0, 30)
    return dialog(w, h) + watermark + banner(w - 60, 44).at(0, -(LIST_TOP + 24)) + headings
