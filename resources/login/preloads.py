"""The packs that the login scene and its popups load for other screens, which add their own frames to them."""

from kit import *

for name in ("icon_zhuozi", "icon_zhuozi_ipad", "bottom_infobar_bg"):
    pack(name, folder="RoomSceneImg/")
for name in ("LittleSprite", "MainHallSprite", "LevelIconLogo", "LevelIconFont", "UserInfo"):
    pack(name)
pack("bg_shengji", folder="Image/")
pack("bg_dialog_com", folder="Pvr/")
