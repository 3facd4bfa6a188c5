"""Reads a .layout source, one node to a line. docs/resources.md describes the language."""

import re
from dataclasses import dataclass, field

from PIL import ImageColor

from . import paths
from .errors import SourceError, error_at, raise_all, suggestion
from .layouts import FLAGS, KINDS, Layout, Node
from .packing import METHODS
from .pictures import declare_picture, traditional_name
from .product import declare

NUMBER = r"[-+]?\d*\.?\d+"
POSITION = re.compile(f"({NUMBER}),({NUMBER})")
SIZE = re.compile(f"({NUMBER})x({NUMBER})")
FILE = re.compile(r"[^=\s]+\.(png|jpg|plist)")
OPTION = re.compile(r"(\w+)=(.+)")
LOOP = re.compile(r"for\s+(.+?)\s+in\s+(.+?):?")
WORD = re.compile(r'"(?:[^"\\]|\\.)*"|[^\s{]+')

ANCHORS = {
    "center": (0.5, 0.5),
    "left": (0, 0.5),
    "right": (1, 0.5),
    "top": (0.5, 1),
    "bottom": (0.5, 0),
    "top-left": (0, 1),
    "top-right": (1, 1),
    "bottom-left": (0, 0),
    "bottom-right": (1, 0),
}


@dataclass
class Line:
    text: str
    origin: str
    indent: int
    children: list = field(default_factory=list)


def read_layout(path, names):
    """Declares the layout and the pictures drawn in it. `names` are what its expressions can use."""
    reader = _Reader(path)
    reader.layout.nodes = reader.nodes(_outline(path), names)
    raise_all(reader.errors)
    declare(reader.layout)


def _outline(path):
    """The lines that say something, each under the one that it is indented below."""
    open_lines, continued = [Line("", "", -1)], False
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        if continued:
            open_lines[-1].text += text.removesuffix("\\")
        else:
            line = Line(text.removesuffix("\\"), f"{path}:{number}", len(raw) - len(raw.lstrip()))
            while line.indent <= open_lines[-1].indent:
                open_lines.pop()
            open_lines[-1].children.append(line)
            open_lines.append(line)
        continued = text.endswith("\\")
    return open_lines[0].children


class _Reader:
    def __init__(self, path):
        self.name, self.folder = path.stem, path.parent
        self.layout = Layout(f"{paths.LAYOUTS}{self.name}.json", f"{path}:1")
        self.errors = []

    def nodes(self, lines, names):
        made = []
        for line in lines:
            try:
                made += self._statement(line, names)
            except SourceError as error:
                self.errors.append(error)
            except Exception as error:  # An expression may raise anything.
                kind = "" if isinstance(error, ValueError) else f"{type(error).__name__}: "
                self.errors.append(error_at(line.origin, f"{kind}{error}"))
        return made

    def _statement(self, line, names):
        if loop := LOOP.fullmatch(line.text):
            rounds = eval(f"[dict(locals()) for {loop[1]} in {loop[2]}]", names)
            return [node for variables in rounds for node in self.nodes(line.children, {**names, **variables})]
        kind, *words = _split(_substitute(line.text, names))
        if [kind, *words] == ["both", "scripts"]:
            self.layout.has_twin = True
            return []
        if kind == "ship" and len(words) == 1:
            self.layout.packing = _one_of(words[0], METHODS)
            return []
        if kind == "include" and len(words) == 1:
            return self.nodes(_outline(self.folder / words[0]), names)
        if not words:
            raise ValueError("expected a kind and a name")
        node = Node(_one_of(kind, KINDS), words[0], line.origin)
        for word in words[1:]:
            self._apply(node, word, names)
        node.children = self.nodes(line.children, names)
        return [node]

    def _apply(self, node, word, names):
        if word.startswith('"'):
            node.text = re.sub(r"\\(.)", lambda escape: "\n" if escape[1] == "n" else escape[1], word[1:-1])
        elif word.startswith("{"):
            node.files.append(self._draw(node, eval(word[1:-1].strip(), names)))
        elif match := POSITION.fullmatch(word):
            node.position = _numbers(match)
        elif match := SIZE.fullmatch(word):
            node.size = _numbers(match)
        elif FILE.fullmatch(word):
            node.files.append(word)
        elif match := OPTION.fullmatch(word):
            node.options[match[1]] = OPTIONS[_one_of(match[1], OPTIONS)](match[2], names)
        else:
            node.flags.append(_one_of(word, FLAGS))

    def _draw(self, node, art):
        name = f"Image/{self.name}/{node.name}{'.' + str(len(node.files)) if node.files else ''}.png"
        declare_picture(name, art, node.origin)
        if self.layout.has_twin and (twin := art.traditional()).body != art.body:
            declare_picture(traditional_name(name), twin, node.origin)
        return name


def _substitute(text, names):
    """Replaces each $(expression) by its value."""
    while (start := text.find("$(")) >= 0:
        end = _closing(text, start + 1, "()")
        value = eval(text[start + 1 : end], names)
        text = text[:start] + str(round(value, 3) if isinstance(value, float) else value) + text[end:]
    return text


def _split(text):
    words = []
    while (text := text.lstrip()) and not text.startswith("#"):
        end = _closing(text, 0, "{}") if text.startswith("{") else WORD.match(text).end()
        if text.startswith('"') and not text[1:end].endswith('"'):
            raise ValueError("the text is not closed")
        words.append(text[:end])
        text = text[end:]
    return words


def _closing(text, start, brackets):
    """The index just past the bracket that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        depth += (text[index] == brackets[0]) - (text[index] == brackets[1])
        if depth == 0:
            return index + 1
    raise ValueError(f"'{brackets[0]}' is not closed")


def _one_of(word, known):
    if word not in known:
        raise ValueError(f"unknown word '{word}'{suggestion(word, known) or '; expected ' + ', '.join(known)}")
    return word


def _numbers(match):
    return tuple(float(number) for number in match.groups())


def _pair(word, _names=None):
    """Two numbers, or one that stands for both."""
    match = POSITION.fullmatch(word) or SIZE.fullmatch(word)
    return _numbers(match) if match else (float(word), float(word))


def _anchor(word, _names):
    return _pair(word) if POSITION.fullmatch(word) else ANCHORS[_one_of(word, ANCHORS)]


def _color(word, names):
    palette = names["COLORS"]
    return ImageColor.getcolor(word if word.startswith("#") else palette[_one_of(word, palette)], "RGB")


OPTIONS = {
    "anchor": _anchor,
    "scale": _pair,
    "inner": _pair,
    "color": _color,
    "rotate": lambda word, _: float(word),
    "font": lambda word, _: int(word),
    "max": lambda word, _: int(word),
    "percent": lambda word, _: int(word),
    "align": lambda word, _: _one_of(word, ("left", "center", "right")),
    "valign": lambda word, _: _one_of(word, ("top", "center", "bottom")),
}
