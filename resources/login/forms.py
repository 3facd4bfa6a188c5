"""The parts of the account forms."""

from kit import *


def title(words):
    return lettering(words, 240, 54)


forms = pack("AccountBoard")
forms.pair("AccountBoard/icon_denglu.png", title("手机登录"))
forms.pair("AccountBoard/icon_zhuce.png", title("注册账号"))
forms.pair("AccountBoard/icon_wangjimima.png", title("重设密码"))
forms.pair("AccountBoard/icon_bangdingshouji.png", title("绑定手机"))
for symbol in ("phone", "shield", "lock"):
    forms[f"AccountBoard/field_{symbol}.png"] = field(140, 68, symbol, paper=True)
forms["AccountBoard/box.png"] = check_box()
forms["AccountBoard/tick.png"] = icon("check", 38, JADE.light, 8).outlined(NIGHT, 1.5).sized(44)
# White, since the code gives the link its colours.
forms["AccountBoard/link.png"] = canvas(150, 56) + rect(126, 2).at(0, 18)

picture("Image/account_form.png", dialog(760, 560, "", plaque_width=440))

agent = pack("BindAgent")
agent.pair("BindAgent/title.png", title("绑定代理"))
agent["BindAgent/field.png"] = field(420, 68, "user")
