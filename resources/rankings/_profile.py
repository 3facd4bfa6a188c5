"""Where the own profile board puts its parts, shared by its picture and its layout."""

from kit import *

# The board's columns by their left and right edges, in the content node's space: the player's card, the record and
# the social accounts.
PROFILE_CARD = (-574, -256)
PROFILE_RECORD = (-240, 266)
PROFILE_SOCIAL = (282, 574)
PROFILE_COLUMN_H = 548

# The record's rows (sex, age, coins, level, wins, win rate, time online) and the social accounts' groups, by their
# middles; y points up, as in a layout.
PROFILE_ROWS = tuple(207 - 69 * row for row in range(7))
PROFILE_SOCIAL_ROWS = tuple(200 - 133 * group for group in range(4))

PROFILE_AVATAR = (-452, 172)
PROFILE_AVATAR_SIZE = 156


def _middle(column):
    return (column[0] + column[1]) / 2


def _width(column):
    return column[1] - column[0]


def profile_board():
    """The three columns sunk into one dialog, with the record's rows striped and a light behind the avatar."""
    art = dialog(1200, 600)
    for column in (PROFILE_CARD, PROFILE_RECORD, PROFILE_SOCIAL):
        art += well(_width(column), PROFILE_COLUMN_H).at(_middle(column), 0)

    x, y = PROFILE_AVATAR
    art += glow(300, 260, opacity=0.45).at(x, -y) + rays(280, 20, opacity=0.22).at(x, -y)
    art += divider(_width(PROFILE_CARD) - 40).at(_middle(PROFILE_CARD), -(-98))
    # Where the phone binding is, for a player who has one, a cloud keeps the card from looking unfinished.
    clouds = cloud(150).at(-40, -8) + cloud(110).mirrored().at(52, 14)
    art += clouds.faded(0.16).at(_middle(PROFILE_CARD), -(-156))

    for index, row in enumerate(PROFILE_ROWS):
        stripe = list_row(_width(PROFILE_RECORD) - 24, 60).faded(0.55 if index % 2 == 0 else 0.3)
        art += stripe.at(_middle(PROFILE_RECORD), -row)
    for row in PROFILE_SOCIAL_ROWS[1:]:
        art += divider(_width(PROFILE_SOCIAL) - 40).at(_middle(PROFILE_SOCIAL), -(row + 67))
    return art


def profile_frame(size):
    """The gold frame over the avatar, open in the middle, which is also the button that changes it."""
    rim = rect(size - 6, size - 6, size * 0.19, "none", GOLD, 7).shadow(1, 2, 0.5)
    inner = rect(size - 18, size - 18, size * 0.16, "none", GOLD.dark, 2)
    return canvas(size) + rim + inner


def profile_badge(symbol, size, tone):
    """A small round badge that sits on the frame's corner."""
    return (circle(size - 4, tone, GOLD.light, 2.5) + icon(symbol, size * 0.52, WHITE, 4)).shadow(1, 2, 0.4).sized(size)
