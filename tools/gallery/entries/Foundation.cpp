// The drawing kit, the node builders, the avatars and the tips.

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Json.h"
#include "engine/NinePatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Switch.h"
#include "engine/ui/WebView.h"
#include "foundation/CirSprite.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/GameEngine.h"
#include "foundation/IrregularButton.h"
#include "foundation/SpriteHelpers.h"
#include "gallery/Gallery.h"

using namespace gallery;
using engine::Node;

namespace {

// Looks in the layout that OpenStage loads, so an entry opens its stage before calling this.
const Json::Value& Described(const std::string& name) {
    return FindJsonFromMap(name, GetJsonContent(StageLayout()));
}

void AddScrollingViews(Node* stage) {
    auto* scroll = NewScrollViewCom(StageLayout(), "Scroll", stage);
    for (int i = 0; i < kBuiltInHeadCount; ++i) {
        // Heads are numbered from 1 and fill two columns from the top: the remainder of i picks
        // the column, the integer quotient the row. For i = 3 that gives head 4 at (90 + 160, 345
        // - 140), or (250, 205).
        AddCirUserHeader(i + 1, {90 + 160 * (i % 2), 345 - 140 * (i / 2)}, {124, 124}, scroll);
    }

    auto* list = AddListViewByJson(Described("List"), stage);
    // All six rows come from one description and get no position here; placing them is left to the
    // list.
    for (int row = 0; row < 6; ++row) NewButtonCom(StageLayout(), "Row", {}, list);

    auto* pages = AddPageViewByJson(Described("Pages"), stage);
    for (int head = 1; head <= 3; ++head) {
        // Built without a parent, because addPage below is what puts it into the page view.
        auto* page = AddLayoutByJson(Described("Page"), nullptr);
        AddCirUserHeader(head, {170, 145}, {210, 210}, page, true);
        pages->addPage(page);
    }
}

constexpr engine::Color3 kBrown = engine::Color3::hex(0x5A2A0C);
constexpr engine::Color3 kCream = engine::Color3::hex(0xFFFCDB);
constexpr engine::Color4 kGold = engine::Color4(engine::Color3::hex(0xF0B84A), 255);

/// The sample texts in the reader's script.
const char* InScript(const char* simplified, const char* traditional) {
    // An entry fails when it shows a text out of the reader's script, so samples written
    // differently in the two go through here. Those spelled alike in both, such as the player's
    // name, are passed directly.
    return IsSimplifiedChinese() ? simplified : traditional;
}

// Gives each button the same size whatever its picture, and returns it so that the caller can
// change its state.
engine::Button* AddButton(const char* picture, const std::string& title, engine::Color3 color, engine::Vec2 position,
                          Node* stage) {
    auto* button = engine::Button::create(picture);
    button->setContentSize({230, 76});
    button->setTitleText(title);
    button->setTitleFontSize(30);
    button->setTitleColor(color);
    button->getTitleLabel()->setBold();
    button->setPosition(position);
    stage->addChild(button);
    return button;
}

engine::EditBox* AddEditBox(const std::string& text, engine::Vec2 position, Node* stage) {
    auto* box = engine::EditBox::create({340, 60}, "Common/field.png");
    box->setFontSize(26);
    box->setText(text);
    box->setPosition(position);
    stage->addChild(box);
    return box;
}

// Builds one sentence from runs that differ in font and colour, with a picture in the middle. The
// runs read in the order they are added, so moving a call changes the sentence.
void AddRichText(Node* stage) {
    const engine::Font plain{.size = 26};
    const engine::Font bold{.size = 26, .bold = true};
    const engine::Color4 cream(kCream, 255);
    auto* text = engine::RichText::create();
    // The size is fixed instead of following the content, so the long sentence has to break into
    // lines within 470.
    text->setContentAdaptation(false);
    text->setContentSize({470, 200});
    text->addText("恭喜", plain, cream);
    text->addText("雀神小明", bold, kGold);
    text->addText(InScript("在经典场连胜三局，赢得", "在經典場連勝三局，贏得"), plain, cream);
    text->addImage("Common/coin.png");
    text->addText("12,345", bold, kGold);
    text->addText(
        InScript("金币！下一局继续加油，争取登上今天的高手榜。", "金幣！下一局繼續加油，爭取登上今天的高手榜。"), plain,
        cream);
    // Measured from the middle of the screen, where OpenStage puts the stage node: right of
    // centre, level with the web view at x = -280.
    text->setPosition({290, -165});
    stage->addChild(text);
}

}  // namespace

