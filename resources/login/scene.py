"""The login scene: its background, the game's logo and the login choices."""

from kit import *

from ._town import river_town

picture("Image/login_town.jpg", river_town().scaled(1.25))


def logo():
    cards = [card(rank, name) for rank, name in (("K", "club"), ("A", "diamond"), ("JOKER", None), ("2", "heart"), ("A", "spade"))]
    hand = card_fan(cards, 15).scaled(0.8).shadow()
    players = stack(
        figure("farmer", "talk", "wave", legs=False).scaled(0.88).flipped().rotated(-7).at(-204, -44),
        figure("farm_girl", "wink", "wave", legs=False).scaled(0.88).rotated(7).at(204, -44),
        figure("landlord", "laugh", "cards", legs=False).scaled(0.98).at(0, -78),
    ).shadow(4, 3)
    riches = stack(cloud(190).at(282, 132), ingot(78).rotated(14).at(286, 82), coin(36).at(338, 40)).mirrored()
    name = lettering("斗地主", 500, 190).outlined(RED.dark, 7).outlined(GOLD.mid, 3.5).shadow(5, 6, 0.7)
    glints = stack(sparkle(44).at(-206, 52), sparkle(30).at(214, 150), sparkle(26).at(84, 44))
    ends = stack(hand.rotated(-52).scaled(0.7).at(-272, 40), hand.rotated(52).scaled(0.7).at(272, 40))
    return canvas(780, 420) + ends + players + riches.shadow() + name.at(0, 106) + glints


def choice(words, tone, symbol=None):
    return button(words, 320, 96, tone, symbol)


scene = pack("LoadingScene")
scene.pair("LoadingScene/logo.png", logo())
scene.pair("LoadingScene/btn_phone.png", choice("手机登录", JADE, "phone"))
scene.pair("LoadingScene/btn_guest.png", choice("游客登录", GOLD, "user"))
scene["LoadingScene/btn_facebook.png"] = choice("", BLUE).sized(320, 96)
scene.pair("LoadingScene/facebook.png", text("Facebook 登录", 34, WHITE, outline=BLUE.edge + "70"))
