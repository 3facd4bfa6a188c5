"""What the node builders fall back on or name themselves, and the game's icon."""

from kit import *

picture("Default/Sprite.png", panel(48, 48, radius=10) + icon("photo", 30))
picture("Image/blank.png", canvas(8))

picture("ZZButton/btn_bg_round.png", radio())
picture("ZZButton/btn_icon_round.png", circle(22, JADE, JADE.edge, 1).sized(44))
picture("ZZButton/bg_hui_yuanniu.png", radio().greyed())
picture("ZZButton/btn_bg_circle.png", check_box())
picture("ZZButton/btn_icon_gouxuan.png", icon("check", 38, JADE.light, 8).outlined(NIGHT, 1.5).sized(44))

face = rect(256, 256, 56, radial(RED.mid, LACQUER.mid, radius=0.7)) + rays(380, opacity=0.5)
face += card("A", "spade", 92).shadow().rotated(-22).at(-62, -6) + card("A", "heart", 92).shadow().rotated(22).at(
    62, -6
)
face += figure("landlord", "laugh", legs=False).scaled(1.2).shadow().at(0, 62)
picture("res_land/icon.png", face.clipped(rect(256, 256, 56)) + rect(256, 256, 56, "none", GOLD, 8))
