"""Pictures of the sources, for looking at them without starting the game."""

import base64
import math
import re

from kit import CREAM, Art, canvas, rect, stack, text, wall

from . import jobs, sources
from .errors import SourceError
from .layouts import Catalog, Layout, walk
from .raster import Picture
from .skeletons import Skeleton

SHEET_WIDTH = 1600
BACKGROUND = "#4b4450"
CAPTION_HEIGHT = 22
SMALLEST_SCALE = 0.03  # Cairo gives up on a bitmap shrunk to next to nothing.
SCREEN = (1280, 720)


def pictures(arguments):
    products = [product for product in _products(arguments) if not isinstance(product, Skeleton)]
    found = {
        name: p for product in products for name, p in product.pictures().items() if re.search(arguments.match, name)
    }
    jobs.draw(found.values())
    cells = []
    for name, picture in found.items():
        art = rect(picture.width, picture.height, fill="#ffffff", opacity=0.06) + _bitmap(picture)
        caption = f"{name.rsplit('/')[-1].removesuffix('.png')} {picture.width}x{picture.height}"
        cells.append((caption, art.scaled(min(1, arguments.cell / max(art.w, art.h)))))
    _save(_contact_sheet(cells), arguments.png)


def animation(arguments):
    skeletons = [product for product in _products(arguments) if isinstance(product, Skeleton)]
    rigs = [
        rig for skeleton in skeletons for rig in skeleton.armatures.values() if re.search(arguments.match, rig.name)
    ]
    jobs.draw(picture for skeleton in skeletons for picture in skeleton.pictures().values())
    width, cells = SHEET_WIDTH // min(arguments.frames, 6) - 12, []
    for rig in rigs:
        for played in rig.animations:
            frames = [round((i + 0.5) * played.frames / arguments.frames) for i in range(arguments.frames)]
            reach = _reach(rig, played, frames)
            stage = rect(*reach, fill="#1d7357") + rect(9, 1, fill=CREAM) + rect(1, 9, fill=CREAM)
            for frame in frames:
                art = (stage + _pose(rig, played, frame)).cropped()
                cells.append((f"{rig.name} {frame}/{played.frames}", art.scaled(width / art.w)))
    _save(_contact_sheet(cells), arguments.png)


def layout(arguments):
    source = arguments.source.resolve()
    products = sources.combine(jobs.read_sources(arguments.sources.resolve()))
    catalog = Catalog(products)
    roots = [
        (node, description)
        for product in products
        if isinstance(product, Layout)
        for node, description in zip(product.nodes, product.descriptions)
        if node.origin.startswith(f"{source}:")
    ]
    if not roots:
        raise SourceError(f"{arguments.source}: error: no layout here")
    jobs.draw(filter(None, (catalog.find(name, "") for node in walk(node for node, _ in roots) for name in node.files)))

    def drawn(node, description):
        if arguments.hide and re.search(arguments.hide, node.name):
            return canvas(0, 0)
        look = _look(node, description, catalog)
        children = stack(*(drawn(*child) for child in zip(node.children, description.get("Children", []))))
        anchor_x, anchor_y = description["AnchorPoint"].values()
        anchored = (look + children.at(-look.w / 2, look.h / 2)).at(
            (0.5 - anchor_x) * look.w, (anchor_y - 0.5) * look.h
        )
        placed = anchored.scaled(*description["Scale"].values()).rotated(description.get("RotationSkewX", 0))
        return placed.at(node.position[0], -node.position[1])

    nodes = stack(*(drawn(*root) for root in roots)).at(-SCREEN[0] / 2, SCREEN[1] / 2)
    _save(wall(*SCREEN).darker(0.55) + nodes, arguments.png)


def _products(arguments):
    source = arguments.source.resolve()
    return jobs.read_sources(arguments.sources.resolve(), sources.find(source) if source.is_dir() else [source])


def _save(art, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(Picture.of(art, str(path)).draw())


def _bitmap(picture):
    """The picture as a drawing. However often it is used, its pixels are written once."""
    w, h, data = picture.width, picture.height, base64.b64encode(picture.png()).decode()
    return Art(
        w, h, f'<image x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" href="data:image/png;base64,{data}"/>'
    ).shared()


def _contact_sheet(cells):
    if not cells:
        raise SourceError("nothing to show")
    placed, x, y, bottom = [], 0, 0, 0
    for caption, art in cells:
        label = text(caption, 13, "#ffffff", bold=False)
        width = max(art.w, label.w) + 12
        if x + width > SHEET_WIDTH:
            x, y = 0, bottom
        placed += [
            label.at(x + width / 2, y + CAPTION_HEIGHT / 2),
            art.at(x + width / 2, y + CAPTION_HEIGHT + art.h / 2),
        ]
        x, bottom = x + width, max(bottom, y + CAPTION_HEIGHT + art.h + 8)
    return rect(SHEET_WIDTH, bottom, fill=BACKGROUND) + stack(*placed).at(-SHEET_WIDTH / 2, -bottom / 2)


def _pose(rig, played, frame):
    parts = []
    for name, bone in rig.bones.items():
        shown = int(played.value(name, "show", frame))
        scale = min(
            math.prod(abs(played.value(link, axis, frame)) for link in rig.lineage(name)) for axis in ("sx", "sy")
        )
        if not bone.displays or shown < 0 or scale < SMALLEST_SCALE:
            continue
        art = _bitmap(bone.displays[shown]).at(*bone.offset).faded(rig.alpha(played, name, frame))
        for link in reversed(rig.lineage(name)):
            x, y, angle, sx, sy = (played.value(link, channel, frame) for channel in ("x", "y", "rotate", "sx", "sy"))
            art = art.scaled(sx, sy).rotated(angle).at(x, y).at(*rig.bones[link].at)
        parts.append(art)
    return stack(*parts)


def _reach(rig, played, frames):
    """The size of a box about the origin that holds the armature in those frames, at most the screen's."""
    reach = []
    for axis, channel in enumerate("xy"):
        edges = (
            abs(
                bone.offset[axis]
                + sum(rig.bones[b].at[axis] + played.value(b, channel, frame) for b in rig.lineage(name))
            )
            + (display.width, display.height)[axis] / 2
            for name, bone in rig.bones.items()
            for display in bone.displays
            for frame in frames
        )
        reach.append(min(SCREEN[axis], math.ceil(2.1 * max(edges))))
    return reach


def _look(node, description, catalog):
    """Roughly what the game shows for one node."""
    w, h = description["Size"].values()
    look = canvas(w, h)
    if picture := node.files and catalog.find(node.files[0], node.origin):
        look += _bitmap(picture).stretched(w, h, picture.insets)
        look = look.scaled(-1 if "flipx" in node.flags else 1, -1 if "flipy" in node.flags else 1)
    elif node.kind not in ("label", "node"):
        look += rect(w, h, fill="none", stroke="#00ffff", width=1, opacity=0.5)
    if "FontSize" not in description:
        return look
    color = "#{R:02x}{G:02x}{B:02x}".format(**description.get("CColor") or description["TextColor"])
    align = "left" if node.kind == "edit" else description.get("HorizontalAlignmentType", "HT_Center")[3:].lower()
    words = text(node.text, description["FontSize"], color, align=align, wrap=w or None)
    if not w:
        return words
    across = {"left": -1, "center": 0, "right": 1}[align]
    down = {"top": -1, "center": 0, "bottom": 1}[node.options.get("valign", "center")]
    return look + words.at(across * (w - words.w) / 2, down * (h - words.h) / 2)
