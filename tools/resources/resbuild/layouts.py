"""Layouts, and their expansion into the JSON that the game's node builders read."""

import json
import posixpath
from dataclasses import dataclass, field, replace

from kit.script import traditional

from . import paths
from .errors import SourceError, error_at, raise_all, suggestion
from .packing import packed
from .particles import ParticleList
from .pictures import LoosePicture, Pack, traditional_name
from .product import Product

CENTRE, CORNER = (0.5, 0.5), (0, 0)
DEFAULT_FONT_SIZE = 26
WHITE = (255, 255, 255)


@dataclass(frozen=True)
class Kind:
    """`file_keys` are the members that take a node's files, in the order in which its line gives them."""

    ctype: str
    anchor: tuple
    file_keys: tuple = ()
    needs_size: bool = False


KINDS = {
    "node": Kind("SingleNodeObjectData", CORNER),
    "sprite": Kind("SpriteObjectData", CENTRE, ("FileData",)),
    "image": Kind("ImageViewObjectData", CENTRE, ("FileData",)),
    "button": Kind("ButtonObjectData", CENTRE, ("NormalFileData", "PressedFileData")),
    "label": Kind("TextObjectData", CENTRE),
    "edit": Kind("TextFieldObjectData", CENTRE, needs_size=True),
    "scroll": Kind("ScrollViewObjectData", CORNER, ("FileData",), needs_size=True),
    "list": Kind("ListViewObjectData", CORNER, ("FileData",), needs_size=True),
    "pages": Kind("PageViewObjectData", CORNER, needs_size=True),
    "panel": Kind("PanelObjectData", CORNER, needs_size=True),
    "particle": Kind("ParticleObjectData", CORNER, ("FileData",)),
    "slider": Kind(
        "SliderObjectData", CENTRE, ("BackGroundData", "ProgressBarData", "BallNormalData", "BallPressedData")
    ),
}

# Each flag and the adaptation tokens that it stands for.
FLAGS = {
    "auto": ["autoLayout"],
    "autox": ["autoLayoutX"],
    "autoy": ["autoLayoutY"],
    "cover": ["autoScaleX", "autoScaleY", "autoLayout"],
    "growx": ["autoScaleX"],
    "growy": ["autoScaleY"],
    "growfont": ["autoScale"],
    "scale9bg": ["scale9BG"],
    "flipx": [],
    "flipy": [],
    "horizontal": [],
    "both": [],
}


@dataclass
class Node:
    kind: str
    name: str
    origin: str
    position: tuple = (0, 0)
    size: tuple = None
    text: str = ""
    files: list = field(default_factory=list)
    flags: list = field(default_factory=list)
    options: dict = field(default_factory=dict)
    children: list = field(default_factory=list)


def walk(nodes):
    for node in nodes:
        yield node
        yield from walk(node.children)


class Catalog:
    """Finds what a layout's path will show, by the game's own rule: a frame, the frame of its file name, a file."""

    def __init__(self, products):
        self.frames = {name: p for pack in products if isinstance(pack, Pack) for name, p in pack.frames.items()}
        self.files = {p.path: p.picture for p in products if isinstance(p, LoosePicture)}
        self.files.update({p.path: None for p in products if isinstance(p, ParticleList)})

    def in_traditional(self, name):
        """The name of a picture's twin in traditional characters, or its own when it has none."""
        twin = traditional_name(name)
        return twin if twin in self.frames or any(f + twin in self.files for f in paths.SEARCH_PATHS) else name

    def find(self, name, origin):
        """The picture, or None for a particle list."""
        if name in self.frames:
            return self.frames[name]
        # A file goes before a frame of the same file name, which counts only while its pack is loaded.
        for folder in paths.SEARCH_PATHS:
            if folder + name in self.files:
                return self.files[folder + name]
        if posixpath.basename(name) in self.frames:
            return self.frames[posixpath.basename(name)]
        known = [*self.frames, *(path.removeprefix(paths.PICTURES) for path in self.files)]
        raise error_at(origin, f"nothing provides '{name}'{suggestion(name, known)}")


@dataclass
class Layout(Product):
    path: str
    origin: str = field(repr=False)
    packing: str = None
    nodes: list = field(default_factory=list, repr=False)
    descriptions: list = None
    has_twin: bool = False
    twin_descriptions: list = None

    def outputs(self):
        return [self.path, traditional_name(self.path)] if self.has_twin else [self.path]

    def merge(self, other):
        self.has_twin |= other.has_twin
        self.nodes += other.nodes
        self.packing = self.packing or other.packing

    def expand(self, catalog):
        """Fills `descriptions`, once every source's pictures are known."""
        errors, seen = [], {}
        for node in walk(self.nodes):
            try:
                if seen.setdefault(node.name, node) is not node:
                    raise error_at(node.origin, f"'{node.name}' is already a node at {seen[node.name].origin}")
                _check(node, catalog)
            except SourceError as error:
                errors.append(error)
        raise_all(errors)
        self.descriptions = [_describe(node, catalog) for node in self.nodes]
        if self.has_twin:
            self.twin_descriptions = [_describe(_in_traditional(node, catalog), catalog) for node in self.nodes]

    def make(self):
        versions = [self.descriptions, self.twin_descriptions] if self.has_twin else [self.descriptions]
        return [self._document(descriptions) for descriptions in versions]

    def _document(self, descriptions):
        name = posixpath.basename(self.path).removesuffix(".json")
        document = {"Name": name, "Content": {"Content": {"ObjectData": {"Name": name, "Children": descriptions}}}}
        return packed(json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode(), self.packing or "gzip")


