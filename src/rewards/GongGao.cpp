/*
 * Fills a notice board with the controller's system message: init names the title and the pack,
 * and FillText writes the text.
 */
#include "rewards/GongGao.h"

#include "app/VantaMain.h"
#include "engine/Label.h"
#include "foundation/Text.h"

namespace {

/// A longer message wraps in the wide box, between any two characters.
constexpr int kMostCharactersOnOneLine = 16;
constexpr engine::Size kWrappingBox{650, 238};

}  // namespace

CLandlordGongGao* CLandlordGongGao::create() {
    return CreatePopup<CLandlordGongGao>("");
}

bool CLandlordGongGao::init() {
    return InitBoard({.titleNode = "Title", .titlePictureKey = "Key_GongGao_Title_pic", .pack = "ShouChong"});
}

void CLandlordGongGao::FillText(engine::Label* label) {
    const std::string message = CLandVantaMain::instance()->GetSystemMessage();
    label->setString(message);
    // The length is counted in characters, not bytes: 16 stay on one line, 17 get the box.
    if (PondoStringUtil::create(message).getLength() > kMostCharactersOnOneLine) label->setDimensions(kWrappingBox);
}
