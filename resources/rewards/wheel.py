"""The lucky wheel's pack, its picture fonts and its gifts' pictures. The gifts are loose files, since a gift's picture
from the server starts out as its placeholder's file."""

from kit import *

from ._wheel import arrow, flash, hub, lamps

GIFT_SIZE = 96

luck = pack("dialog_luckturn_texture", png=True)
luck["LuckTurn/lamps_rest_1.png"] = lamps("10")
luck["LuckTurn/hub_rest.png"] = hub(False)
luck["LuckTurn/lamps_turn_1.png"] = lamps("11")
luck["LuckTurn/hub_turn.png"] = hub(True)
luck["LuckTurn/flash_1.png"] = flash(0.7)
luck["LuckTurn/flash_2.png"] = flash(1.0)

bitmap_font("Fonts/luckturn_time.fnt", "0123456789:-", lambda c: glyph(c, 48, GOLD, margin=0.5))
bitmap_font("Fonts/luckturn_free.fnt", "0123456789-", lambda c: glyph(c, 34, SILVER, margin=0.5))

# Odd segments are red, even ones cream.
GIFTS = {
    1: coin_pile(1),
    2: money_bag(),
    3: coin_pile(2),
    4: coin_pile(6),  # Also the picture of the wheel's two big prizes.
    5: ingot(),
    6: red_envelope(),
    7: coin_pile(3),
    8: coin_pile(5),
}
for number, art in GIFTS.items():
    picture(f"Image/LuckTurnReward/landreward{number}.png", art.fit(GIFT_SIZE, GIFT_SIZE).shadow(2, 3, 0.35))

luck["LuckTurn/arrow_right.png"] = arrow(1)
luck["LuckTurn/arrow_left.png"] = arrow(-1)
