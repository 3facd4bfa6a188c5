"""What the two halls' cards share."""

from kit import *


def sunburst(w, h, at):
    """Rays from a point, kept inside the rim of a `tile` of that size."""
    return rays(max(w, h) * 1.2, 20, "#fff0c0", 0.4).at(*at).clipped(rect(w - 36, h - 38, 12).at(0, -2))
