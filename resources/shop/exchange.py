"""The points exchange, and the picture that stands for any reward until its own has arrived."""

from kit import *

exchange = pack("DuiHuan")
exchange.pair("DuiHuan/front_duihuan.png", lettering("积分兑换", 260, 54))
exchange["DuiHuan/help.png"] = icon_button("help", 72, JADE)
exchange["DuiHuan/points.png"] = (star(40, inner=0.56) + star(22, "#ffffff60", None, inner=0.56)).shadow(1, 2).sized(46)
exchange["DuiHuan/card.png"] = panel(234, 240, LACQUER) + pill(200, 32, NIGHT + "b0").at(0, 94)

picture(
    "Image/gift_defaultImage.jpg",
    rect(150, 150, fill=radial("#8e2226", "#4a1015", radius=0.7))
    + rays(150, opacity=0.4)
    + emoji("🎁", 104)
    + rect(150, 150, 0, "none", GOLD.dark, 3),
)
