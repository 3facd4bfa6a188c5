/*
 * Builds the grid of level badges and the line about the reward. BuildContent needs the board's
 * background, as both parts are its children, and then runs BuildReward and BuildGrid, which do
 * not depend on each other. The grid reads the host player's level once and greys whatever lies
 * above it.
 */
#include "rankings/LandlordLevelBoard.h"

#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SpriteHelpers.h"
#include "rules/LandlordMain.h"

namespace {

constexpr int kColumns = 4;
constexpr int kFirstColumnX = 168;
constexpr int kColumnWidth = 250;
constexpr int kFirstRowY = 1100;
constexpr int kRowHeight = 188;

constexpr engine::Size kRewardSize{600, 32};
constexpr engine::Vec2 kRewardPlace{592, 70};
constexpr float kRewardFontSize = 26;

struct RewardPart {
    const char* key;
    engine::Color3 color;
};
constexpr RewardPart kRewardParts[] = {
    {"Key_SubDuiHuan_Reward_Font1", {36, 44, 231}},
    {"Key_SubDuiHuan_Reward_Font2", {229, 33, 51}},
    {"Key_SubDuiHuan_Reward_Font3", {36, 44, 231}},
};

// Levels count from 1 and fill the rows from left to right, with y falling by a row's height each
// time. Level 6 has index 5, so column 1 and row 1, at (418, 912); level 23 has index 22, so
// column 2 and row 5, at (668, 160). The integer division has to come before the multiplication by
// the row height.
engine::Vec2 BadgePlace(int level) {
    const int index = level - 1;
    return engine::Vec2(kFirstColumnX + index % kColumns * kColumnWidth, kFirstRowY - index / kColumns * kRowHeight);
}

}  // namespace

CLandlordLevelBoard* CLandlordLevelBoard::create() {
    return CreatePopup<CLandlordLevelBoard>("");
}

bool CLandlordLevelBoard::init() {
    return InitFrame({.layout = layout::kLevelBoard,
                      .packs = {"LevelIconFont", "LevelIconLogo"},
                      .topNode = "HelpNodeTop",
                      .title = "TopTitleSprite",
                      .centreNode = "HelpNodeCenter",
                      .background = "HelpBoardBG",
                      .dimmed = false});
}

void CLandlordLevelBoard::BuildContent() {
    DropTextureOnRemoval(m_titleSprite);
    if (!m_boardBg) return;
    BuildReward();
    BuildGrid();
}

void CLandlordLevelBoard::Localized() {
    LocalizedIt(m_titleSprite, "Key_LevelBoard_Title_pic");
}

void CLandlordLevelBoard::BuildReward() {
    // The layout's label serves just as a source for the font and is hidden. Without it the
    // default font is used, and the size is set below in either case.
    engine::Label* style = AddLabelCom(layout::kLevelBoard, "LevelReward", m_boardBg);
    engine::Font font;
    if (style) {
        font = style->getFont();
        style->setVisible(false);
    }
    font.size = kRewardFontSize;

    engine::RichText* reward = engine::RichText::create();
    reward->setContentAdaptation(false);
    reward->setContentSize(kRewardSize);
    for (const RewardPart& part : kRewardParts) reward->addText(LocalizedIt(part.key), font, {part.color, 255});
    reward->setPosition(kRewardPlace);
    reward->setName("LevelRewardText");
    reward->setVisible(CLandVantaMain::instance()->m_kaiGuan.IsOn(FeatureSwitches::kExtras));
    m_boardBg->addChild(reward);
}

void CLandlordLevelBoard::BuildGrid() {
    engine::ScrollView* grid = AddScrollViewCom(layout::kLevelBoard, "LevelScrollView", m_boardBg);
    if (!grid) return;
    grid->setBounceEnabled(true);

    const int ownLevel = CLandlordMain::instance()->GetHostPlayer()->m_userLevel;
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string number = std::to_string(level);
        engine::Sprite* badge = AddSpriteCom(layout::kLevelBoard, "LandLevel" + number, grid);
        // A missing badge leaves a gap: the others keep their places, since these come from the
        // level and not from a running count.
        if (!badge) continue;
        engine::Sprite* title = AddSpriteCom(layout::kLevelBoard, "LandLevelFont" + number, badge);
        LocalizedIt(title, "Key_Landlord_LevelFont_" + number);
        badge->setPosition(BadgePlace(level));
        // The player's own level stays in colour: at level 7 the badges 8 to 23 turn grey. The
        // title is a sprite of its own and is greyed by a second call.
        if (level > ownLevel) {
            spriteAddGray(badge);
            spriteAddGray(title);
        }
    }
}
