"""The story board's packs, and the pictures of the notices, the match prize and the two-button dialog."""

from kit import *

from ._story import cart, horse, street

# The story board. Its own layer dims the lobby, so the board is the whole picture.
pack("bg_juqing", folder="Pvr/")["bg_juqing/board.png"] = (
    dialog(1120, 620, "", paper=True) + well(500, 372, paper=True).at(276, -6)
)
pack("bg_changjing", folder="Pvr/")["bg_changjing/street.png"] = street(520, 380) + stack(cart(150).at(40, 0), horse(120).at(-70, 10)).at(196, 70)

story = pack("MainJuQing")
story["MainJuQing/chuntian.png"] = figure("maiden", "sad", "rest").mirrored()
story["MainJuQing/dizhupo.png"] = figure("landlady", "smug", "point")
story["MainJuQing/dizhu.png"] = figure("landlord", "angry", "point")
story["MainJuQing/start.png"] = button("", 260, 84, GOLD)
story.pair("MainJuQing/start_words.png", text("去救春姑娘", 32, BROWN, spacing=3))
story["MainJuQing/box.png"] = check_box(False, 44)
story["MainJuQing/tick.png"] = icon("check", 40, RED.mid, 7).shadow(0.5, 1)
story["MainJuQing/rate.png"] = button("", 280, 80, JADE)

# The notices.
pack("ShouChong").pair("ShouChong/icon_gongao.png", lettering("公告", 170, 50))
picture_pair("Image/icon_huodong.png", lettering("活动", 170, 50))