// The samples are listed in the layout, so one more of either kind needs no change here.
GALLERY(foundation, kit) {
    Node* stage = OpenStage(game);
    for (const Json::Value& sample : engine::json::array(Described("Kit"), "Children")) {
        // Only the presence of the key counts: a sample that has it set to false still becomes an
        // image view.
        if (sample.isMember("Scale9Enable")) {
            AddImageView(sample, stage);
        } else {
            AddSpriteByJson(sample, stage);
        }
    }
}

GALLERY(foundation, builders) {
    Node* stage = OpenStage(game);
    // The board goes in first, so that the samples added after it are drawn over it.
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
    // The radio button and the check box are set to selected and the room's radio button is
    // disabled, so the picture covers more than the states they are built in.
    AddRadioButtonByJson(Described("Radio"), stage)->setSelected(true);
    AddRadioButtonCreateRoomByJson(Described("RoomRadio"), stage)->setEnabled(false);
    AddCheckBoxByJson(Described("Check"), stage)->setSelected(true);
    AddCheckBoxCreateRoomByJson(Described("RoomCheck"), stage);
    AddScrollingViews(stage);
    // Particles are emitted over time, so a frame taken at once would show few or none.
    game.Wait(2s);
}

GALLERY(foundation, controls) {
    Node* stage = OpenStage(game);
    NewSpriteCom(StageLayout(), "Board", stage);
    const std::string ok = LocalizedIt("str_alert_dialog_ok");
    AddButton("Common/button_gold.png", ok, kBrown, {-420, 170}, stage);
    AddButton("Common/button_jade.png", LocalizedIt("str_alert_dialog_cancle"), kCream, {-160, 170}, stage);
    // Same picture, title and colour as the first button, so only the disabled state sets the two
    // apart.
    AddButton("Common/button_gold.png", ok, kBrown, {100, 170}, stage)->setEnabled(false);
    AddControlSwitch({320, 170}, stage);
    AddControlSwitch({480, 170}, stage)->setOn(false);

    AddEditBox("雀神小明", {-360, 45}, stage);
    // The box holds ordinary text; the flag is what makes it display as a password.
    AddEditBox("landlord", {20, 45}, stage)->setInputFlag(engine::EditBox::InputFlag::kPassword);
    AddEditBox("", {390, 45}, stage)->setPlaceholder(InScript("请输入手机号", "請輸入手機號"));

    auto* page = engine::WebView::create();
    page->setContentSize({470, 200});
    page->loadUrl("https://pay.landlord.example/orders/1229");
    page->setPosition({-280, -165});
    stage->addChild(page);
    AddRichText(stage);
    game.Wait(0.5s);
}

GALLERY(foundation, avatars) {
    constexpr engine::Size kSize{150, 150};
    Node* stage = OpenStage(game);
    // Columns are 190 apart, which leaves 40 between avatars 150 wide. Indexes 0 to 5 run from
    // -475 to 475, so six columns sit evenly about the middle.
    const auto column = [](int index) { return 190 * index - 475; };
    for (int i = 0; i < kBuiltInHeadCount; ++i) {
        AddCirUserHeader(i + 1, {column(i), 190}, kSize, stage);
        // The same heads as in the row above, differing only in the last argument, so each pair
        // can be compared in its column.
        AddCirUserHeader(i + 1, {column(i), 0}, kSize, stage, true);
    }

    AddCirUserHeaderJpg(0, {column(0), -190}, kSize, stage);
    AddCirUserHeaderJpg(9, {column(1), -190}, kSize, stage);
    // The tint scales each colour channel to 155/255, about 61 percent, which darkens the avatar.
    AddCirUserHeader(2, {column(2), -190}, kSize, stage)->setColor({155, 155, 155});
    // Columns 0 to 2 of the bottom row are taken; the loop fills 3 and 4 and leaves the index at 5
    // for the grey sprite.
    int index = 3;
    // Both initialisers take the same arguments, so pointers to them fit one list and each builds
    // an avatar from the same picture and mask.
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
    // The wait below has to stay shorter than kTipSeconds, or the tip could be gone before the
    // last frame is taken. The same holds for the two entries after this one.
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
    // Twice the wait of the other two tips, and still bound by the tip's own duration.
    game.Wait(1s);
}
