"""Pictures: from SVG text to pixels, and from pixels to the bytes of a file."""

import io
import math
import struct
import zlib
from dataclasses import dataclass
from functools import cached_property

import cairo
import gi
from PIL import Image

from . import cache
from .errors import error_at

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg


@dataclass(frozen=True, repr=False)
class Picture:
    """A finished drawing. `insets` are the left, top, right and bottom borders that a nine-patch keeps."""

    svg: str
    width: int
    height: int
    insets: tuple
    origin: str

    @classmethod
    def of(cls, art, origin):
        if not hasattr(art, "document"):
            raise error_at(origin, f"expected a drawing of the kit, got {type(art).__name__}")
        width, height = (max(1, math.ceil(side - 1e-6)) for side in (art.w, art.h))
        return cls(art.document(width, height), width, height, art.insets, origin)

    @cached_property
    def key(self):
        return cache.digest("picture", self.svg)

    def __repr__(self):
        return self.key

    def png(self):
        return cache.remember(self.key, self.draw)

    def image(self):
        return Image.open(io.BytesIO(self.png()))

    def draw(self):
        """The bytes of a PNG file, drawn afresh."""
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        viewport = Rsvg.Rectangle()
        viewport.width, viewport.height = self.width, self.height
        try:
            Rsvg.Handle.new_from_data(self.svg.encode()).render_document(cairo.Context(surface), viewport)
        except GLib.Error as error:
            raise error_at(self.origin, f"bad SVG: {error.message.strip()}") from None
        pixels = bytes(surface.get_data())
        image = Image.frombuffer("RGBA", (self.width, self.height), pixels, "raw", "BGRa", surface.get_stride(), 1)
        return encode(image, ".png")


def encode(image, name):
    """The image in the format that the file name asks for."""
    if name.endswith(".pvr.ccz"):
        return _ccz(_pvr(image))
    file = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(file, "JPEG", quality=92, subsampling=0)
    else:
        image.save(file, "PNG", compress_level=3)
    return file.getvalue()


def _pvr(image):
    """A version 3 texture: one surface of 8-bit RGBA, straight alpha, no metadata."""
    header = struct.pack(
        "<4sI8s9I", b"PVR\3", 0, b"rgba\x08\x08\x08\x08", 0, 0, image.height, image.width, 1, 1, 1, 1, 0
    )
    return header + image.tobytes()


def _ccz(data):
    zlib_method, version = 0, 2
    return struct.pack(">4sHHII", b"CCZ!", zlib_method, version, 0, len(data)) + zlib.compress(data, 4)
