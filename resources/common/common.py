"""Loose pictures that any layout can name without a pack being loaded. Those marked so stretch as nine-patches."""

from kit import *

STRETCHING = {
    "dialog": dialog(480, 360),
    "dialog_paper": dialog(480, 360, paper=True),
    "panel": panel(96, 96),
    "panel_paper": panel(96, 96, PAPER),
    "panel_lacquer": panel(96, 96, LACQUER),
    # The status tip, over whatever is on screen: solid enough that no field below shows through.
    "tip": panel(120, 120, LACQUER, radius=20),
    "well": well(96, 96),
    "well_paper": well(96, 96, paper=True),
    "row": list_row(160, 80),
    "row_on": list_row(160, 80, highlighted=True),
    "row_paper": list_row(160, 80, paper=True),
    "field": field(160, 60),
    "field_paper": field(160, 60, paper=True),
    "tab": tab(),
    "tab_on": tab(selected=True),
    "track": track(160),
    "progress": progress(154),
    "capsule": pill(160, 44, NIGHT + "b0", GOLD.mid + "90", 1.5).nine_patch(22, 21),
    **{
        f"button_{name}": button(tone=tone)
        for name, tone in {"gold": GOLD, "jade": JADE, "red": RED, "grey": GREY}.items()
    },
}

FIXED = {
    "close": close_button(),
    **{name: icon_button(name) for name in ("back", "gear", "help", "left", "right")},
    "plus": icon_button("plus", 52, JADE),
    "board": board(),
    "plaque": plaque(),
    "ribbon": ribbon(),
    "banner": banner(720, 56),
    "divider": divider(600),
    "check_off": check_box(),
    "check_on": check_box(True),
    "knob": knob(),
    "dot": badge(h=24),
    "coin": coin(40),
    "gem": gem(40),
    "glow": glow(256),
    "rays": rays(512),
    "lantern": lantern(),
}

for name, art in {**STRETCHING, **FIXED}.items():
    picture(f"Common/{name}.png", art)

picture("Common/backdrop.jpg", backdrop())

particles(
    "Anim/particles/common_sparkles.plist",
    sparkle(48),
    count=14,
    life=(1.4, 0.5),
    size=(26, 12),
    end_size=4,
    speed=(14, 8),
    area=(200, 120),
    spin=(0, 45),
    end_spin=(90, 90),
    color="#fff2c0",
    end_color="#ffc86000",
)
