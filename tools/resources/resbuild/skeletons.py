"""Declaring skeletal animations, which are written as DragonBones 5.5 files. y points down, angles turn clockwise."""

import json
import math
import posixpath
from dataclasses import dataclass, field

from . import paths
from .atlas import Atlas
from .errors import caller_origin, error_at, suggestion
from .product import Product, declare, merge_named
from .raster import Picture, encode

FRAME_RATE = 30
REST = {"x": 0, "y": 0, "rotate": 0, "sx": 1, "sy": 1, "alpha": 1, "show": 0}

EASINGS = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 3,
    "smooth": lambda t: 0.5 - math.cos(t * math.pi) / 2,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "step": math.floor,
}


def armature(folder, name):
    """A new armature in the skeleton file of an animation folder. Several sources may add to one folder."""
    made = Armature(name, caller_origin())
    declare(Skeleton(f"{paths.SKELETONS}{folder}/{folder}", {name: made}, made.origin))
    return made


def wave(amplitude, period, phase=0, around=0):
    """A track that swings about a value; `phase` is in turns."""
    return lambda time: around + amplitude * math.sin(2 * math.pi * (time / period + phase))


@dataclass
class Bone:
    """A bone and the slot of the same name, which shows one of `displays`, centred `offset` from the bone."""

    parent: str
    at: tuple
    displays: list
    offset: tuple
    additive: bool


@dataclass
class Animation:
    """`tracks` holds, by bone and channel, the value at every frame."""

    name: str
    frames: int
    loop: bool
    bones: dict = field(repr=False)
    tracks: dict = field(default_factory=dict)

    def key(self, bone, ease="smooth", **channels):
        """Moves a bone from its rest: x, y, rotate, scale (or sx, sy), alpha, and show (which drawing; -1 for none).

        Each is a number, a function of the time, or {time: value}. A value may be (value, easing) to say how it is
        reached.
        """
        if bone not in self.bones:
            raise error_at(caller_origin(), f"no bone '{bone}'{suggestion(bone, self.bones)}")
        if "scale" in channels:
            channels["sx"] = channels["sy"] = channels.pop("scale")
        for channel, track in channels.items():
            if channel not in REST:
                raise error_at(caller_origin(), f"no channel '{channel}'{suggestion(channel, REST)}")
            easing = "step" if channel == "show" else ease
            values = [round(_value_at(track, frame / FRAME_RATE, easing), 3) for frame in range(self.frames + 1)]
            self.tracks.setdefault(bone, {})[channel] = values
        return self

    def value(self, bone, channel, frame):
        values = self.tracks.get(bone, {}).get(channel)
        return values[frame] if values else REST[channel]


def _value_at(track, time, ease):
    if callable(track):
        return track(time)
    if not isinstance(track, dict):
        return track
    keys = [(at, *(key if isinstance(key, tuple) else (key, ease))) for at, key in sorted(track.items())]
    for (start, low, _), (end, high, easing) in zip(keys, keys[1:]):
        if time < end:
            return low + (high - low) * EASINGS[easing](max(0, time - start) / (end - start))
    return keys[-1][1]


@dataclass
class Armature:
    name: str
    origin: str = field(repr=False)
    bones: dict = field(default_factory=dict)
    animations: list = field(default_factory=list)

    def bone(self, name, art=(), at=(0, 0), parent=None, pivot=(0, 0), additive=False):
        """A bone at `at` in its parent, carrying a drawing (or a list to choose from) by the drawing's point `pivot`.

        Later bones are drawn over earlier ones.
        """
        origin = caller_origin()
        if name in self.bones:
            raise error_at(origin, f"there is a bone '{name}' already")
        displays = [Picture.of(one, origin) for one in (art if isinstance(art, (list, tuple)) else [art])]
        self.bones[name] = Bone(parent, at, displays, (-pivot[0], -pivot[1]), additive)
        return name

    def animation(self, seconds, loop=False, name=None):
        self.animations.append(Animation(name or self.name, round(seconds * FRAME_RATE), loop, self.bones))
        return self.animations[-1]

    def lineage(self, name):
        """The bone and its ancestors, the root first."""
        if name is None:
            return []
        if name not in self.bones:
            raise error_at(self.origin, f"no bone '{name}' to be a parent{suggestion(name, self.bones)}")
        return self.lineage(self.bones[name].parent) + [name]

    def alpha(self, animation, name, frame):
        """A bone fades with its ancestors. The file format has no such rule, so each slot gets the product."""
        return min(1, max(0, math.prod(animation.value(bone, "alpha", frame) for bone in self.lineage(name))))


