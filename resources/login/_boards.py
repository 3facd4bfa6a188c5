"""The backgrounds that have more on them than a dialog's frame."""

from kit import *


def guest_board():
    """The avatar's place on the left and the captions of the choices on the right."""
    frame = stack(rays(420, opacity=0.4), circle(250, GOLD, GOLD.edge, 2).shadow(4, 4), circle(232, WOOD.edge))
    clouds = cloud(120).at(104, 104).mirrored().shadow()
    hint = pill(220, 44, NIGHT + "b0", GOLD.mid + "90", 1.5) + row(icon("camera", 26, GOLD.light), text("点击更换头像", 22))
    avatar = frame + clouds + hint.at(0, 166)

    def caption(words):
        writing = text(words, 26, GOLD.light)
        return writing.at(writing.w / 2 - 48, 0)

    return (
        dialog(920, 680, "欢迎光临")
        + text("取个响亮的名号，这就入座开局", 28, "#e8c79a", serif=True, spacing=3).at(0, -204)
        + divider(620).at(0, -168)
        + avatar.at(-244, -6)
        + caption("昵称").at(0, -112)
        + caption("性别").at(0, 34)
    )


def agent_board():
    """The ornament at its foot shows only where the bind button does not cover it."""
    ornament = stack(cloud(84).at(66, 6).mirrored(), ingot(76)).at(0, 188)
    return dialog(760, 560, "", plaque_width=440) + divider(560).at(0, -104) + well(660, 216).at(0, 16) + ornament
