"""Plain shapes and light. A fill or a stroke is a colour, a Tone or a gradient; a stroke lies inside the size."""

import math

from .art import Art, radial, ring_of, stack
from .palette import GOLD, WHITE


def _paint(fill, stroke, width, opacity):
    line = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    return f'fill="{fill}"{line}' + (f' opacity="{opacity:g}"' if opacity < 1 else "")


def rect(w, h, radius=0, fill=WHITE, stroke=None, width=2, opacity=1):
    inset = width if stroke else 0
    box = f'x="{(inset - w) / 2:g}" y="{(inset - h) / 2:g}" width="{w - inset:g}" height="{h - inset:g}"'
    corner = max(0, min(radius, w / 2, h / 2) - inset / 2)
    return Art(w, h, f'<rect {box} rx="{corner:g}" {_paint(fill, stroke, width, opacity)}/>')


def pill(w, h, fill=WHITE, stroke=None, width=2, opacity=1):
    return rect(w, h, min(w, h) / 2, fill, stroke, width, opacity)


def ellipse(w, h, fill=WHITE, stroke=None, width=2, opacity=1):
    inset = width if stroke else 0
    radii = f'rx="{(w - inset) / 2:g}" ry="{(h - inset) / 2:g}"'
    return Art(w, h, f"<ellipse {radii} {_paint(fill, stroke, width, opacity)}/>")


def circle(diameter, fill=WHITE, stroke=None, width=2, opacity=1):
    return ellipse(diameter, diameter, fill, stroke, width, opacity)


def path(data, fill="none", stroke=None, width=2, opacity=1):
    """SVG path data. It has no box: add it to something, or give it one with `sized`.

    A gradient cannot stroke a level or upright line, whose bounds are empty.
    """
    return Art(0, 0, f'<path d="{data}" {_paint(fill, stroke, width, opacity)}/>')


def star(size, fill=GOLD, stroke=GOLD.edge, width=2, points=5, inner=0.5):
    outer = (size - (width if stroke else 0)) / 2
    corners = ((outer * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    outline = "L".join(f"{r * math.sin(angle):.2f} {-r * math.cos(angle):.2f}" for r, angle in corners)
    return path(f"M{outline}Z", fill, stroke, width).sized(size)


def glow(w, h=None, color="#ffc860", opacity=0.6):
    """A soft pool of light."""
    return ellipse(w, h or w, radial(color, (0.35, color + "88"), (0.7, color + "22"), color + "00"), opacity=opacity)


def sparkle(size, color="#fff6d0"):
    points = path("M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z", color)
    return stack(glow(80, color=color, opacity=0.7), points).sized(100).fit(size)


def rays(size, count=16, color="#ffd873", opacity=0.6):
    """A sunburst that fades towards its rim."""
    spread = size / 2 * math.tan(math.pi / count / 2)
    beams = ring_of(path(f"M0 0L{-spread:.1f} {-size / 2}H{spread:.1f}Z", color), count)
    return beams.clipped(circle(size, radial("#ffffff", (0.4, "#ffffffbb"), "#ffffff00"))).faded(opacity).sized(size)
