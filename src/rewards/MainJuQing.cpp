/*
 * Builds the story popup and keeps the player's choice whether to see it again. `TellOnce` checks
 * the caller's flag and the stored setting, then queues a step that creates the board and opens it
 * when its turn comes. On creation the picture packs are loaded, the nodes are built from the
 * layout and the entry movement starts; `cleanup` gives the packs back. The check box and
 * `TellOnce` share nothing but the stored setting, so a tap on the box leaves the open board up
 * and counts the next time the story is due.
 */
#include "rewards/MainJuQing.h"

#include <functional>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Ladder.h"
#include "foundation/SpriteHelpers.h"
#include "foundation/UserDefault.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

struct Pack {
    const char* name;
    const char* folder;
};
// `init` and `cleanup` both walk this list, so a pack added here is loaded and unloaded in step.
constexpr Pack kPacks[] = {{"MainJuQing", "Pack/"}, {"bg_changjing", "Pvr/"}, {"bg_juqing", "Pvr/"}};

constexpr char kCheckMark[] = "SelectGou";
constexpr int kShow = 1;
constexpr int kDoNotShow = 0;

// The board drops into place from above, and the rating button rises from below.
constexpr int kBoardDrop = 300;
constexpr float kBoardSeconds = 0.8F;
constexpr int kRatingRise = -288;
constexpr float kRatingSeconds = 0.5F;

TQUserDefault& Settings() {
    return *TQUserDefault::getInstance();
}

}  // namespace

void CLandlordMainJuQing::TellOnce(engine::Scene* scene, bool& told) {
    // The flag is set before the setting is read, so even when the player has turned the story
    // off, later calls with the same flag return at once.
    if (std::exchange(told, true)) return;
    if (TQUserDefault::getInstance()->getIntegerForKey(setting::kShowStory) != 1) return;
    // Runs later and holds `scene` as a bare pointer, so the scene has to live until the story's
    // turn comes.
    QueueOnLadder([scene]() -> engine::Node* {
        CLandlordMainJuQing* story = create();
        OpenOnLadderUnder(story, popups::kStory, scene);
        return story;
    });
}

CLandlordMainJuQing* CLandlordMainJuQing::create() {
    CLandlordMainJuQing* board = CreatePopup<CLandlordMainJuQing>("");
    if (board) board->initWithColor({engine::color::kBlack, kDimAlpha});
    return board;
}

bool CLandlordMainJuQing::init() {
    if (!CPopuLayer::init()) return false;
    for (const Pack& pack : kPacks) CLandVantaMain::instance()->LoadPackTexture(pack.name, pack.folder, true);
    InitView();
    return true;
}

void CLandlordMainJuQing::cleanup() {
    for (const Pack& pack : kPacks) CLandVantaMain::instance()->UnLoadPackTexture(pack.name, pack.folder);
    CPopuLayer::cleanup();
}

void CLandlordMainJuQing::InitView() {
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->LoadMainJuQingJsonPos();
    m_centerNode = AddNodeCom(layout::kJuQing, "JuQingNode", this);
    if (!m_centerNode) return;
    // Kept for `onTouchBegan`, which measures touches against it.
    m_bgSprite = AddSpriteCom(layout::kJuQing, "BGBG", m_centerNode);
    for (const char* name : {"HorseBG", "RoleChunTian", "RoleDiZhuPo", "RoleDiZhu"})
        AddSpriteCom(layout::kJuQing, name, m_centerNode);

    if (engine::ScrollView* story = AddScrollViewCom(layout::kJuQing, "StoreBoardScrollView", m_centerNode)) {
        story->setBounceEnabled(true);
        LocalizedIt(AddLabelCom(layout::kJuQing, "StoreJuQingText", story), "KEY_MainJuQing_JuQing_Font");
    }
    AddLabelCom(layout::kJuQing, "LevelText", m_centerNode);

    const auto onStart = std::bind_front(&CLandlordMainJuQing::StartSaveChunTian, this);
    if (engine::Button* start = AddButtonCom(layout::kJuQing, "QuickStartSave", onStart, m_centerNode)) {
        AddSpriteCom(layout::kJuQing, "SaveFont", start);
    }
    AddButtonCom(layout::kJuQing, "BtnSelect", std::bind_front(&CLandlordMainJuQing::OnSelectShowBtn, this),
                 m_centerNode);
    AddLabelCom(layout::kJuQing, "ShowTip1", m_centerNode);
    AddLabelCom(layout::kJuQing, "ShowTip2", m_centerNode);
    // The mark stands for "do not show", so it appears when the stored value is 0.
    if (Settings().getIntegerForKey(setting::kShowStory) == kDoNotShow) AddCheckMark();

    m_haoPingBtn = AddButtonCom(layout::kJuQing, "WuXingHaoPing",
                                std::bind_front(&CLandlordMainJuQing::OnPingJiaBtn, this), m_centerNode);
    if (m_haoPingBtn) LocalizedIt(m_haoPingBtn->getTitleLabel(), "KEY_MainJuQing_HaoPing_Font");

    MoveSpriteOut(m_centerNode, 0, kBoardDrop, 0, kBoardSeconds);
    UpdateKaiGuan(controller->m_kaiGuan.IsOn(FeatureSwitches::kExtras));
}

void CLandlordMainJuQing::AddCheckMark() {
    AddSpriteCom(layout::kJuQing, kCheckMark, m_centerNode);
}

// May be called again while the board is up; each call that shows the button also starts its rise
// anew.
void CLandlordMainJuQing::UpdateKaiGuan(bool show) {
    if (!m_haoPingBtn) return;
    // The direct-download build has no store page to be rated on.
    const bool shown = show && CLandVantaMain::instance()->m_platInfo.platType != kPlatTypeDirect;
    m_haoPingBtn->setVisible(shown);
    if (shown) MoveSpriteOut(m_haoPingBtn, 0, kRatingRise, 0, kRatingSeconds);
}

void CLandlordMainJuQing::StartSaveChunTian(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) Close();
}

void CLandlordMainJuQing::OnPingJiaBtn(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) CLandVantaMain::instance()->HaoPing();
}

void CLandlordMainJuQing::OnSelectShowBtn(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey) || !m_centerNode) return;
    // Mark and setting change together: at 1 a tap adds the mark and stores 0, and the next tap
    // takes the mark off and stores 1. Any value other than 1 takes the second branch.
    if (Settings().getIntegerForKey(setting::kShowStory) == kShow) {
        AddCheckMark();
        Settings().setIntegerForKey(setting::kShowStory, kDoNotShow);
    } else {
        // The mark is not kept in a field, so it is found again by the name of its layout node.
        m_centerNode->removeChildByName(kCheckMark);
        Settings().setIntegerForKey(setting::kShowStory, kShow);
    }
}

bool CLandlordMainJuQing::onTouchBegan(const engine::Touch& touch) {
    // The result is true even when the touch closes the board, so the layer claims that touch as
    // well.
    if (IsTouchOutside(touch, m_bgSprite)) Close();
    return true;
}

void CLandlordMainJuQing::GoAway() {
    DismissIt_NoBG_FadeOut(this);
}
