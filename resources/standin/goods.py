"""The pictures that the stand-in server serves over HTTP, drawn like the game's own props. The game itself never loads
them from here."""

from kit import *

GOODS_SIZE = 150
WHEEL_SIZE = 84


def tea_box():
    """A lidded cup on its saucer, steaming, before a box tied with a ribbon."""
    steam = "".join(f"M{x} -52Q{x - 9} -64 {x} -76Q{x + 9} -88 {x} -100" for x in (-14, 4, 22))
    return stack(
        rect(112, 78, 8, linear(RED.light, RED.dark), RED.edge, 3).at(0, -8),
        rect(112, 14, 0, GOLD, GOLD.edge, 2).at(0, -8),
        rect(14, 78, 0, GOLD, GOLD.edge, 2).at(0, -8),
        ellipse(124, 26, linear(JADE.light, JADE.dark), JADE.edge, 3).at(0, 52),
        path("M-40 4Q-36 48 0 48Q36 48 40 4Z", linear(PAPER, PAPER.dark), OUTLINE, 3),
        path("M-22 14Q-14 30 4 28", stroke=JADE.mid, width=5, opacity=0.8),
        ellipse(90, 18, linear(PAPER, PAPER.dark), OUTLINE, 3).at(0, 2),
        rect(20, 10, 5, PAPER.dark, OUTLINE, 2.5).at(0, -8),
        path(steam, stroke=WHITE, width=4, opacity=0.7),
    ).sized(150, 170).at(0, 12)


def mooncake():
    """Golden-brown, fluted, with a blossom pressed into its top."""
    brown = linear("#f2b760", "#c9782e", "#8f4a1c")
    petals = stack(*(ellipse(20, 34, "#e7a04e", "#9a5320", 2).at(0, -18).rotated(72 * k) for k in range(5)))
    return stack(
        star(136, brown, OUTLINE, 3, points=16, inner=0.9),
        circle(104, linear("#f6c374", "#c9782e"), "#9a5320", 2.5),
        circle(82, "none", "#9a5320", 1.5, 0.7),
        petals,
        circle(16, GOLD.light, "#9a5320", 2),
        path("M-34-30Q-20-44 0-46", stroke=WHITE, width=4, opacity=0.4),
    )


def headphones():
    """A padded band over two round cups."""
    return stack(
        path("M-46 20V-6Q-46-56 0-56Q46-56 46-6V20", stroke=OUTLINE, width=16),
        path("M-46 20V-6Q-46-56 0-56Q46-56 46-6V20", stroke=linear(BLUE.light, BLUE.dark), width=10),
        *(
            stack(rect(34, 58, 14, linear(BLUE.light, BLUE.dark), OUTLINE, 3), rect(12, 40, 6, BLUE.edge, None)).at(
                side * 46, 26
            )
            for side in (-1, 1)
        ),
        path("M-30-44Q-10-54 6-54", stroke=WHITE, width=4, opacity=0.45),
    ).sized(130, 140).at(0, 8)


def phone():
    """A phone whose screen shows a hand of cards."""
    screen = rect(60, 100, 6, linear(JADE.light, JADE.dark))
    cards = stack(*(rect(18, 26, 3, PAPER, OUTLINE, 1.5).rotated(angle).at(x, 6) for x, angle in ((-12, -14), (0, 0), (12, 14))))
    return stack(
        rect(76, 136, 14, linear("#4a4450", NIGHT), OUTLINE, 3),
        screen.at(0, -4),
        cards.at(0, -4),
        rect(20, 4, 2, "#6a6470").at(0, -60),
        circle(8, "#6a6470").at(0, 58),
        path("M-26-44L-12-54", stroke=WHITE, width=4, opacity=0.35),
    )


GOODS = {
    "coins_small": coin_pile(2),
    "coins_medium": coin_pile(4),
    "coins_large": coin_pile(6),
    "tea": tea_box(),
    "mooncake": mooncake(),
    "lantern": lantern(100, 20, lit=False),
    "headphones": headphones(),
    "phone": phone(),
}

WHEEL_GIFTS = {
    "wheel_coin": coin_pile(1),
    "wheel_coins": coin_pile(3),
    "wheel_bag": money_bag(),
    "wheel_hoard": coin_pile(6),
}

for name, art in GOODS.items():
    picture(f"res_land/StandIn/{name}.png", glow(GOODS_SIZE) + art.fit(GOODS_SIZE * 0.84, GOODS_SIZE * 0.84))

for name, art in WHEEL_GIFTS.items():
    picture(f"res_land/StandIn/{name}.png", art.fit(WHEEL_SIZE, WHEEL_SIZE))
