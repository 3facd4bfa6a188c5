"""Where files go in the tree, and where the game looks for them."""

ASSETS = "res_land/Assert/"
PICTURES = ASSETS + "UI/UISmall/"
SOUNDS = ASSETS + "Sound/"
LAYOUTS = ASSETS + "ZConfig/SD1B1D7/"
SKELETONS = PICTURES + "Anim/DragonAnim/"

SEARCH_PATHS = (
    "loading/",
    *(PICTURES + folder for folder in ("Anim/particles/", "RoomSceneImg/PreView/", "RoomSceneImg/", "Card/", "Pvr/")),
    PICTURES,
    ASSETS,
    "res_land/",
    "",
)


def place(name, home=PICTURES):
    """The place in the tree of a file that the game's code calls `name`."""
    if name.startswith(("res_land/", "loading/")):
        return name
    if name.startswith(("UI/", "Sound/")):
        return ASSETS + name
    return home + name
