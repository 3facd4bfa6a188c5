"""The room-level hall: a host on each card, richer from level to level, and the quick start."""

from kit import *

from ._hall import sunburst

CARD_W, CARD_H = 270, 370


def room_card(tone, host, riches):
    """The host stands behind a strip that the hall writes the card's title on."""
    strip = banner(CARD_W - 26, 62, tone.edge, 0.92) + divider(CARD_W - 40).at(0, -31)
    return (
        tile(CARD_W, CARD_H, tone)
        + sunburst(CARD_W, CARD_H, (0, -60))
        + host.scaled(0.86).shadow(3, 4).at(-14, -42)
        + riches.shadow(2, 3).at(68, 12)
        + strip.at(0, 80)
    )


hall = pack("GameHallPack")
for name, words, tone, host, riches in (
    ("xinshou", "新手场", JADE, figure("farmer", "smile", "cards", legs=False), coin_pile(1, 96)),
    ("putong", "普通场", BLUE, figure("farm_girl", "wink", "cards", legs=False), coin_pile(3, 100)),
    ("gaoji", "高级场", PURPLE, figure("landlady", "smug", "cards", legs=False), coin_pile(4, 104)),
    ("zhuanjia", "专家场", RED, figure("landlord", "laugh", "cards", legs=False), coin_pile(6, 108)),
):
    hall[f"GameHallPack/card_{name}.png"] = room_card(tone, host, riches)
    hall.pair(f"GameHallPack/icon_{name}_j.png", lettering(words, 180, 56), f"GameHallPack/icon_{name}_f.png")

hall["GameHallPack/stakes.png"] = pill(228, 32, NIGHT + "a8")
hall["GameHallPack/mode.png"] = pill(92, 32, NIGHT + "d8", GOLD.mid, 1.5)
hall["GameHallPack/match.png"] = pill(104, 36, RED, GOLD, 2).shadow(2, 2).padded(6)
hall["GameHallPack/selected.png"] = rect(CARD_W - 8, CARD_H - 10, 24, "none", GOLD.light, 4).glowing(radius=6).padded(18)
hall["GameHallPack/lock.png"] = (
    canvas(CARD_W, CARD_H)
    + rect(CARD_W - 12, CARD_H - 14, 22, NIGHT, opacity=0.4).at(0, -2)
    + icon_button("lock", 104, GREY).at(0, -30)
)
hall["GameHallPack/info.png"] = icon_button("help", 90)

hall["GameHallPack/quick_start.png"] = button(w=320, h=100, tone=GOLD)
hall.pair(
    "GameHallPack/icon_ksks_j.png",
    row(icon("cards", 46, GOLD.ink, 5), text("快速开始", 42, GOLD.ink, serif=True, spacing=2)),
    "GameHallPack/icon_ksks_f.png",
)
particles(
    "Anim/particles/particle_button_green.plist",
    sparkle(32),
    count=14,
    life=(1.3, 0.4),
    size=(18, 8),
    end_size=4,
    angle=(90, 12),
    speed=(52, 16),
    area=(290, 12),
    color="#c8ffd8",
)
