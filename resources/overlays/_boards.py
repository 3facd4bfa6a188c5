"""The boards that the popups stand on, and the measures that their layouts share with them."""

from kit import *

SETTINGS_SIZE = (1000, 520)
SETTINGS_TITLE_Y = SETTINGS_SIZE[1] / 2 - 40
PRIZE_BUBBLE = (112, -66, 640, 130)  # Centre and size, y down.

RESULT_SIZE = (860, 450)
RESULT_ROWS_Y = (50, -36, -122)  # From the board's centre, y up.


def window():
    return dialog(*SETTINGS_SIZE, "", paper=True)


def heading_with(title, extras):
    """A title for the settings board's plaque. Two popups share that board, so whatever else is fixed in one of them,
    given about the board's centre, comes with its title."""
    return stack(extras.at(0, SETTINGS_TITLE_Y), lettering(title, 220, 54))


def result_board():
    """A strip for the multipliers over three rows, of which the first is the local player's."""
    rows = (list_row(780, 80, highlighted=index == 0).at(0, -y) for index, y in enumerate(RESULT_ROWS_Y))
    return dialog(*RESULT_SIZE) + banner(800, 42).at(0, -120) + stack(*rows)


def level_board():
    """A sunburst for the badge, over a ribbon for the reward."""
    sparkles = ((-150, -110, 36), (160, -84, 44), (118, -140, 24), (-112, -10, 22))
    return dialog(620, 520, "") + stack(
        glow(460, 330, opacity=0.6).at(0, -62),
        rays(330, 16, opacity=0.8).scaled(1.35, 0.72).at(0, -56),
        *(sparkle(size).at(x, y) for x, y, size in sparkles),
        divider(420).at(0, 108),
        pill(380, 66, NIGHT + "b0", GOLD.mid + "90", 1.5).at(0, 164),
        coin_pile(3, 116).at(-190, 152),
        coin_pile(3, 116).flipped().at(190, 152),
    )


def card_board():
    """A gold ring for the avatar, and a hollow for the emotes."""
    ring = glow(260, opacity=0.4) + circle(184, GOLD, GOLD.edge, 2).shadow()
    return dialog(740, 510) + ring.at(-222, -90) + well(640, 144).at(0, 134)
