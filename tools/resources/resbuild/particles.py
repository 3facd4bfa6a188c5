"""Declaring particle systems."""

import plistlib
from dataclasses import dataclass, field

from PIL import ImageColor

from . import paths
from .errors import caller_origin
from .packing import packed
from .pictures import picture
from .product import Product, declare

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771


def particles(
    name,
    art,
    *,
    count=30,
    duration=-1,
    life=1,
    size=24,
    end_size=None,
    angle=(90, 180),
    speed=60,
    gravity=(0, 0),
    area=(0, 0),
    spin=0,
    end_spin=None,
    radial=0,
    tangential=0,
    color="#ffffff",
    end_color="#ffffff00",
    additive=True,
):
    """A particle list (.plist) and the picture of one particle.

    `life`, `size`, `end_size`, `angle`, `speed`, `spin`, `end_spin`, `radial` and `tangential` are each a number or
    (number, variance). `count` particles live at once, born inside the box `area` for `duration` seconds (-1: for
    ever). As in a layout, y points up, and so does the angle 90.
    """
    texture = name.removesuffix(".plist") + ".png"
    picture(texture, art)
    values = {
        "emitterType": 0,
        "maxParticles": count,
        "duration": duration,
        "gravityx": gravity[0],
        "gravityy": gravity[1],
        "sourcePositionx": 0,
        "sourcePositiony": 0,
        "sourcePositionVariancex": area[0] / 2,
        "sourcePositionVariancey": area[1] / 2,
        "blendFuncSource": GL_SRC_ALPHA if additive else GL_ONE,
        "blendFuncDestination": GL_ONE if additive else GL_ONE_MINUS_SRC_ALPHA,
        "textureFileName": texture,
    }
    for key, variance_key, value in (
        ("particleLifespan", "particleLifespanVariance", life),
        ("startParticleSize", "startParticleSizeVariance", size),
        ("finishParticleSize", "finishParticleSizeVariance", size if end_size is None else end_size),
        ("angle", "angleVariance", angle),
        ("speed", "speedVariance", speed),
        ("rotationStart", "rotationStartVariance", spin),
        ("rotationEnd", "rotationEndVariance", spin if end_spin is None else end_spin),
        ("radialAcceleration", "radialAccelVariance", radial),
        ("tangentialAcceleration", "tangentialAccelVariance", tangential),
    ):
        values[key], values[variance_key] = value if isinstance(value, tuple) else (value, 0)
    for moment, shade in (("start", color), ("finish", end_color)):
        for channel, level in zip(("Red", "Green", "Blue", "Alpha"), ImageColor.getcolor(shade, "RGBA")):
            values[f"{moment}Color{channel}"] = round(level / 255, 3)
            values[f"{moment}ColorVariance{channel}"] = 0
    declare(ParticleList(paths.place(name), values, caller_origin()))


@dataclass
class ParticleList(Product):
    path: str
    values: dict
    origin: str = field(repr=False)

    def make(self):
        return [packed(plistlib.dumps(self.values), "huffman")]
