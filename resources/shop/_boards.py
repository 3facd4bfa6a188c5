"""The large backgrounds of the shop's layouts."""

from kit import *


def offer_board():
    """The landlord presents two hollows, for the coins that are bought and those that are given."""
    hollow = well(210, 236) + rays(200, opacity=0.35).at(0, -20)
    return (
        dialog(900, 560, "首充礼包")
        + glow(300, 340).at(-282, -10)
        + figure("landlord", "laugh", "wave").scaled(1.1).at(-290, -10)
        + banner(520, 52).at(130, -150)
        + hollow.at(-10, 10)
        + hollow.at(270, 10)
    )


def exchange_board():
    """Its watermark keeps an empty list from looking broken."""
    return dialog(1200, 616) + icon("gift", 260, GOLD.mid, 3).faded(0.07)


def tip_board():
    return dialog(760, 420, "积分兑换") + glow(240).at(-250, 30) + figure("maiden", "smile", "point").scaled(0.86).at(-250, 34)
