"""The pictures that the stand-in server serves over HTTP. The game itself never loads them from here."""

from kit import *

GOODS_SIZE = 150
WHEEL_SIZE = 84

GOODS = {
    "coins_small": coin_pile(2),
    "coins_medium": coin_pile(4),
    "coins_large": coin_pile(6),
    "tea": emoji("🍵"),
    "mooncake": emoji("🥮"),
    "lantern": emoji("🏮"),
    "headphones": emoji("🎧"),
    "phone": emoji("📱"),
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