def _in_traditional(node, catalog):
    return replace(
        node,
        text=traditional(node.text),
        files=[catalog.in_traditional(name) for name in node.files],
        children=[_in_traditional(child, catalog) for child in node.children],
    )


def _members(keys, values):
    return dict(zip(keys, (int(value) if value == int(value) else value for value in values)))


def _check(node, catalog):
    kind = KINDS[node.kind]
    if len(node.files) > len(kind.file_keys):
        raise error_at(node.origin, f"a {node.kind} takes at most {len(kind.file_keys)} pictures")
    if kind.needs_size and not node.size:
        raise error_at(node.origin, f"a {node.kind} needs a size, such as 400x300")
    if kind.file_keys and not kind.needs_size and not node.files:
        raise error_at(node.origin, f"a {node.kind} needs a picture (Image/blank.png shows nothing)")
    for name in node.files:
        catalog.find(name, node.origin)


def _describe(node, catalog):
    kind = KINDS[node.kind]
    picture = catalog.find(node.files[0], node.origin) if node.files else None
    natural = (picture.width, picture.height) if picture else (0, 0)
    size, scale = node.size or natural, node.options.get("scale", (1, 1))
    if node.kind == "sprite" and picture:
        # A sprite has the size of its picture, so another size is reached by scaling.
        size, scale = natural, [round(s * wanted / own, 4) for s, wanted, own in zip(scale, size, natural)]

    description = {
        "Name": node.name,
        "ctype": kind.ctype,
        "Position": _members("XY", node.position),
        "Scale": _members(("ScaleX", "ScaleY"), scale),
        "AnchorPoint": _members(("ScaleX", "ScaleY"), node.options.get("anchor", kind.anchor)),
        "Size": _members("XY", size),
        **_flag_members(node),
        **_text_members(node),
        **_scroll_members(node),
    }
    if node.files:
        padded = node.files + node.files[-1:] * len(kind.file_keys)
        description.update({key: {"Path": name} for key, name in zip(kind.file_keys, padded)})
    if node.kind in ("image", "button") and picture and picture.insets:
        left, top, right, bottom = picture.insets
        centre = (left, top, picture.width - left - right, picture.height - top - bottom)
        description["Scale9Enable"] = True
        description.update(
            _members(("Scale9OriginX", "Scale9OriginY", "Scale9Width", "Scale9Height"), map(int, centre))
        )
    if "rotate" in node.options:
        description["RotationSkewX"] = description["RotationSkewY"] = node.options["rotate"]
    if node.kind == "slider":
        description["PercentInfo"] = node.options.get("percent", 0)
    if node.children:
        description["Children"] = [_describe(child, catalog) for child in node.children]
    return description


def _flag_members(node):
    members = {key: True for flag, key in (("flipx", "FlipX"), ("flipy", "FlipY")) if flag in node.flags}
    if tokens := [token for flag in node.flags for token in FLAGS[flag]]:
        members["UserData"] = "".join(token + ";" for token in tokens)
    return members


def _text_members(node):
    font = node.options.get("font", DEFAULT_FONT_SIZE)
    color = _members("RGB", node.options.get("color", WHITE))
    if node.kind == "button" and node.text:
        return {"ButtonText": node.text, "FontSize": font, "TextColor": color}
    if node.kind == "edit":
        limit = node.options.get("max", 32)
        return {"PlaceHolderText": node.text, "MaxLengthText": limit, "FontSize": font, "CColor": color}
    if node.kind != "label":
        return {}
    anchored = {0: "left", 1: "right"}.get(node.options.get("anchor", CENTRE)[0], "center")
    return {
        "LabelText": node.text,
        "FontSize": font,
        "CColor": color,
        "IsCustomSize": node.size is not None,
        "HorizontalAlignmentType": "HT_" + node.options.get("align", anchored).title(),
        "VerticalAlignmentType": "VT_" + node.options.get("valign", "center").title(),
    }


def _scroll_members(node):
    direction = "Both" if "both" in node.flags else "Horizontal" if "horizontal" in node.flags else "Vertical"
    if node.kind == "scroll":
        inner = _members(("Width", "Height"), node.options.get("inner", node.size))
        return {"ScrollDirectionType": direction, "InnerNodeSize": inner}
    return {"DirectionType": direction} if node.kind == "list" else {}
