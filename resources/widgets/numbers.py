"""The picture fonts of amounts. The code sets coin glyphs 2 closer than their width and room glyphs 6.

万 and 亿 have their traditional twins, 萬 and 億, for readers of traditional characters."""

from kit import *

DIGITS = {digit: digit for digit in "0123456789"}


def add_glyphs(sheet, prefix, names, height, tone, margin):
    for character, name in names.items():
        sheet[f"{prefix}{name}.png"] = glyph(character, height, tone, margin=margin)


add_glyphs(pack("SubPack/CoinNumber"), "CoinNumber/",
           {**DIGITS, ",": "d", ".": "p", "万": "w", "亿": "y", "萬": "w_f", "億": "y_f", "-": "-", "×": "x"}, 32, GOLD,
           margin=0.5)

add_glyphs(pack("SubPack/RoomNumber"), "RoomNumber/RoomNumber1_",
           {**DIGITS, ".": "P", "万": "W", "亿": "Y", "萬": "W_f", "億": "Y_f", "-": "J"}, 36, GOLD, margin=2.5)

award = pack("SubPack/AwardNum")
add_glyphs(award, "AwardNum/win", {**DIGITS, "+": "add"}, 56, GOLD, margin=0.5)
add_glyphs(award, "AwardNum/lose", {**DIGITS, "−": "min"}, 56, SILVER, margin=0.5)

add_glyphs(pack("roomNum", png=True), "",
           {**DIGITS, ",": "dou", ".": "dian", "万": "wan", "萬": "wanfan", "亿": "yi", "億": "yifan", "K": "k", "M": "m", "B": "b",
            "+": "+"},
           32, JADE, margin=0.5)
twin_of("wan.png", "wanfan.png")
twin_of("yi.png", "yifan.png")
