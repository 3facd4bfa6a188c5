"""What the two halls' pictures share."""

from kit import *


def hall_background(tone):
    """The lantern-lit wall, with the edge of a card table in front."""
    lanterns = lantern(46, 40).at(520, -234).mirrored()
    return backdrop(tone=tone, lanterns=False) + lanterns + table(1900, 820).at(0, 500) + vignette(1280, 720, 0.4)


def hall_title(words):
    return plaque(words, 400, 84)


def sunburst(w, h, at):
    """Rays from a point, kept inside the rim of a `tile` of that size."""
    return rays(max(w, h) * 1.2, 20, "#fff0c0", 0.4).at(*at).clipped(rect(w - 36, h - 38, 12).at(0, -2))
