"""What lies behind everything: the lattice wall, its lanterns, the table."""

from .art import define, linear, radial, stack
from .palette import GOLD, JADE, LACQUER, NIGHT, WOOD, mix
from .props import cloud, lantern
from .shapes import circle, ellipse, glow, rect


def lattice(cell=64, color=GOLD.mid, opacity=0.13):
    """A paint of interlocking coins."""
    ring = circle(cell + 2, "none", color, max(1, cell / 32))
    rings = stack(*(ring.at(x * cell, y * cell) for x, y in ((0, 0), (1, 0), (0, 1), (1, 1), (0.5, 0.5))))
    size = f'width="{cell}" height="{cell}" patternUnits="userSpaceOnUse"'
    return f"url({define('pattern', size, rings.faded(opacity).body)})"


def vignette(w, h, strength=0.55):
    return rect(w, h, fill=radial((0.5, "#12030a00"), "#12030a", radius=0.75), opacity=strength)


def wall(w=1280, h=720, tone=LACQUER):
    """The bare lattice wall."""
    shades = ("#3a0d12", "#7a1a1e") if tone is LACQUER else (mix(tone.edge, NIGHT, 0.4), mix(tone.edge, tone.dark, 0.6))
    return rect(w, h, fill=linear(*shades)) + rect(w, h, fill=lattice())


def backdrop(w=1280, h=720, tone=LACQUER, lanterns=True):
    """A whole screen's background: the wall, lit from the middle, with clouds at its foot and lanterns at its sides."""
    clouds = stack(
        *(
            cloud(size, tone.dark, GOLD.mid).flipped().faded(opacity).at(w / 2 - x, h / 2 - y)
            for size, x, y, opacity in ((210, 50, 150, 0.25), (250, 330, 26, 0.3), (340, 100, 44, 0.45))
        )
    )
    scene = wall(w, h, tone) + glow(w * 1.05, h * 1.3, "#ff9a4a", 0.3) + clouds.mirrored() + vignette(w, h)
    if lanterns:
        scene += stack(
            lantern(60, 90).at(w / 2 - 176, 106 - h / 2), lantern(88, 160).at(w / 2 - 76, 190 - h / 2)
        ).mirrored()
    return scene


def table(w=1600, h=820, tone=JADE):
    """The oval table: a wooden rim, a gold line and the felt."""
    felt = radial(tone.mid, (0.45, tone.dark), tone.edge, centre=(0.5, 0.32), radius=0.72)
    return (
        ellipse(w, h, WOOD, WOOD.edge).shadow(10, -2, 0.6)
        + ellipse(w - 50, h - 34, "none", GOLD.mid).at(0, 4)
        + ellipse(w - 64, h - 44, felt, tone.edge, 3).at(0, 6)
        + ellipse(w - 168, h - 108, "none", GOLD.light, opacity=0.16).dashed(10, 10).at(0, 6)
    )
