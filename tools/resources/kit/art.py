"""Drawings and how they combine. The origin is the centre of a drawing's box, and y points down, as in SVG."""

import hashlib
import re
from dataclasses import dataclass, replace

from .script import traditional

# Gradients, filters and clips by id. An id is a hash of its content, and a document holds only the ones that it
# uses, so a picture's SVG text changes only when the picture does.
_definitions = {}
_REFERENCE = re.compile(r"#(def-[0-9a-f]{10})")
_EVERYWHERE = 'x="-2400" y="-2400" width="4800" height="4800"'


def define(tag, attributes, content):
    """Registers an SVG definition and gives "#id"."""
    name = "def-" + hashlib.sha1(f"{tag} {attributes} {content}".encode()).hexdigest()[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return "#" + name


def _stops(colors):
    spread = [c if isinstance(c, tuple) else (i / max(1, len(colors) - 1), c) for i, c in enumerate(colors)]
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{color}"/>' for offset, color in spread)


def linear(*colors, to=(0, 1), span=None):
    """A paint that runs down a shape, or towards `to`, or between the two heights of `span`.

    A colour is "#rrggbb", "#rrggbbaa" or (offset, colour).
    """
    if span:
        axis = f'gradientUnits="userSpaceOnUse" x2="0" y1="{span[0]:g}" y2="{span[1]:g}"'
    else:
        axis = f'x2="{to[0]}" y2="{to[1]}"'
    return f"url({define('linearGradient', axis, _stops(colors))})"


def radial(*colors, centre=(0.5, 0.5), radius=0.5):
    """A paint that spreads from a point of a shape."""
    geometry = f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"'
    return f"url({define('radialGradient', geometry, _stops(colors))})"


@dataclass(frozen=True)
class Art:
    """An SVG fragment and the box, w by h about the origin, that becomes its picture. Every method gives a new one."""

    w: float
    h: float
    body: str = ""
    insets: tuple = None
    x: float = 0  # How far `at` has moved it.
    y: float = 0

    def __add__(self, other):
        """This drawing with another over it. The box stays this one's."""
        return replace(self, body=self.body + other.body)

    def at(self, x, y):
        return self._transformed(f"translate({x:.2f} {y:.2f})", x=self.x + x, y=self.y + y)

    def scaled(self, sx, sy=None):
        sy = sx if sy is None else sy
        box = {"w": self.w * abs(sx), "h": self.h * abs(sy), "x": self.x * sx, "y": self.y * sy}
        return self._transformed(f"scale({sx:.4f} {sy:.4f})", insets=None, **box)

    def rotated(self, degrees):
        """Turned clockwise about the origin, inside the same box."""
        return self._transformed(f"rotate({degrees:.2f})")

    def flipped(self):
        return self.scaled(-1, 1)

    def mirrored(self):
        """Together with its mirror image on the other side of the origin."""
        return stack(self, self.flipped())

    def fit(self, w, h=None):
        """Scaled to lie inside a box, which becomes its box."""
        return self.scaled(min(w / self.w, (h or w) / self.h)).sized(w, h)

    def sized(self, w, h=None):
        """The same drawing in another box."""
        return replace(self, w=w, h=h or w, x=0, y=0)

    def padded(self, margin):
        return self.sized(self.w + 2 * margin, self.h + 2 * margin)

    def nine_patch(self, left, top=None, right=None, bottom=None):
        """Marks the borders that keep their size when an image or button of a layout stretches it."""
        top = left if top is None else top
        return replace(self, insets=(left, top, left if right is None else right, top if bottom is None else bottom))

    def faded(self, opacity):
        return self if opacity >= 1 else self._grouped(f'opacity="{opacity:.3f}"')

    def dashed(self, dash, gap):
        return self._grouped(f'stroke-dasharray="{dash} {gap}"')

    def clipped(self, shape):
        """Only what lies under the opaque part of another drawing."""
        white = shape.tinted("#ffffff")
        mask = define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', white.body)
        return self._grouped(f'mask="url({mask})"')

    def cropped(self):
        """Without what sticks out of its box."""
        box = f'<rect x="{-self.w / 2}" y="{-self.h / 2}" width="{self.w}" height="{self.h}"/>'
        return self._grouped(f'clip-path="url({define("clipPath", "", box)})"')

    def blurred(self, radius):
        return self._filtered(f'<feGaussianBlur stdDeviation="{radius:g}"/>')

    def shadow(self, blur=3, drop=3, opacity=0.45):
        """With a shadow. The box does not grow: leave room with `padded`."""
        return self._over(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/><feOffset dy="{drop:g}"/>', "#12030a", opacity
        )

    def glowing(self, color="#ffd873", radius=8):
        return self._over(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius:g}"/>{_alpha_ramp(1.6, 0)}', color)

    def outlined(self, color="#3a1a12", width=3):
        spread = f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.62:g}"/>{_alpha_ramp(14, -0.4)}'
        return self._over(spread, color)

    def tinted(self, color):
        """Its silhouette in one colour."""
        return self._filtered(f'<feFlood flood-color="{color}"/><feComposite in2="SourceAlpha" operator="in"/>')

    def greyed(self):
        return self._filtered('<feColorMatrix type="saturate" values="0"/>')

    def darker(self, brightness=0.8):
        """For the pressed state of a button. Above 1 it is brighter."""
        channels = "".join(f'<feFunc{channel} type="linear" slope="{brightness:g}"/>' for channel in "RGB")
        return self._filtered(f"<feComponentTransfer>{channels}</feComponentTransfer>")

    def traditional(self):
        """With all its writing in traditional characters."""
        converted = re.sub(r"[\u3400-\u9fff]+(?: [\u3400-\u9fff]+)*", lambda run: traditional(run[0]), self.body)
        return replace(self, body=converted.replace("CJK SC", "CJK TC"))

    def shared(self):
        """The same, but written only once into a document that repeats it."""
        return replace(self, body=f'<use href="{define("g", "", self.body)}"/>')

    def stretched(self, w, h, insets=None):
        """As a nine-patch of that size shows it."""
        if not insets or (w, h) == (self.w, self.h):
            return self.scaled(w / self.w, h / self.h)
        result = canvas(w, h)
        for from_x, from_w, to_x, to_w in _bands(self.w, w, insets[0], insets[2]):
            for from_y, from_h, to_y, to_h in _bands(self.h, h, insets[1], insets[3]):
                piece = self.at(-from_x, -from_y).sized(from_w, from_h).cropped()
                result += piece.scaled(to_w / from_w, to_h / from_h).at(to_x, to_y)
        return result

    def document(self, width, height):
        used, pending = {}, [self.body]
        while pending:
            for name in _REFERENCE.findall(pending.pop()):
                if name not in used:
                    used[name] = _definitions[name]
                    pending.append(used[name])
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-width / 2} {-height / 2} {width} {height}" '
            f'stroke-linecap="round" stroke-linejoin="round"><defs>{"".join(used.values())}</defs>{self.body}</svg>'
        )

    def _grouped(self, attributes, **changes):
        return replace(self, body=f"<g {attributes}>{self.body}</g>", **changes)

    def _transformed(self, transform, **changes):
        return self._grouped(f'transform="{transform}"', **changes)

    def _filtered(self, steps):
        region = f'filterUnits="userSpaceOnUse" {_EVERYWHERE} color-interpolation-filters="sRGB"'
        return self._grouped(f'filter="url({define("filter", region, steps)})"')

    def _over(self, shape_steps, color, opacity=1):
        """Drawn over a shape made from its own outline. (librsvg drops whatever uses feDropShadow.)"""
        return self._filtered(
            f'{shape_steps}<feOffset result="shape"/><feFlood flood-color="{color}" flood-opacity="{opacity:g}"/>'
            '<feComposite in2="shape" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
        )


