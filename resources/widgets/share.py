"""The picture that goes with an invitation."""

from kit import *

card = rect(400, 400, fill=radial(RED.mid, LACQUER.mid, radius=0.7)) + rays(560, opacity=0.5)
card += figure("landlord", "laugh", legs=False).scaled(1.15).shadow().at(0, -30) + lettering("高手挑战", 320, 90).at(0, 140)
picture_pair("ShareIM/wechat400.png", card)
