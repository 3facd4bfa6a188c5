"""The built-in avatars and the masks that cut them."""

from kit import *

SIZE = 312
MASK_SIZE = 160
HEADS = (
    ("landlord", "laugh", JADE),
    ("landlady", "smile", ORANGE),
    ("maiden", "wink", BLUE),
    ("farmer", "talk", JADE),
    ("scholar", "smile", PURPLE),
    ("farm_girl", "smile", GOLD),
)

for number, (who, expression, tone) in enumerate(HEADS, 1):
    picture(f"ZZHeader/touxiang_{number}.png", portrait(who, SIZE, expression, tone))

VARIANTS = [(who, expression, tone) for expression in ("smile", "laugh", "wink", "smug") for who, _, tone in HEADS]
for number, (who, expression, tone) in enumerate(VARIANTS[:21], 1):
    picture(f"ZZHeader/bg_h{number}.jpg", portrait(who, MASK_SIZE, expression, tone))

nobody = stack(circle(120, PAPER.dark).at(0, -34), ellipse(230, 210, PAPER.dark).at(0, 144))
picture(
    "ZZHeader/default_head.jpg", rect(SIZE, SIZE, fill=radial(WOOD.light, WOOD.dark, radius=0.75)) + nobody.faded(0.8)
)

# The picture shows where a mask is opaque. Any colour but black would leave a fringe along the edge.
picture("ZZHeader/circle.png", circle(MASK_SIZE - 2, "#000000").sized(MASK_SIZE))
picture("ZZHeader/circle_sq.png", rect(MASK_SIZE - 2, MASK_SIZE - 2, 26, "#000000").sized(MASK_SIZE))
