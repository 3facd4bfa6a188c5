"""The large backgrounds of the ranking boards."""

from kit import *

# Where the ranking board's parts stand, from its centre; y up, as in the layout.
TAB_X = -432
LIST_X, LIST_Y, LIST_W, LIST_H = 127, 4, 834, 484


def ranking_board():
    """Lacquer, with a column for the tabs and the player's own place, and a hollow for the list."""
    column = stack(
        well(250, 560),
        divider(210).at(0, 94),
        glow(220, 170, opacity=0.22).at(0, 190),
    )
    # Its watermark keeps an empty list from looking broken.
    hollow = well(LIST_W + 12, LIST_H + 8) + trophy(300).faded(0.07)
    return dialog(1200, 616) + stack(column.at(TAB_X, 0), hollow.at(LIST_X, -LIST_Y))


def level_board():
    """Paper, with a hollow for the grid of badges and a strip beneath it for the reward. The reward's line starts
    at a fixed place and runs about 560 long, which this width centres."""
    return dialog(1140, 616, paper=True) + well(1064, 496, paper=True).at(0, -30)
