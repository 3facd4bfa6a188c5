"""The picture fonts of amounts. The code sets coin glyphs 2 closer than their width and room glyphs 6."""

from kit import *

DIGITS = {digit: digit for digit in "0123456789"}


def add_glyphs(sheet, prefix, names, height, tone, margin):
    for character, name in names.items():
        sheet[f"{prefix}{name}.png"] = glyph(character, height, tone, margin=margin)


add_glyphs(pack("SubPack/CoinNumber"), "CoinNumber/",
           {**DIGITS, ",": "d", ".": "p", "万": "w", "亿": "y", "-": "-", "×": "x"}, 32, GOLD, margin=0.5)

add_glyphs(pack("SubPack/RoomNumber"), "RoomNumber/RoomNumber1_",
           {**DIGITS, ".": "P", "万": "W", "亿": "Y", "-": "J"}, 36, GOLD, margin=2.5)

award = pack("SubPack/AwardNum")
add_glyphs(award, "AwardNum/win", {**DIGITS, "+": "add"}, 56, GOLD, margin=0.5)
add_glyphs(award, "AwardNum/lose", {**DIGITS, "−": "min"}, 56, SILVER, margin=0.5)

add_glyphs(pack("roomNum", png=True), "",
           {**DIGITS, ",": "dou", ".": "dian", "万": "wan", "萬": "wanfan", "亿": "yi", "K": "k", "M": "m", "B": "b", "+": "+"},
           32, JADE, margin=0.5)
