"""The badges and the titles of the 23 levels."""

from kit import *


def official_hat():
    black = linear("#4a4058", "#1e1826")
    wing = stack(path("M20 8H34", stroke=OUTLINE, width=4), ellipse(24, 13, black, GOLD.mid, 1.5).at(38, 8))
    return stack(
        wing.mirrored(),
        rect(34, 40, 15, black, GOLD.mid, 1.5).at(0, -10),
        path("M-26 22Q-28-8 0-8T26 22Z", black, GOLD.mid, 1.5),
        rect(56, 8, 4, GOLD, OUTLINE, 1.5).at(0, 22),
        rect(13, 11, 3, JADE, OUTLINE, 1.5).at(0, 8),
    ).scaled(0.82)


def face(expression):
    return portrait("landlord", 84, expression).clipped(circle(84))


# The picture's name, the title, and what its badge shows.
LEVELS = (
    ("baoshengong", "包身工", emoji("🥣", 58)),
    ("duangong", "短工", emoji("🧹", 58)),
    ("changgong", "长工", emoji("⛏", 56)),
    ("dianhu", "佃户", emoji("🌱", 56)),
    ("pinnong", "贫农", emoji("🌾", 58)),
    ("yufu", "渔夫", emoji("🎣", 58)),
    ("lieren", "猎人", emoji("🏹", 56)),
    ("zhongnong", "中农", emoji("🐓", 58)),
    ("funong", "富农", emoji("🐂", 60)),
    ("zhanggui", "掌柜", emoji("🧮", 54)),
    ("shangren", "商人", emoji("🐫", 60)),
    ("yayi", "衙役", emoji("⚔", 56)),
    ("xiaocaizhu", "小财主", coin_pile(2, 72)),
    ("dacaizhu", "大财主", coin_pile(6, 78)),
    ("xiaodizhu", "小地主", face("smile")),
    ("dadizhu", "大地主", face("laugh") + ingot(40).at(0, 28)),
    ("zhixian", "知县", official_hat()),
    ("tongpan", "通判", emoji("📜", 56)),
    ("zhifu", "知府", seal("知府", 52).rotated(-8)),
    ("zongdu", "总督", emoji("🐯", 60)),
    ("xunfu", "巡抚", emoji("🐎", 60)),
    ("chengxiang", "丞相", emoji("🦚", 62)),
    ("huangdi", "帝王", emoji("🐲", 64)),
)

# Four levels make a rank. Each rank has a rim and a ground, and is more ornate than the one before.
RANKS = ((WOOD, PAPER), (BRONZE, ORANGE), (SILVER, BLUE), (GOLD, JADE), (GOLD, PURPLE), (GOLD, RED))


def level_badge(index, subject):
    rank, step = divmod(index, 4)
    rim, ground = RANKS[rank]
    behind = [canvas(0)]
    if rank >= 5:
        behind.append(rays(128, 14, opacity=1))
    if rank >= 4:
        behind.append(cloud(50).rotated(-40).at(42, 30).mirrored())
    if rank >= 1:
        behind.append(star(112, rim, rim.edge, 1.5, points=8 + 4 * min(rank, 3), inner=0.86))
    disc = stack(
        circle(100, rim, rim.edge, 1.5),
        circle(85, radial(ground.light, ground.mid, ground.dark, centre=(0.5, 0.4), radius=0.65), rim.edge, 1.5),
        subject.shadow(1, 2, 0.4),
    )
    art = stack(*behind, disc).shadow(1.5, 2) + row(*[star(21, width=1.5)] * (step + 1), gap=-3).at(0, 46)
    if rank >= 5:
        art += crown(38).at(0, -46)
    return art.sized(128)


badges, titles = pack("LevelIconLogo"), pack("LevelIconFont")
for index, (name, title, subject) in enumerate(LEVELS):
    badges[f"LevelIconLogo/level{index + 1}.png"] = level_badge(index, subject)
    titles.pair(f"LevelIconFont/front_{name}.png", lettering(title, 120, 40).sized(150, 44))
