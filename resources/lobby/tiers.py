"""The title of the board that describes the room tiers."""

from kit import *

picture_pair("Image/icon_ccsm.png", lettering("场次说明", 260, 54))
