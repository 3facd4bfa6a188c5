"""The ground of the board that describes the room tiers."""

from kit import *


def tier_board():
    """Paper, with a column for the tabs, a row for each fact, and a landlord who presents them."""
    rows = (list_row(560, 58, paper=True).at(40, -121 + 60 * i) for i in range(6))
    host = stack(
        rays(330, 16, GOLD.mid, 0.55).at(0, -20),
        ellipse(200, 30, BROWN, opacity=0.2).blurred(4).at(0, 142),
        figure("landlord", "talk", "point").flipped().at(-6, 4),
        coin_pile(3, 120).at(62, 120),
    )
    return dialog(1200, 616, paper=True) + stack(well(250, 520, paper=True).at(-424, -3), *rows, host.scaled(0.92).at(444, 40))
