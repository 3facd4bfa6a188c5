"""The launch layer: its background and the update's progress bar."""

from kit import *

pack("LoadingBG", folder="loading/")
picture_pair("Image/loadingbg.jpg", backdrop() + lettering("咪嗒斗地主", 640, 150).at(0, -70))

bar = pack("LoadingProcess", folder="loading/")
bar["bar_1_0.png"] = track(205, 24).sized(205, 62)
bar["bar_1_1.png"] = progress(199, 18).sized(205, 62)