@dataclass
class Skeleton(Product):
    path: str
    armatures: dict
    origin: str = field(repr=False)

    def outputs(self):
        return [self.path + suffix for suffix in ("_ske.json", "_tex.json", "_tex.png")]

    def pictures(self):
        bones = (bone for rig in self.armatures.values() for bone in rig.bones.values())
        return {_texture_name(display): display for bone in bones for display in bone.displays}

    def merge(self, other):
        merge_named(self.armatures, other.armatures, "armature")

    def make(self):
        name, atlas = posixpath.basename(self.path), Atlas(self.pictures())
        skeleton = {
            "name": name,
            "version": "5.5",
            "compatibleVersion": "5.5",
            "frameRate": FRAME_RATE,
            "armature": [_armature_json(rig) for rig in self.armatures.values()],
        }
        textures = {
            "name": name,
            "imagePath": name + "_tex.png",
            "width": atlas.width,
            "height": atlas.height,
            "SubTexture": [dict(zip(("name", "x", "y", "width", "height"), place)) for place in atlas.rectangles()],
        }
        documents = [json.dumps(document, separators=(",", ":")).encode() for document in (skeleton, textures)]
        return [*documents, encode(atlas.image(), ".png")]


def _texture_name(picture):
    return picture.key[:10]


def _point(x, y):
    return {"x": round(x, 1), "y": round(y, 1)}


def _armature_json(rig):
    slots = {name: bone for name, bone in rig.bones.items() if bone.displays}
    parents_first = sorted(rig.bones.items(), key=lambda item: len(rig.lineage(item[0])))
    skin = [
        {
            "name": name,
            "display": [{"name": _texture_name(d), "transform": _point(*bone.offset)} for d in bone.displays],
        }
        for name, bone in slots.items()
    ]
    return {
        "type": "Armature",
        "name": rig.name,
        "frameRate": FRAME_RATE,
        "bone": [{"name": "_root"}]
        + [
            {"name": name, "parent": bone.parent or "_root", "transform": _point(*bone.at)}
            for name, bone in parents_first
        ],
        "slot": [
            {"name": name, "parent": name, **({"blendMode": "add"} if bone.additive else {})}
            for name, bone in slots.items()
        ],
        "skin": [{"slot": skin}],
        "animation": [_animation_json(rig, animation, slots) for animation in rig.animations],
    }


def _animation_json(rig, animation, slots):
    frames = range(animation.frames + 1)

    def samples(bone, *channels):
        return [tuple(animation.value(bone, channel, frame) for channel in channels) for frame in frames]

    def bone_timelines(name):
        return {
            "translateFrame": _timeline(samples(name, "x", "y"), (0, 0), 0.3, _point),
            "rotateFrame": _timeline(samples(name, "rotate"), (0,), 0.2, lambda angle: {"rotate": angle}),
            "scaleFrame": _timeline(samples(name, "sx", "sy"), (1, 1), 0.003, lambda x, y: {"x": x, "y": y}),
        }

    def slot_timelines(name):
        percent = [(round(100 * rig.alpha(animation, name, frame)),) for frame in frames]
        return {
            "colorFrame": _timeline(percent, (100,), 2, lambda alpha: {"value": {"aM": alpha}}),
            "displayFrame": _display_timeline([int(shown) for shown, in samples(name, "show")]),
        }

    def entries(names, timelines_of):
        found = ({kind: keys for kind, keys in timelines_of(name).items() if keys} for name in names)
        return [{"name": name, **timelines} for name, timelines in zip(names, found) if timelines]

    return {
        "name": animation.name,
        "duration": animation.frames,
        "playTimes": 0 if animation.loop else 1,
        "bone": entries(rig.bones, bone_timelines),
        "slot": entries(slots, slot_timelines),
    }


def _timeline(samples, rest, tolerance, fields):
    """Few linear keyframes that pass within the tolerance of every sample; none for a track that stays at rest."""
    if all(sample == rest for sample in samples):
        return []
    # Wide movements may stray further, which keeps the files small: the game reads one at every showing.
    sweep = max(max(channel) - min(channel) for channel in zip(*samples))
    tolerance = min(10 * tolerance, max(tolerance, sweep / 50))

    def is_straight(start, end):
        return all(
            abs(low + (high - low) * (i - start) / (end - start) - value) <= tolerance
            for i in range(start, end)
            for low, high, value in zip(samples[start], samples[end], samples[i])
        )

    kept = [0]
    for frame in range(1, len(samples) - 1):
        if not is_straight(kept[-1], frame + 1):
            kept.append(frame)
    kept.append(len(samples) - 1)
    keys = [
        {"duration": end - start, "tweenEasing": 0, **fields(*samples[start])} for start, end in zip(kept, kept[1:])
    ]
    return keys + [{"duration": 0, **fields(*samples[-1])}]


def _display_timeline(shown):
    if not any(shown):
        return []
    changes = [frame for frame, index in enumerate(shown) if frame == 0 or index != shown[frame - 1]]
    return [
        {"duration": end - start, "value": shown[start]} for start, end in zip(changes, changes[1:] + [len(shown) - 1])
    ]
