"""What stands round both halls: the lantern-lit wall with the edge of a card table in front, and the titles."""

from kit import *

lanterns = lantern(38, 190).at(616, -180).mirrored()
picture("Image/hall.jpg", backdrop(lanterns=False) + lanterns + table(1900, 820).at(0, 500) + vignette(1280, 720, 0.4))

for name, words in (("jingdian", "经典场"), ("bisai", "比赛场")):
    pack("HallTop").pair(f"HallTop/icon_title_{name}.png", plaque(words, 400, 84))
