"""The drawing kit that gives every screen one look, and the functions that declare resources.

A source starts with `from kit import *`. docs/resources.md is the guide.
"""

import math

from resbuild.particles import particles
from resbuild.pictures import bitmap_font, pack, picture, picture_pair, text_file
from resbuild.skeletons import armature, wave
from resbuild.sounds import effect, music, voice
from resbuild.twins import twin_of

from .art import Art, canvas, column, linear, radial, ring_of, row, stack
from .backdrops import backdrop, lattice, table, vignette, wall
from .cards import card, card_back, card_fan, suit
from .controls import (
    badge,
    button,
    check_box,
    close_button,
    field,
    icon_button,
    knob,
    list_row,
    progress,
    radio,
    round_button,
    tab,
    tile,
    track,
)
from .figures import EYES, FIGURES, MOUTHS, POSES, figure, portrait, rig
from .frames import banner, board, bubble, dialog, divider, panel, plaque, ribbon, well
from .icons import ICONS, emoji, icon
from .palette import *
from .props import (
    blossom,
    cloud,
    coin,
    coin_pile,
    crown,
    gem,
    ingot,
    lantern,
    medal,
    money_bag,
    red_envelope,
    seal,
    trophy,
)
from .shapes import circle, ellipse, glow, path, pill, rays, rect, sparkle, star
from .script import traditional
from .writing import glyph, lettering, text
