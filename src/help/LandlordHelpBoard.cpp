#include "help/LandlordHelpBoard.h"

#include "app/LayoutBuilders.h"
#include "app/LayoutFiles.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameEngine.h"

namespace {

constexpr int kSimplifiedLanguage = 1;
/// Where the page shows on the board's paper.
constexpr engine::Vec2 kPageViewOrigin{50, 30};
constexpr engine::Size kPageViewSize{1100, 556};

}  // namespace

CLandlordHelpBoard* CLandlordHelpBoard::create() {
    return CreatePopup<CLandlordHelpBoard>("");
}

bool CLandlordHelpBoard::init() {
    // The board covers the screen and is read at rest, so its backdrop is neither dimmed nor faded in.
    return InitFrame({.layout = layout::kHelpBoard,
                      .packs = {"HelpBoard", "LevelIconLogo"},
                      .topNode = "HelpNodeTop",
                      .title = "HelpTitle",
                      .centreNode = "HelpNodeCenter",
                      .background = "HelpBoardBG",
                      .dimmed = false,
                      .fadesIn = false});
}

void CLandlordHelpBoard::BuildContent() {
    engine::ScrollView* page = AddScrollViewCom(layout::kLevelBoard, "LevelScrollView", m_boardBg);
    if (!page) return;
    // The node is the level table's; the page is wider and sits lower on this board's paper.
    page->setPosition(kPageViewOrigin);
    page->setContentSize(kPageViewSize);
    page->setBounceEnabled(true);
    page->setInnerContainerSize({kPageWidth, kPageHeight});
    if (g_pGameEngine->GetLaguageCode() == kSimplifiedLanguage) {
        AddHelpDetail(kPageHeight, page);
    } else {
        AddHelpDetailFan(kPageHeight, page);
    }
}

void CLandlordHelpBoard::Localized() {
    LocalizedIt(m_titleSprite, "Key_SubHelp_Title_pic");
}
