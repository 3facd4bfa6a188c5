"""The colours of a tea-house at night."""

from dataclasses import dataclass

from .art import linear

CREAM = "#fffcdb"  # Writing on anything dark.
INK = "#23202a"
BROWN = "#5a2a0c"  # Writing on paper and on gold.
NIGHT = "#1c0a0c"
OUTLINE = "#3a1a12"  # Around figures and props.
WHITE = "#ffffff"


def mix(first, second, share):
    """The colour that lies `share` of the way from one "#rrggbb" to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


@dataclass(frozen=True)
class Tone:
    """A material. As a fill it is a gradient from `light` to `dark`; `edge` outlines it and `ink` is written on it."""

    light: str
    mid: str
    dark: str
    edge: str
    ink: str = WHITE

    def __str__(self):
        return linear(self.light, self.mid, self.dark)


GOLD = Tone("#ffe9a8", "#f0b84a", "#c8871f", "#57290a", BROWN)
JADE = Tone("#62d1a2", "#35a97d", "#1a8560", "#0a4633")
RED = Tone("#ee6a58", "#cf3a36", "#a81f24", "#560d12")
BLUE = Tone("#6db6e8", "#3f86c4", "#2a5f98", "#122f52")
PURPLE = Tone("#c08ae0", "#9158be", "#683694", "#321450")
PINK = Tone("#ffa9bd", "#f0708f", "#cc4670", "#6c1636")
ORANGE = Tone("#ffc069", "#f58f32", "#d4641a", "#6e2c08")
GREY = Tone("#b4aea5", "#938d84", "#746e67", "#3c3834", "#f1ede6")
SILVER = Tone("#ffffff", "#d5dce6", "#98a4b6", "#3d4658", "#3d4658")
BRONZE = Tone("#f6c9a0", "#d08a52", "#9c5a2a", "#4e2810", "#4e2810")
WOOD = Tone("#a05a2e", "#7a3f20", "#4a2412", "#2a1208", "#ffe9a8")
LACQUER = Tone("#8e2226", "#681519", "#470f14", "#24070a", "#ffe9a8")
PAPER = Tone("#fffdf6", "#faf3e2", "#f1e4c8", "#b9a37a", BROWN)

# What `color=` of a layout may name. The first six suit dark grounds, the others paper.
COLORS = {
    "cream": CREAM,
    "gold": "#ffd166",
    "dim": "#d2ad94",
    "green": "#8fe6b8",
    "coral": "#ff8f7e",
    "white": "#fefefe",  # The game shows pure white as cream.
    "brown": BROWN,
    "ink": INK,
    "red": "#c4262b",
    "jade": "#177a57",
    "grey": "#675d55",  # Small hints on paper, still 4.5 : 1 against it.
}
