/*
 * Gives the notice board its title node and title picture, and fills its label with one localized
 * text.
 */
#include "rewards/HuoDong.h"

#include "app/Localized.h"
#include "engine/Label.h"

CLandlordHuoDong* CLandlordHuoDong::create() {
    return CreatePopup<CLandlordHuoDong>("");
}

bool CLandlordHuoDong::init() {
    return InitBoard({.titleNode = "HuoDongTitle", .titlePictureKey = "Key_HuoDong_Title_pic"});
}

void CLandlordHuoDong::FillText(engine::Label* label) {
    LocalizedIt(label, "KEY_SubHuoDong_Content_Font");
}
