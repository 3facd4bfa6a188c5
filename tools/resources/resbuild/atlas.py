"""Many pictures on one sheet."""

import math

from PIL import Image

from .errors import error_at

MAX_SIDE = 4096
# Each picture's edge is repeated once around it, so that filtering never reads a neighbour.
MARGIN = 1


class Atlas:
    """The places of named pictures on a sheet. Equal pictures share one place."""

    def __init__(self, pictures):
        self.pictures = pictures
        self._distinct = sorted({p.key: p for p in pictures.values()}.values(), key=lambda p: (-p.height, p.key))
        area = sum(p.width * p.height for p in self._distinct)
        widest = max((p.width for p in self._distinct), default=1) + 2 * MARGIN
        widths = (min(MAX_SIDE, max(widest, int(math.sqrt(area) * factor))) for factor in (1, 1.15, 1.3, 1.5))
        self.width, self.height, self._places = min(map(self._shelve, widths), key=_waste)
        if max(self.width, self.height) > MAX_SIDE:
            raise error_at(self._distinct[0].origin, f"this picture's sheet outgrows {MAX_SIDE}x{MAX_SIDE}")

    def rectangles(self):
        """Name, x, y, width and height of every picture."""
        return [(name, *self._places[p.key], p.width, p.height) for name, p in sorted(self.pictures.items())]

    def image(self):
        sheet = Image.new("RGBA", (self.width, self.height))
        for picture in self._distinct:
            (x, y), image = self._places[picture.key], picture.image()
            for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
                sheet.paste(image, (x + dx, y + dy))
        return sheet

    def _shelve(self, limit):
        places, x, y, width, height = {}, 0, 0, 2, 2
        for picture in self._distinct:
            if x + picture.width + 2 * MARGIN > limit:
                x, y = 0, height
            places[picture.key] = (x + MARGIN, y + MARGIN)
            x += picture.width + 2 * MARGIN
            width, height = max(width, x), max(height, y + picture.height + 2 * MARGIN)
        return width, height, places


def _waste(arrangement):
    width, height, _ = arrangement
    return height > MAX_SIDE, width * height
