"""The flags of the countries that a player can come from; any other shows the first."""

from kit import *

for number, flag in ((1, "🇨🇳"), (2, "🇭🇰"), (3, "🇺🇸"), (4, "🇹🇭"), (5, "🇻🇳"), (8, "🇲🇴"), (9, "🇹🇼"), (14, "🇲🇾"), (15, "🇸🇬")):
    picture(f"Image/UserInfo/guoqi/guoqi_{number}.png", emoji(flag, 64).sized(64, 48))
