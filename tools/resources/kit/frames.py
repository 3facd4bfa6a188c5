"""Surfaces to put things on. Each fills exactly the box asked for, its shadow and ornaments included."""

from .art import canvas, linear, stack
from .backdrops import lattice
from .palette import GOLD, LACQUER, NIGHT, PAPER, RED, WHITE, WOOD
from .props import cloud
from .shapes import circle, glow, path, rect
from .writing import lettering


def panel(w, h, tone=None, radius=16):
    """A gold-edged panel: of smoked glass, or of a tone such as PAPER or LACQUER."""
    if tone is None:
        art = rect(w, h, radius, NIGHT + "b0", GOLD.mid + "90", 1.5)
    else:
        art = rect(w, h, radius, tone, GOLD, 2.5) + rect(w - 10, h - 10, radius - 5, "none", GOLD.dark, 1, 0.45)
    return art.nine_patch(min(radius + 4, w // 2 - 1), min(radius + 4, h // 2 - 1))


def well(w, h, radius=14, paper=False):
    """A hollow in a dialog, for a list or a picture."""
    floor, wall, lip = ("#b98a4630", "#7a4a1a40", WHITE) if paper else ("#1604078c", "#00000070", GOLD.mid + "55")
    art = rect(w, h, radius, floor, linear(wall, (0.7, wall[:7] + "18"), lip), 1.5)
    return art.nine_patch(min(radius + 4, w // 2 - 1), min(radius + 4, h // 2 - 1))


def divider(w, color=GOLD.mid):
    """A rule that fades at its ends, with a lozenge in the middle."""
    line = rect(w, 2, fill=linear(color + "00", color, color + "00", to=(1, 0)), opacity=0.8)
    return (
        canvas(w, 14) + line + rect(9, 9, 1, color).rotated(45) + rect(5, 5, 1, color).rotated(45).at(14, 0).mirrored()
    )


def _cartouche(w, h, fill, stroke, width):
    """A bar whose ends come to a point between two shoulders."""
    x, y, depth = w / 2, h / 2, h * 0.42
    corner, shoulder, neck = x - depth, x - depth * 0.4, x - depth * 0.15
    right_end = (
        ((shoulder, -y), (shoulder, -y * 0.5)),
        ((neck, -y * 0.3), (x, 0)),
        ((neck, y * 0.3), (shoulder, y * 0.5)),
        ((shoulder, y), (corner, y)),
    )

    def half(side):
        curves = "".join("Q" + " ".join(f"{side * px} {side * py}" for px, py in curve) for curve in right_end)
        return f"H{side * corner}{curves}"

    return path(f"M{-corner} {-y}{half(1)}{half(-1)}Z", fill, stroke, width)


def plaque(title="", w=420, h=84, tone=RED):
    """A title plaque between two clouds. Without a title it waits for a sprite of lettering, about 220x54."""
    bar_w, bar_h = w - h * 1.3, h - 12
    art = stack(
        cloud(h * 1.15).at(w / 2 - h * 0.6, h * 0.04).mirrored(),
        _cartouche(bar_w, bar_h, GOLD, GOLD.edge, 2),
        _cartouche(bar_w - 13, bar_h - 10, linear(tone.mid, tone.dark, (1, tone.dark)), tone.edge, 1.5),
        _cartouche(bar_w - 24, bar_h - 19, linear("#ffffff30", (0.5, "#ffffff00")), GOLD.light + "70", 1),
    ).shadow(2, 3)
    if title:
        art += lettering(title, bar_w - h * 0.8, bar_h * 0.76)
    return art.at(0, -2).sized(w, h)


def _corner_frets(w, h, color):
    fret = path("M0 46V14H22V22H14V0H46M0 0H7V7H0Z", stroke=color, width=2).at(-w / 2, -h / 2).mirrored()
    return stack(fret, fret.scaled(1, -1))


def dialog(w, h, title=None, paper=False, plaque_width=None):
    """A popup's frame. `title` is its words, "" for an empty plaque, or None for no plaque.

    The inside is dark, for cream writing, or of paper, for brown. It starts 28 from the sides and the bottom and 92
    from the top (28 without a plaque). The plaque's centre is 40 below the top, and a close button sits well at
    34 from the right and 50 from the top (34 without a plaque).
    """
    drop = 0 if title is None else 30
    fw, fh = w - 16, h - 18 - drop
    iw, ih = fw - 30, fh - 30
    frame = stack(
        rect(fw, fh, 26, GOLD, GOLD.edge, 1.5).shadow(4, 4, 0.6),
        rect(fw - 8, fh - 8, 22, WOOD, WOOD.edge, 1),
        rect(iw + 5, ih + 5, 14, linear(GOLD.dark, GOLD.mid), WOOD.edge, 0.8),
        rect(iw, ih, 12, PAPER if paper else linear("#74191d", "#440e13")),
        rect(iw, ih, 12, lattice(48, GOLD.dark if paper else GOLD.mid, 0.07)),
        canvas(0) if paper else glow(iw, ih, "#ff8a4a", 0.14),
        rect(iw, ih, 12, linear("#12030a" + ("28" if paper else "70"), (24 / ih, "#12030a00"))),
        _corner_frets(iw - 18, ih - 18, GOLD.dark + "90" if paper else GOLD.mid + "70"),
    )
    art = canvas(w, h) + frame.at(0, drop / 2 - 3)
    if title is None:
        return art.nine_patch(min(84, w // 2 - 1), min(84, h // 2 - 1))
    return art + plaque(title, plaque_width or min(w - 130, max(400, 230 + 46 * len(title)))).at(0, 42 - h / 2)


def board(title="", w=1180, h=680, paper=False):
    """The frame of a board that fills the screen: a dialog with a wide plaque and studs along its sides."""
    stud = circle(7, GOLD, GOLD.edge, 0.8)
    studs = stack(*(stud.at(w / 2 - 16.5, 12 + h * share) for share in (-0.3, -0.15, 0, 0.15, 0.3)))
    return dialog(w, h, title, paper, plaque_width=480) + studs.mirrored()


def ribbon(words="", w=420, h=80, tone=RED):
    """An arched ribbon with folded tails, for a heading or a prize."""
    x, top, bottom, arch, tail = w / 2 - h * 0.62, -h * 0.36, h * 0.3, h * 0.2, h * 0.15
    tails = stack(
        path(
            f"M{x - h * 0.3} {top + tail}H{w / 2 - 3}L{w / 2 - h * 0.3} {(top + bottom) / 2 + tail}L{w / 2 - 3} {bottom + tail}H{x - h * 0.3}Z",
            linear(tone.mid, tone.dark),
            tone.edge,
            1.5,
        ),
        path(f"M{x} {bottom}L{x - h * 0.3} {bottom + tail}V{bottom - arch}Z", tone.edge),
    )

    def edge(y):
        return f"M{-x} {y}Q0 {y - arch} {x} {y}"

    art = stack(
        tails.mirrored(),
        path(f"{edge(top)}V{bottom}Q0 {bottom - arch} {-x} {bottom}Z", tone, tone.edge, 1.5),
        path(edge(top + h * 0.07) + edge(bottom - h * 0.07), stroke=GOLD.light, width=1.5, opacity=0.75),
    ).shadow(1.5, 2)
    if words:
        art += lettering(words, 2 * x - 24, h * 0.54).at(0, -h * 0.11)
    return art.sized(w, h)


def banner(w, h, color=NIGHT, opacity=0.8):
    """A strip that fades at both ends, for a ticker, a tip or a heading."""

    def fading(shade):
        return linear(shade + "00", (0.18, shade), (0.82, shade), shade + "00", to=(1, 0))

    rule = rect(w, 1.5, fill=fading(GOLD.mid), opacity=0.8)
    return rect(w, h, fill=fading(color), opacity=opacity) + rule.at(0, 0.75 - h / 2) + rule.at(0, h / 2 - 0.75)


def bubble(w, h, tail=-0.5):
    """A paper speech bubble. Its tail is at the bottom, from -1 (left) to 1 (right), and takes 20 of the height."""
    x, lean = tail * (w / 2 - 44), -1 if tail < 0 else 1
    body = rect(w - 12, h - 28, 20, PAPER).at(0, -9)
    tip = path(f"M{x - 13} {h / 2 - 25}L{x + 14 * lean} {h / 2 - 7}L{x + 13} {h / 2 - 25}Z", PAPER.dark)
    return stack(body, tip).outlined(GOLD.dark, 2.5).shadow(1.5, 2).sized(w, h)
