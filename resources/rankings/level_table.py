"""The level table's title. The badges and the titles of the levels are the lobby's."""

from kit import *

pack("LevelIconLogo").pair("LevelIconLogo/front_zhihui.png", lettering("等级职徽", 260, 54))
