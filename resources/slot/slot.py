"""The slot machine: its cabinet, reels, symbols, controls, paytable and the two fonts of its rising numbers."""

from kit import *

from ._machine import *

SYMBOL = 196
HELP_SYMBOL = 64


def seven(tone):
    return (glow(170, color=tone.light, opacity=0.45) + lettering("7", 150, 188, tone)).sized(SYMBOL)


def bar():
    plate = rect(184, 92, 18, linear("#3a3440", INK), GOLD, 5).shadow(2, 3)
    return (canvas(SYMBOL) + plate + lettering("BAR", 150, 64, GOLD, serif=False)).sized(SYMBOL)


def fruit(character):
    return (glow(170, color="#fff4d0", opacity=0.5) + emoji(character, 164).shadow(2, 4, 0.35)).sized(SYMBOL)


SYMBOLS = {
    "red7": seven(RED),
    "bule7": seven(BLUE),
    "diamond": fruit("💎"),
    "bin": fruit("🍎"),
    "cherry": fruit("🍒"),
    "ling": fruit("🔔"),
    "orange": fruit("🍊"),
    "watermelon": fruit("🍉"),
    "lemon": fruit("🍋"),
    "bar": bar(),
}


def mark(words, tone):
    """A disc for the paytable's wild places."""
    disc = circle(60, tone, GOLD.light, 2.5).shadow(1.5, 2)
    return (canvas(HELP_SYMBOL) + disc + text(words, 40, WHITE, outline=tone.edge)).sized(HELP_SYMBOL)


slot = pack("slot_texture", png=True)
for name, art in SYMBOLS.items():
    slot[f"slot_element_{name}.png"] = art
    slot[f"slot_help_element_{name}.png"] = art.fit(HELP_SYMBOL)
slot["slot_help_element_any.png"] = mark("?", PURPLE)
slot["slot_help_element_same.png"] = mark("=", JADE)

# The auto button swaps its two pictures each time auto-spin is switched, so the lit one shows while it runs.
# Both have room for the glow of the lit one, so that neither is squeezed into the other's size.
AUTO = (200, 84)
slot["slot_auto.png"] = canvas(232, 112) + button("AUTO", *AUTO, JADE, "refresh")
slot["slot_auto_on.png"] = glow(232, 112, "#ffe27a", 0.85) + button("AUTO", *AUTO, ORANGE, "refresh")


def rising_glyph(tone):
    return lambda character: glyph(character, 46, tone).outlined(tone.edge, 2)


bitmap_font("Fonts/xiaohuang.fnt", "+-0123456789.KMB", rising_glyph(GOLD), spacing=-4)
bitmap_font("Fonts/xiaohong.fnt", "+-0123456789.KMB", rising_glyph(RED), spacing=-4)
