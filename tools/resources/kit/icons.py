"""Small pictures: line icons, and emoji."""

import base64
import functools
import io

from PIL import Image, ImageDraw, ImageFont

from resbuild.errors import suggestion

from .art import Art
from .palette import GOLD
from .shapes import path

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_STRIKE = 109  # The one size that the font holds.


def _ring(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0"


# Strokes on a grid of 48 about the origin.
ICONS = {
    "back": "M-2-15L-17 0-2 15M-16 0H17",
    "bell": "M-16 11H16Q12 6 12-4A12 13 0 0 0-12-4Q-12 6-16 11ZM-4 18H4",
    "book": "M0-11Q-8-17-19-14V14Q-8 11 0 17Q8 11 19 14V-14Q8-17 0-11V17",
    "calendar": "M-17-13H17V17H-17ZM-17-3H17M-8-18V-11M8-18V-11",
    "camera": "M-19-10H-10L-6-16H6L10-10H19V15H-19Z" + _ring(0, 2, 6),
    "cards": "M-3-17H17V12H-3ZM-9-11L-19-8-11 19 0 16",
    "cart": "M-20-15H-14L-9 8H13L18-8H-12" + _ring(-7, 16, 1.5) + _ring(11, 16, 1.5),
    "chart": "M-12 15V1M0 15V-15M12 15V-6",
    "chat": "M-13-15H13Q19-15 19-9V4Q19 10 13 10H0L-10 18V10H-13Q-19 10-19 4V-9Q-19-15-13-15ZM-8-2h.1M0-2h.1M8-2h.1",
    "check": "M-15 1L-5 11 15-11",
    "clock": _ring(0, 0, 18) + "M0-10V1L7 6",
    "close": "M-13-13L13 13M13-13L-13 13",
    "crown": "M-16 14L-19-10-8-1 0-15 8-1 19-10 16 14Z",
    "dice": "M-11-17H11Q17-17 17-11V11Q17 17 11 17H-11Q-17 17-17 11V-11Q-17-17-11-17ZM-8-8h.1M8-8h.1M0 0h.1M-8 8h.1M8 8h.1",
    "down": "M-14-6L0 8 14-6",
    "edit": "M-16 16L-14 6 8-16 16-8-6 14ZM3-11L11-3",
    "exchange": "M-16-7H16L8-15M16 7H-16L-8 15",
    "exit": "M3-17H-16V17H3M-4 0H19M11-8L19 0 11 8",
    "eye": "M-20 0Q0-24 20 0Q0 24-20 0Z" + _ring(0, 0, 4),
    "female": _ring(0, -7, 11) + "M0 4V20M-7 13H7",
    "gear": "M-4-19H4L5.5-13 8.5-11.3 14.5-13 18.5-6 14-1.7V1.7L18.5 6 14.5 13 8.5 11.3 5.5 13 4 19H-4L-5.5 13"
    "-8.5 11.3-14.5 13-18.5 6-14 1.7V-1.7L-18.5-6-14.5-13-8.5-11.3-5.5-13Z" + _ring(0, 0, 5),
    "gift": "M-18-8H18V0H-18ZM-15 0V18H15V0M0-8V18M0-8Q-16-12-10-18Q-3-21 0-8Q3-21 10-18Q16-12 0-8",
    "heart": "M0 16Q-19 3-18-7A9 9 0 0 1 0-9A9 9 0 0 1 18-7Q19 3 0 16Z",
    "help": "M-9-8A9 9 0 1 1 4 0Q0 2 0 7M0 16h.1",
    "home": "M-19 0L0-17 19 0M-13-4V17H13V-4M0 17V7",
    "horn": "M-18-6H-8L10-16V14L-8 5H-18ZM-11 6L-8 17M17-5Q20-1 17 3",
    "info": "M0-14h.1M-4-4H0V15M-5 15H5",
    "key": _ring(-8, 8, 9) + "M-1 1L16-16M10-10L16-4",
    "left": "M6-14L-8 0 6 14",
    "location": "M0 19Q-14 4-14-5A14 14 0 0 1 14-5Q14 4 0 19Z" + _ring(0, -5, 3.5),
    "lock": "M-14-3H14V18H-14ZM-8-3V-10A8 8 0 0 1 8-10V-3M0 5V10",
    "mail": "M-19-13H19V14H-19ZM-18-12L0 3 18-12",
    "male": _ring(-5, 5, 11) + "M3-3L16-16M5-16H16V-5",
    "menu": "M-15-12H15M-15 0H15M-15 12H15",
    "minus": "M-14 0H14",
    "music": "M-6 12V-13L15-17V8" + _ring(-11, 12, 5) + _ring(10, 8, 5),
    "phone": "M-8-19H8Q12-19 12-15V15Q12 19 8 19H-8Q-12 19-12 15V-15Q-12-19-8-19ZM-2 12H2",
    "photo": "M-19-15H19V15H-19ZM-18 11L-7 0 2 9 8 4 18 12M8-6h.1",
    "plus": "M-14 0H14M0-14V14",
    "refresh": "M15 6A16 16 0 1 1 13-9M15-18V-8H5",
    "right": "M-6-14L8 0-6 14",
    "robot": "M-10-9H10Q15-9 15-4V11Q15 16 10 16H-10Q-15 16-15 11V-4Q-15-9-10-9ZM0-9V-18M-6 1V4M6 1V4M-21 1V7M21 1V7",
    "search": _ring(-4, -4, 12) + "M5 5L17 17",
    "share": _ring(-12, 0, 5) + _ring(11, -13, 5) + _ring(11, 13, 5) + "M-7-3L6-10M-7 3L6 10",
    "shield": "M0-19L16-13Q17 10 0 19Q-17 10-16-13ZM-6 0L-1 5 7-5",
    "smile": _ring(0, 0, 18) + "M-6-5h.1M6-5h.1M-8 5Q0 13 8 5",
    "sort": "M-9-16V16L-17 8M9 16V-16L17-8",
    "sound": "M-18-6H-11L0-15V15L-11 6H-18ZM8-6Q12 0 8 6M14-13Q23 0 14 13",
    "star": "M0-18L5.5-6 18-5 9 4 11.5 17 0 10.5-11.5 17-9 4-18-5-5.5-6Z",
    "trophy": "M-10-17H10V-4A10 10 0 0 1-10-4ZM-10-12H-18Q-18-2-10-1M10-12H18Q18-2 10-1M0 6V16M-9 17H9",
    "up": "M-14 6L0-8 14 6",
    "user": _ring(0, -9, 8) + "M-15 18Q-15 5 0 5T15 18Z",
}


def icon(name, size=48, color=GOLD.light, weight=4.5):
    """One of ICONS."""
    if name not in ICONS:
        raise ValueError(f"no icon '{name}'{suggestion(name, ICONS) or '; there are ' + ', '.join(ICONS)}")
    return path(ICONS[name], stroke=color, width=weight).sized(48).fit(size)


@functools.cache
def emoji(character, size=96):
    """An emoji, which is sharp up to about 128 points."""
    image = Image.new("RGBA", (200, 160))
    ImageDraw.Draw(image).text(
        (0, 0), character, font=ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE), embedded_color=True
    )
    if not image.getbbox():
        raise ValueError(f"the emoji font has no '{character}'")
    # Pillow has blended the glyph onto transparent black, which leaves its colours multiplied by their alpha.
    image = image.crop(image.getbbox())
    image, file = Image.frombytes("RGBa", image.size, image.tobytes()).convert("RGBA"), io.BytesIO()
    image.save(file, "PNG")
    (w, h), data = image.size, base64.b64encode(file.getvalue()).decode()
    element = f'<image x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" href="data:image/png;base64,{data}"/>'
    return Art(w, h, element).shared().fit(size)
