"""The packs of the table's popups. Pictures that only a layout names are drawn there."""

from kit import *

from ._boards import PRIZE_BUBBLE, heading_with, window

results = pack("GameResult")
for role, name in (("地主", "dizhu"), ("农民", "nongmin")):
    for word, outcome, tone in (("胜利", "shengli", RED), ("失败", "shibai", BLUE)):
        results[f"GameResult/icon_{name}{outcome}_f.png"] = ribbon(role + word, 290, 56, tone).traditional()
results["GameResult/avatar_ring.png"] = circle(76, "none", GOLD.edge, 7) + circle(74, "none", GOLD, 4.5)
results["GameResult/score_plate.png"] = pill(270, 52, NIGHT + "b0", GOLD.mid + "70", 1.5) + coin(34).at(-40, 0)
results["GameResult/close.png"] = close_button()
results["GameResult/exit.png"] = icon_button("home")
results["GameResult/continue.png"] = button("", 280, 84, GOLD)
results["GameResult/continue_words.png"] = text("下一局", 34, BROWN, spacing=6)
pack("bg_window", folder="Image/")


def prize_scene():
    """The hostess, her presents, and the speech bubble into which the notice is written."""
    x, y, w, h = PRIZE_BUBBLE
    presents = stack(
        glow(520, 220, opacity=0.5),
        red_envelope(112).rotated(-12).at(-128, 10),
        trophy(150).at(0, -8),
        coin_pile(4, 150).at(142, 4),
        sparkle(34, GOLD.mid).at(-200, -36),
        sparkle(24, GOLD.mid).at(232, -44),
    )
    return stack(
        ellipse(190, 26, BROWN, opacity=0.16).at(-330, 186),
        figure("maiden", "talk", "wave").scaled(1.08).at(-330, 34),
        presents.at(x, 122),
        bubble(w, h, -1).at(x, y),
    )


settings = pack("GameSetting")
settings.pair("GameSetting/icon_setting.png", heading_with("设置", text("点击空白处关闭", 22, spacing=2).at(0, 292)))
settings.pair("GameSetting/icon_jiangli.png", heading_with("奖励", prize_scene()))
settings["GameSetting/icon_diaan.png"] = circle(11, GOLD.light, WOOD.edge, 1)
pack("bg_cjt", folder="Pvr/")["bg_cjt/mount.png"] = rect(504, 304, 14, WOOD, GOLD, 3).shadow(3, 3).padded(10)
pack("bg_window_setting", folder="Pvr/")["bg_window_setting/board.png"] = window()

pack("UpLevel")["UpLevel/title.png"] = lettering("恭喜高升", 230, 54)

card = pack("RoomUserInfo")
card["RoomUserInfo/coin.png"] = coin(30)
card["RoomUserInfo/split.png"] = divider(640)
card["RoomUserInfo/cover.png"] = rect(640, 144, 14, NIGHT, opacity=0.66) + icon("lock", 30, GOLD.mid).at(294, -48)
