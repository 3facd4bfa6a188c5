"""Declaring loose pictures, texture packs, bitmap fonts and plain files."""

import plistlib
import posixpath
from dataclasses import dataclass, field

from . import paths
from .atlas import Atlas
from .errors import caller_origin, error_at
from .product import Product, declare, merge_named
from .raster import Picture, encode


def picture(name, art):
    """A picture file, .png or .jpg, under the name that the code or a layout gives it."""
    declare_picture(name, art, caller_origin())


def declare_picture(name, art, origin):
    if not name.endswith((".png", ".jpg")):
        raise error_at(origin, f"'{name}' must end in .png or .jpg")
    declare(LoosePicture(paths.place(name), Picture.of(art, origin), origin))


def picture_pair(name, art, traditional=None):
    """A picture file and its twin in traditional characters: x.png or x_j.png is joined by x_f.png."""
    picture(name, art)
    picture(traditional or traditional_name(name), art.traditional())


def pack(name, folder="Pack/", png=False):
    """A texture pack, to which frames are then assigned. Several sources may add to one pack."""
    return declare(Pack(paths.place(folder + name), ".png" if png else ".pvr.ccz", caller_origin()))


def bitmap_font(name, characters, draw, spacing=0):
    """A .fnt file and its sheet; `draw` gives the drawing of one character."""
    origin = caller_origin()
    glyphs = {character: Picture.of(draw(character), origin) for character in characters}
    declare(BitmapFont(paths.place(name).removesuffix(".fnt"), glyphs, spacing, origin))


def text_file(name, text):
    """A file shipped as it is given."""
    declare(TextFile(paths.place(name), text, caller_origin()))


def traditional_name(name):
    stem, suffix = posixpath.splitext(name)
    return stem.removesuffix("_j") + "_f" + suffix


@dataclass
class LoosePicture(Product):
    path: str
    picture: Picture
    origin: str = field(repr=False)

    def pictures(self):
        return {self.path.removeprefix(paths.PICTURES): self.picture}

    def make(self):
        return [self.picture.png() if self.path.endswith(".png") else encode(self.picture.image(), self.path)]


@dataclass
class Pack(Product):
    path: str
    texture_suffix: str
    origin: str = field(repr=False)
    frames: dict = field(default_factory=dict)

    def __setitem__(self, name, art):
        merge_named(self.frames, {name: Picture.of(art, caller_origin())}, "frame")

    def pair(self, name, art, traditional=None):
        """A frame and its twin in traditional characters, named as by `picture_pair`."""
        self[name] = art
        self[traditional or traditional_name(name)] = art.traditional()

    def outputs(self):
        return [self.path + ".plist", self.path + self.texture_suffix]

    def pictures(self):
        return self.frames

    def merge(self, other):
        if other.texture_suffix != self.texture_suffix:
            raise error_at(other.origin, f"this pack is a {self.texture_suffix} sheet at {self.origin}")
        merge_named(self.frames, other.frames, "frame")

    def make(self):
        atlas = Atlas(self.frames)
        texture = self.outputs()[1]
        frames = {
            name: {
                "frame": _braces(_braces(x, y), _braces(w, h)),
                "offset": _braces(0, 0),
                "rotated": False,
                "sourceColorRect": _braces(_braces(0, 0), _braces(w, h)),
                "sourceSize": _braces(w, h),
            }
            for name, x, y, w, h in atlas.rectangles()
        }
        metadata = {
            "format": 2,
            "size": _braces(atlas.width, atlas.height),
            "textureFileName": posixpath.basename(texture),
        }
        return [plistlib.dumps({"frames": frames, "metadata": metadata}), encode(atlas.image(), texture)]


def _braces(first, second):
    return f"{{{first},{second}}}"


@dataclass
class BitmapFont(Product):
    path: str
    glyphs: dict
    spacing: int
    origin: str = field(repr=False)

    def outputs(self):
        return [self.path + ".fnt", self.path + ".png"]

    def pictures(self):
        return {f"{posixpath.basename(self.path)} {character}": glyph for character, glyph in self.glyphs.items()}

    def make(self):
        atlas, name = Atlas(self.glyphs), posixpath.basename(self.path)
        line = max(glyph.height for glyph in self.glyphs.values())
        lines = [
            f'info face="{name}" size={line} bold=0 italic=0 charset="" unicode=1 padding=0,0,0,0 spacing=0,0',
            f"common lineHeight={line} base={line} scaleW={atlas.width} scaleH={atlas.height} pages=1 packed=0",
            f'page id=0 file="{name}.png"',
            f"chars count={len(self.glyphs)}",
            *(
                f"char id={ord(character)} x={x} y={y} width={w} height={h} xoffset=0 yoffset={(line - h) // 2} "
                f"xadvance={w + self.spacing} page=0 chnl=15"
                for character, x, y, w, h in atlas.rectangles()
            ),
        ]
        return [("\n".join(lines) + "\n").encode(), encode(atlas.image(), ".png")]


@dataclass
class TextFile(Product):
    path: str
    text: str
    origin: str = field(repr=False)

    def make(self):
        return [self.text.encode()]
