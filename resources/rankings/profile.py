"""The own profile board: its title, its fields and marks, and the flags of the countries and areas it knows."""

from kit import *

from ._profile import PROFILE_AVATAR_SIZE, profile_badge, profile_frame

profile = pack("UserInfo")
profile.pair("UserInfo/icon_gerenxinxi.png", lettering("个人信息", 260, 54))
profile["UserInfo/bg_nicheng.png"] = field(260, 52, paper=True)
profile["UserInfo/head_frame.png"] = profile_frame(PROFILE_AVATAR_SIZE + 24)
profile["UserInfo/camera.png"] = profile_badge("camera", 50, JADE)
profile["UserInfo/coin.png"] = coin(36)
profile["UserInfo/sex_off.png"] = radio(False, 40)
profile["UserInfo/sex_on.png"] = circle(22, JADE, JADE.edge, 1).glowing("#7fffd0", 3).sized(40)

# The flags are the player card's (flags.py).
