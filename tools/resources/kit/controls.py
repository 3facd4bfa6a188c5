"""Things to press and to read from. Each fills exactly the box asked for, its shadow included.

Gold is for the one main action of a screen, jade for the others, grey for what is disabled.
"""

from .art import Art, canvas, linear, radial, row, stack
from .backdrops import lattice
from .icons import icon
from .palette import CREAM, GOLD, GREY, JADE, NIGHT, PAPER, RED, WHITE, WOOD
from .shapes import circle, glow, path, pill, rect
from .writing import text


def _caption(words, size, room, color, outline=None):
    writing = text(words, size, color, spacing=size * (0.14 if len(words) <= 3 else 0.04), outline=outline)
    return writing.scaled(min(1, room / writing.w))


def button(words="", w=200, h=76, tone=JADE, symbol=None, radius=None):
    """A glossy button. `symbol` is an icon's name or a drawing, put before the words."""
    bw, bh = w - 8, h - 10
    corner = bh / 2 if radius is None else radius
    rim = linear("#e6e2da", "#a9a39a") if tone is GREY else linear("#fff8dc", GOLD.light, GOLD.mid)
    art = stack(
        rect(bw, bh, corner, rim, tone.edge + "a0", 1).shadow(2, 3, 0.5),
        rect(bw - 6, bh - 6, corner - 3, tone),
        rect(bw - 6, bh - 6, corner - 3, linear((0.75, tone.edge + "00"), tone.edge + "40"), tone.edge + "38", 1),
        rect(bw - 12 - corner * 0.55, bh * 0.38, corner * 0.75, linear("#ffffff78", "#ffffff10")).at(0, 6 - bh * 0.31),
    )
    size = min(bh * 0.46, 40)
    face = [] if symbol is None else [symbol if isinstance(symbol, Art) else icon(symbol, size * 1.2, tone.ink, 5)]
    if words:
        room = bw - corner * 0.7 - 14 - sum(part.w + 6 for part in face)
        face.append(_caption(words, size, room, tone.ink, tone.edge + "70" if tone.ink == WHITE else None))
    art = (art + row(*face, gap=6)).at(0, -2).sized(w, h)
    return art if face else art.nine_patch(min(round(corner) + 6, w // 2 - 1), h // 2 - 1)


def round_button(face=None, size=72, tone=WOOD):
    """A gold-rimmed disc with a drawing on it."""
    art = stack(
        circle(90, GOLD, GOLD.edge, 1.2).shadow(2.2, 3, 0.55),
        circle(79, tone, tone.edge, 1.5),
        path("M-32-9A33.5 33.5 0 0 1 32-9Q0 1-32-9Z", linear("#ffffff55", "#ffffff08")),
    )
    return (art.at(0, -2).sized(100).fit(size) + (face or canvas(0)).at(0, -size * 0.02)).sized(size)


def icon_button(name, size=72, tone=WOOD):
    """A round button with one of ICONS."""
    ink = CREAM if tone.ink == WHITE else tone.ink
    return round_button(icon(name, size * 0.54, ink, 5).shadow(0.5, 1.2), size, tone)


def close_button(size=72):
    return round_button(icon("close", size * 0.5, CREAM, 7).shadow(0.5, 1.2), size, RED)


def tab(words="", w=200, h=64, selected=False):
    """One of a row or column of tabs."""
    if selected:
        return button(words, w, h, GOLD, radius=14)
    art = rect(w - 8, h - 10, 14, linear("#4a1216", "#2c090d"), GOLD.mid + "80", 1.5)
    if words:
        art += _caption(words, min((h - 10) * 0.46, 40), w - 32, "#e8c79a")
    return art.at(0, -2).sized(w, h).nine_patch(20, h // 2 - 1)


def tile(w, h, tone=RED):
    """A large, lit card to press: a room, a match, an article of the store."""
    tw, th = w - 12, h - 14
    art = stack(
        rect(tw, th, 22, GOLD, GOLD.edge, 1.2).shadow(3, 4, 0.55),
        rect(
            tw - 9,
            th - 9,
            18,
            radial(tone.light, (0.5, tone.mid), tone.dark, centre=(0.5, 0.36), radius=0.7),
            tone.edge,
            1.2,
        ),
        rect(tw - 11, th - 11, 17, lattice(40, GOLD.light, 0.13)),
        rect(tw - 11, th - 11, 17, linear((0.55, tone.edge + "00"), tone.edge + "b0")),
        glow(min(tw, th) * 0.9, color="#fff0c0", opacity=0.35).at(0, -th * 0.08),
        rect(tw - 22, th - 22, 12, "none", GOLD.light, 1.2, 0.5),
    )
    return art.at(0, -2).sized(w, h)


def list_row(w, h, highlighted=False, paper=False):
    """The ground of one row of a list."""
    if paper:
        fill, edge = (linear("#fff3c8", "#fadf98"), GOLD.dark) if highlighted else (PAPER, "#d9bf8c")
    else:
        fill, edge = (
            (linear("#b8652a", "#86381a"), GOLD.light)
            if highlighted
            else (linear("#8a2a2a", "#68191d"), GOLD.mid + "60")
        )
    art = rect(w - 4, h - 6, 12, fill, edge, 1.5).shadow(1, 2, 0.3)
    return art.at(0, -1).sized(w, h).nine_patch(18, min(18, h // 2 - 1))


def field(w=400, h=60, symbol=None, paper=False):
    """The ground of an edit box: dark, for cream text, or of paper. A `symbol` of ICONS takes 60 at the left."""
    fill, ink = (
        (linear("#e9dcc0", (0.2, PAPER.light)), GOLD.dark) if paper else (linear("#120305", (0.3, "#26090c")), GOLD.mid)
    )
    art = rect(w, h, 12, fill, ink + "b0", 1.5)
    if symbol:
        art += icon(symbol, 30, ink).at(30 - w / 2, 0) + rect(1.5, h * 0.5, fill=ink, opacity=0.4).at(56 - w / 2, 0)
    return art.nine_patch(60 if symbol else 16, 16, 16)


def check_box(checked=False, size=44):
    art = rect(40, 40, 9, linear("#120305", "#3a1014"), GOLD, 2.5).sized(44)
    return (art + icon("check", 38, JADE.light, 8).outlined(NIGHT, 1.5) if checked else art).fit(size)


def radio(checked=False, size=44):
    art = circle(40, linear("#120305", "#3a1014"), GOLD, 2.5).sized(44)
    return (art + circle(22, JADE, JADE.edge, 1) if checked else art).fit(size)


def track(w, h=24):
    """The groove of a slider, a switch or a progress bar."""
    return pill(w, h, linear("#0e0204", "#341014"), GOLD.dark, 1.5).nine_patch(h // 2, h // 2 - 1)


def progress(w, h=18, tone=GOLD):
    """What fills a track."""
    shine = pill(w - h * 0.6, h * 0.3, WHITE, opacity=0.4).at(0, -h * 0.22)
    return (pill(w, h, tone) + shine).nine_patch(h // 2, h // 2 - 1)


def knob(size=44):
    """The handle of a slider or a switch."""
    return round_button(size=size, tone=PAPER)


def badge(words="", h=32, tone=RED):
    """A count or a short tag. Without words it is a dot."""
    writing = text(words, h * 0.6, tone.ink)
    return pill(max(h, round(writing.w + h * 0.55)), h, tone, GOLD.light, max(1.5, h / 18)) + writing
