"""Writing in pictures: plain text, and the carved lettering of titles and numbers."""

import functools
from xml.sax.saxutils import escape

from PIL import ImageFont

from .art import Art, column, linear, stack
from .palette import CREAM, GOLD, WHITE
from .script import is_traditional

FONT_FOLDER = "/usr/share/fonts/opentype/noto"
SIMPLIFIED_FACE = 2
TRADITIONAL_FACE = 3
MEASURING_SIZE = 100
# How far the middle of a character, or of a digit, is above the baseline, in font sizes.
MIDDLE = 0.375
LINE_HEIGHT = 1.3


@functools.cache
def _font(serif, bold, face=SIMPLIFIED_FACE):
    name = f"Noto{'Serif' if serif else 'Sans'}CJK-{'Bold' if bold else 'Regular'}.ttc"
    return ImageFont.truetype(f"{FONT_FOLDER}/{name}", MEASURING_SIZE, index=face)


@functools.cache
def faces_differ(character):
    """Whether the traditional face draws the character otherwise than the simplified one does, as it draws 示 and 牌."""

    def shape(serif, bold, face):
        mask = _font(serif, bold, face).getmask(character)
        return mask.size, bytes(mask)

    return any(
        shape(serif, bold, SIMPLIFIED_FACE) != shape(serif, bold, TRADITIONAL_FACE)
        for serif in (False, True)
        for bold in (False, True)
    )


def _width(line, size, serif, bold=True, spacing=0):
    return _font(serif, bold).getlength(line) * size / MEASURING_SIZE + spacing * max(0, len(line) - 1)


def _line(line, size, serif, bold, spacing, paint):
    width = _width(line, size, serif, bold, spacing)
    # Traditional characters and their punctuation take the shapes that Taiwan's readers know; a twin made from
    # simplified writing is switched to that face with its text.
    face = "TC" if is_traditional(line) else "SC"
    font = f'font-family="Noto {"Serif" if serif else "Sans"} CJK {face}" font-weight="{700 if bold else 400}" font-size="{size:.2f}"'
    place = f'x="{-width / 2:.2f}" y="{size * MIDDLE:.2f}" letter-spacing="{spacing:.2f}"'
    return Art(width, size * LINE_HEIGHT, f'<text xml:space="preserve" {place} {font} {paint}>{escape(line)}</text>')


_NEVER_FIRST = "，。、；：！？）》」』】〕”’,.;:!?)]}%"
_NEVER_LAST = "（《「『【〔“‘([{"
_UNIT_LENGTH = 2  # 分, 积分, 金币


def _breaks(line):
    """Where a line may begin, as the game's labels break: not inside a Latin word or a number, between a figure and
    its unit (across one space), inside a quotation, before closing or after opening punctuation."""

    def word(c):
        return c.isascii() and c.isalnum()

    def unit(c):
        return c == "%" or (not c.isascii() and not c.isspace() and c not in _NEVER_LAST)

    def in_unit(at):
        if line[at] == " ":
            return line[at - 1].isdigit() and at + 1 < len(line) and unit(line[at + 1])
        start = at
        for _ in range(_UNIT_LENGTH):
            if not unit(line[start]) or start == 0:
                return False
            before = start - 1
            if line[before].isdigit() or (line[before] == " " and before > 0 and line[before - 1].isdigit()):
                return True
            start = before
        return False

    breaks, depth = [True], 0
    for at, character in enumerate(line):
        if at:
            before = line[at - 1]
            breaks.append(
                depth == 0
                and not (word(before) and word(character))
                and character not in _NEVER_FIRST
                and before not in _NEVER_LAST
                and not in_unit(at)
            )
        depth += character in "“「『"
        depth -= depth > 0 and character in "”」』"
    return breaks


def _wrapped(line, fits):
    breaks, lines, start = _breaks(line), [], 0
    while start < len(line):
        end, good = len(line), None
        for at in range(start + 1, len(line) + 1):
            if not fits(line[start:at]):
                end = good if good else max(at - 1, start + 1)
                break
            if at < len(line) and breaks[at]:
                good = at
        lines.append(line[start:end].rstrip(" ") if end < len(line) else line[start:end])
        start = end + (end < len(line) and line[end] == " ")
    return lines or [""]


def text(words, size=26, color=CREAM, serif=False, bold=True, spacing=0, outline=None, align="center", wrap=None):
    """Plain writing in a box of its own size. It breaks at "\\n", and at the width `wrap` when that is given."""
    lines = str(words).split("\n")
    if wrap:
        lines = [
            part for line in lines for part in _wrapped(line, lambda s: _width(s, size, serif, bold, spacing) <= wrap)
        ]
    edge = size * 0.18 if outline else 0
    paint = f'fill="{color}"' + (
        f' stroke="{outline}" stroke-width="{edge:.2f}" paint-order="stroke"' if outline else ""
    )
    drawn = [_line(line, size, serif, bold, spacing, paint) for line in lines]
    widest, side = max(art.w for art in drawn), {"left": -1, "center": 0, "right": 1}[align]
    block = column(*(art.at(side * (widest - art.w) / 2, 0) for art in drawn), gap=0)
    return block.sized(widest + edge + 2, block.h)


def _carved(line, size, tone, serif, spacing):
    def layer(paint, width):
        return _line(
            line, size, serif, True, spacing, f'fill="{paint}" stroke="{paint}" stroke-width="{width * size:.2f}"'
        )

    face = linear(WHITE, (0.22, tone.light), (0.62, tone.mid), tone.dark, span=(-size * 0.62, size * 0.62))
    if tone.ink == WHITE:  # Deep colours would sink into their own outline.
        face = linear(WHITE, (0.55, tone.light), tone.mid, span=(-size * 0.7, size * 0.6))
    carved = stack(
        layer(tone.edge, 0.15).at(0, size * 0.045),
        layer(tone.edge, 0.15),
        layer(face, 0.03 if serif else 0.012),
    )
    return carved.sized(carved.w + size * 0.2, size * 1.25)


def lettering(words, w=None, h=None, tone=GOLD, serif=True, spacing=0.06):
    """Carved, outlined lettering, as large as fits the box w by h. Leave one side out and it follows from the other."""
    block = column(*(_carved(line, 100, tone, serif, 100 * spacing) for line in str(words).split("\n")), gap=-8)
    w = w or block.w * (h or 48) / block.h
    return block.at(0, -2).fit(w, h or block.h * w / block.w)


def glyph(character, h, tone=GOLD, serif=False, margin=1):
    """One character of a picture font. `margin` is added on each side, for code that sets glyphs closer."""
    size = h / 1.1
    width = _width(character, size, serif) + size * 0.12
    return _carved(character, size, tone, serif, 0).at(0, -size * 0.03).sized(round(width + 2 * margin), h)
