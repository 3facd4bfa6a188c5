"""The coin store, the pay chooser, the first-recharge offer and the web-pay popup."""

from kit import *

PACK_W, PACK_H = 388, 284


def corner_tag(words, tone):
    """A swallow-tailed flag for a card's left edge."""
    cloth = path("M-62-19H62L48 0L62 19H-62Z", tone, GOLD.light, 2).shadow(1.5, 2)
    return canvas(132, 48) + cloth + text(words, 22, WHITE).at(-6, 0)


def gift_stamp(size):
    burst = star(size, RED, GOLD.light, 2, points=14, inner=0.84).shadow(1.5, 2)
    return canvas(size + 8) + burst + text("送", size * 0.5, GOLD.light, serif=True)


store = pack("StoreBoard")
store.pair("StoreBoard/icon_shangcheng_j.png", lettering("商城", 260, 54))
store["StoreBoard/pack.png"] = tile(PACK_W, PACK_H, LACQUER) + rays(230, opacity=0.35).at(-96, -34)
store["StoreBoard/best_pack.png"] = tile(PACK_W, PACK_H, RED) + rays(230, opacity=0.55).at(-96, -34)
store["StoreBoard/price.png"] = button("", 240, 70, GOLD)
store.pair("StoreBoard/first.png", corner_tag("首充特惠", JADE))
store.pair("StoreBoard/bonus.png", gift_stamp(58))
store["StoreBoard/counter.png"] = pill(190, 44, linear("#0e0204", "#2c090d"), GOLD.dark, 1.5)
store["StoreBoard/coin.png"] = coin(46).shadow(1, 2).sized(52)
for level in range(1, 7):
    store[f"StoreBoard/icon_jinbi{level}.png"] = coin_pile(level, 164)


def pay_button(words, tone, symbol):
    return button(words, 440, 96, tone, symbol)


pay = pack("PayPack")
pay.pair("PayPack/wechatpay.png", pay_button("微信支付", JADE, "chat"))
pay["PayPack/wechatpay_e.png"] = pay_button("WeChat Pay", JADE, "chat")
pay.pair("PayPack/applepay.png", pay_button("苹果支付", GOLD, "cart"))
pay["PayPack/applepay_e.png"] = pay_button("Apple Pay", GOLD, "cart")
pay["PayPack/google_pay_e.png"] = pay_button("Google Play", GOLD, "cart")

offer = pack("ShouChong")
offer.pair("ShouChong/bonus.png", gift_stamp(72))
offer["ShouChong/goods.png"] = canvas(460, 170) + coin_pile(3, 170).at(-140, 0) + coin_pile(5, 170).at(140, 0)
offer["ShouChong/plus.png"] = icon("plus", 56, GOLD.light, 9).outlined(GOLD.edge, 2).sized(64)
offer.pair("ShouChong/buy.png", button("6元购买", 280, 80, GOLD, "cart"))
offer.pair("ShouChong/web.png", button("微信支付", 280, 80, JADE, "chat"))

web = pack("SubPack/subView", png=True)
web["subView/btn_close.png"] = close_button(38)
web["subView/btn_close_down.png"] = glow(90, opacity=0.9) + close_button(42)
