"""The pictures of the master ranking and of the player card that the code names."""

from kit import *

# The digits and medals of the places are the ranking board's.

sexes = pack("UserInfo")
sexes["UserInfo/ManIdentify.png"] = circle(40, BLUE, BLUE.edge, 2) + icon("male", 26, WHITE, 5)
sexes["UserInfo/WomanIdentify.png"] = circle(40, PINK, PINK.edge, 2) + icon("female", 26, WHITE, 5)

watch = pack("LittleSprite")
watch["LittleSprite/hall_track_btn_normal.png"] = button("", 112, 66, JADE, symbol="eye")
watch["LittleSprite/hall_track_btn_disabled.png"] = button("", 112, 66, GREY, symbol="eye")

for suffix, words in (("cn", "大师排行榜"), ("zw", "大師排行榜")):
    picture(f"UI/UISmall/Image/ExpRank/ranktitleland_{suffix}.png", plaque(words, 320, 84))
twin_of("res_land/Assert/UI/UISmall/Image/ExpRank/ranktitleland_cn.png",
        "res_land/Assert/UI/UISmall/Image/ExpRank/ranktitleland_zw.png")