def _alpha_ramp(slope, intercept):
    return (
        f'<feComponentTransfer><feFuncA type="linear" slope="{slope}" intercept="{intercept}"/></feComponentTransfer>'
    )


def _bands(source, target, first, last):
    """Centre and length, before and after, of the bands of a nine-patch along one axis."""
    bands = (
        ((first - source) / 2, first, (first - target) / 2, first),
        ((first - last) / 2, source - first - last, (first - last) / 2, target - first - last),
        ((source - last) / 2, last, (target - last) / 2, last),
    )
    return [band for band in bands if band[1] > 0 and band[3] > 0]


def canvas(w, h=None):
    """An empty box."""
    return Art(w, w if h is None else h)


def stack(*arts):
    """Drawings over one another, in a box that holds all their boxes."""
    w = max((art.w + 2 * abs(art.x) for art in arts), default=0)
    h = max((art.h + 2 * abs(art.y) for art in arts), default=0)
    return Art(w, h, "".join(art.body for art in arts))


def row(*arts, gap=8):
    """Drawings side by side."""
    return stack(*(art.at(x, 0) for art, x in zip(arts, _centres([art.w for art in arts], gap))))


def column(*arts, gap=8):
    """Drawings one below the other."""
    return stack(*(art.at(0, y) for art, y in zip(arts, _centres([art.h for art in arts], gap))))


def ring_of(art, count, radius=0):
    """Copies around the origin, the first at the top, each turned to point outwards."""
    copies = (art.at(0, -radius).rotated(360 * i / count) for i in range(count))
    return stack(*copies).sized(2 * radius + art.h)


def _centres(lengths, gap):
    start = -(sum(lengths) + gap * (len(lengths) - 1)) / 2
    for length in lengths:
        yield start + length / 2
        start += length + gap
