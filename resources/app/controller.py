"""What the main controller and the layout builders show themselves: the top tip, the coin rain and the switch."""

from kit import *

pack("tips_bg_translucence", folder="Image/")["tips_bg_translucence.png"] = banner(1000, 64, opacity=0.92)

particles("Anim/particles/particle_money.plist", coin(64), count=70, duration=1.4, life=(1.8, 0.3), size=(46, 12),
          angle=(90, 75), speed=(330, 150), gravity=(0, -900), area=(420, 20), spin=(0, 180), end_spin=(0, 540),
          end_color="#ffffff", additive=False)

SWITCH = (124, 48)
picture("Image/GameSetting/bg_mb.png", pill(132, 56, NIGHT, GOLD.mid, 2))
picture("Image/GameSetting/bg_contron.png", pill(*SWITCH))
picture("Image/GameSetting/bg_kai.png", pill(*SWITCH, linear(JADE.dark, JADE.mid)))
picture("Image/GameSetting/bg_guan.png", pill(*SWITCH, linear(GREY.edge, GREY.dark)))
picture("Image/GameSetting/btn_yuan.png", knob(52))
