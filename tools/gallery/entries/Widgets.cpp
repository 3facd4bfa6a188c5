// Numbers, indicators, special buttons and the blurred capture.

#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "foundation/CirSprite.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/Format.h"
#include "foundation/GameEngine.h"
#include "gallery/Gallery.h"
#include "widgets/AddMoney.h"
#include "widgets/CoinNode.h"
#include "widgets/FreeFallBy.h"
#include "widgets/Indicators.h"
#include "widgets/ManRadioButton.h"
#include "widgets/ScreenCapture.h"
#include "widgets/ScrollviewButton.h"
#include "widgets/Shake.h"

using namespace gallery;
using engine::Node;

namespace {

// Returns the node with its own type, so that a caller can go on to set it up in the same
// expression.
template <typename T>
T* Put(T* node, Node* stage, engine::Vec2 position) {
    node->setPosition(position);
    stage->addChild(node);
    return node;
}

void AddNumbers(Node* stage) {
    // The packs are loaded before any of the number nodes below is created.
    for (const char* pack : {"SubPack/CoinNumber", "SubPack/RoomNumber", "SubPack/AwardNum"}) {
        CLandVantaMain::instance()->LoadPackTexture(pack, "Pack/", true);
    }
    int x = -520;
    for (const char* amount : {"10040", "3456789", "1234567890"}) {
        Put(CCoinNode::create(), stage, {x, 190})->setNumber(formatNumberMoney(amount));
        x += 180;
    }
    // The loop has moved x on by three steps of 180, so this fourth number stands at 20, in line
    // with the others.
    Put(CCoinNode::create(), stage, {x, 190})->setNumber("x16-5");

    // This style and the next each have their own loader, called before their own setter. The
    // samples mix digits with signs, points and letters.
    auto* room = Put(CCoinNode::create(), stage, {-520, 125});
    room->LoadNumUI_Room();
    room->setNumberRoom("-1234567890.wy", 0.8F);

    auto* texas = Put(CCoinNode::create(), stage, {-160, 125});
    texas->LoadNumRoomTexas();
    texas->setNumberRoomTexas("+1,234.5kmbwgy", 1);

    for (int amount : {12345, -67890}) {
        // The gain stands at 150 and the loss at 80, one above the other. The amount is set before
        // the animation starts.
        auto* money = Put(CAddMoney::create(), stage, {290, amount > 0 ? 150 : 80});
        money->setNumber(amount);
        money->PlayAnim();
    }
}

void AddIndicators(Node* stage) {
    int x = -500;
    // x grows before each use, so the three batteries stand at -430, -360 and -290.
    for (int percent : {100, 60, 10})
        Put(CBatteryIndicator::create(), stage, {x += 70, 30})->setSignalStrength(percent);
    for (int kind : {kNetWifi, kNetMobile}) {
        // The indicators are not told the kind of network themselves; it is set on the shared
        // engine before they are made. It stays at the last kind afterwards.
        g_pGameEngine->SetNetStatusType(kind);
        // Leaves one place empty before each group: the first stands at -150, -80 and -10, the
        // second at 130, 200 and 270.
        x += 70;
        for (int bars : {4, 3, 2}) Put(CSignalIndicator::create(), stage, {x += 70, 30})->setSignalStrength(bars);
    }
}

void AddButtons(Node* stage) {
    auto* group = Put(CUIManRadioButtonGroup::create(), stage, {});
    for (int x : {-430, -220, -10}) {
        auto* tab = CUIManRadioButton::create("Common/tab.png", "Common/tab_on.png", "Common/check_off.png",
                                              "Common/check_on.png");
        // The tab becomes a child of the stage first, so its position is the stage's, and is then
        // handed to the group.
        group->addRadioButton(Put(tab, stage, {x, -80}));
    }
    Put(ScrollviewButton::create("Common/button_jade.png", "", "", engine::PictureKind::kFile), stage, {350, -80})
        ->setTitleText(LocalizedIt("str_alert_dialog_ok"));
}

}  // namespace

GALLERY(widgets, all) {
    Node* stage = OpenStage(game);
    NewSpriteCom(StageLayout(), "Board", stage);
    AddNumbers(stage);
    AddIndicators(stage);
    AddButtons(stage);
    AddCirUserHeader(1, {-100, -220}, {120, 120}, stage)->runAction(Shake::create(1, 10));
    // Falls by 420 from 200, to end at -220, level with the shaking header. The wait below is
    // short, to catch both in motion.
    AddCirUserHeader(4, {100, 200}, {120, 120}, stage)->runAction(FreeFallBy::create({0, -420}));
    game.Wait(0.6s);
}

GALLERY(widgets, blur) {
    Node* stage = OpenStage(game);
    NewSpriteCom(StageLayout(), "Board", stage);
    AddNumbers(stage);
    AddButtons(stage);
    // The blurred picture is stretched over the whole view and added last, so it covers the
    // widgets it was taken from. It joins the stage only once the capture is done, and so is not
    // part of it.
    gaussianBlur(stage, [stage](bool, const engine::Image* image) {
        auto* blurred = engine::Sprite::createFromTexture(engine::Texture::create(*image));
        blurred->setContentSize(engine::visibleSize());
        stage->addChild(blurred);
    });
    game.Step();
}
