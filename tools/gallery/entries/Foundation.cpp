// The drawing kit, the node builders, the avatars and the tips.

#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Json.h"
#include "engine/NinePatch.h"
#include "engine/ui/CheckButton.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadioButton.h"
#include "foundation/CirSprite.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/IrregularButton.h"
#include "foundation/SpriteHelpers.h"
#include "gallery/Gallery.h"

using namespace gallery;
using engine::Node;

namespace {

const Json::Value& Described(const std::string& name) {
    return FindJsonFromMap(name, GetJsonContent(StageLayout()));
}

void AddScrollingViews(Node* stage) {
    auto* scroll = NewScrollViewCom(StageLayout(), "Scroll", stage);
    for (int i = 0; i < kBuiltInHeadCount; ++i) {
        AddCirUserHeader(i + 1, {90 + 160 * (i % 2), 345 - 140 * (i / 2)}, {124, 124}, scroll);
    }

    auto* list = AddListViewByJson(Described("List"), stage);
    for (int row = 0; row < 6; ++row) NewButtonCom(StageLayout(), "Row", {}, list);

    auto* pages = AddPageViewByJson(Described("Pages"), stage);
    for (int head = 1; head <= 3; ++head) {
        auto* page = AddLayoutByJson(Described("Page"), nullptr);
        AddCirUserHeader(head, {170, 145}, {210, 210}, page, true);
        pages->addPage(page);
    }
}

}  // namespace

GALLERY(foundation, kit) {
    Node* stage = OpenStage(game);
    for (const Json::Value& sample : engine::json::array(Described("Kit"), "Children")) {
        if (sample.isMember("Scale9Enable")) {
            AddImageView(sample, stage);
        } else {
            AddSpriteByJson(sample, stage);
        }
    }
}

GALLERY(foundation, builders) {
    Node* stage = OpenStage(game);
    NewSpriteCom(StageLayout(), "Board", stage);
    NewSpriteCom(StageLayout(), "Sprite", stage);
    NewImageViewCom(StageLayout(), "Image", stage);
    NewLabelCom(StageLayout(), "Label", stage);
    NewButtonCom(StageLayout(), "Button", {}, stage);
    NewIrrButtonCom(StageLayout(), "Irregular", {}, stage);
    AddS9SpriteByJson({200, 44}, Described("NinePatch"), stage);
    NewParticleCom(StageLayout(), "Particles", stage);
    AddEditBoxByJson(Described("Edit"), stage, "Common/field.png");
    AddSliderByJson(Described("Slider"), {}, stage);
    AddRadioButtonByJson(Described("Radio"), stage)->setSelected(true);
    AddRadioButtonCreateRoomByJson(Described("RoomRadio"), stage)->setEnabled(false);
    AddCheckBoxByJson(Described("Check"), stage)->setSelected(true);
    AddCheckBoxCreateRoomByJson(Described("RoomCheck"), stage);
    AddScrollingViews(stage);
    game.Wait(2s);
}

GALLERY(foundation, avatars) {
    constexpr engine::Size kSize{150, 150};
    Node* stage = OpenStage(game);
    const auto column = [](int index) { return 190 * index - 475; };
    for (int i = 0; i < kBuiltInHeadCount; ++i) {
        AddCirUserHeader(i + 1, {column(i), 190}, kSize, stage);
        AddCirUserHeader(i + 1, {column(i), 0}, kSize, stage, true);
    }

    AddCirUserHeaderJpg(0, {column(0), -190}, kSize, stage);
    AddCirUserHeaderJpg(9, {column(1), -190}, kSize, stage);
    AddCirUserHeader(2, {column(2), -190}, kSize, stage)->setColor({155, 155, 155});
    int index = 3;
    for (const auto build : {&CCirSprite::InitCirSpriteClip, &CCirSprite::InitCirSprite}) {
        auto* avatar = engine::make<CCirSprite>();
        (avatar->*build)("ZZHeader/touxiang_3.png", "ZZHeader/circle.png", "");
        avatar->setPosition(column(index++), -190);
        stage->addChild(avatar);
    }

    auto* grey = engine::Sprite::create("ZZHeader/touxiang_1.png");
    grey->setContentSize(kSize);
    grey->setPosition(column(index), -190);
    spriteAddGray(grey);
    stage->addChild(grey);
}

GALLERY(tips, status) {
    game.LogIn();
    CLandVantaMain::instance()->AddTipMsg(LocalizedIt("str_net_have_problem"), kTipSeconds);
    game.Wait(0.5s);
}

GALLERY(tips, busy) {
    game.LogIn();
    CLandVantaMain::instance()->AddTipMsgInprocess(LocalizedIt("str_net_speed_slow"), kTipSeconds);
    game.Wait(0.5s);
}

GALLERY(tips, top) {
    game.LogIn();
    CLandVantaMain::instance()->AddTopTipMsg(LocalizedIt("str_net_speed_slow"), kTipSeconds);
    game.Wait(1s);
}
