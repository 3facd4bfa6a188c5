/*
 * Builds the frame around a hall's own content and carries it through being shown, hidden and
 * left. init loads packs and layout, then InitCommonView builds the background, the top bar and
 * the subclass's content, and starts the first slide. DelayLoad follows once, and setVisible later
 * drops or restores what a hidden hall can do without. m_leaving ties the slides to the back key:
 * playHideAnim sets it, playShowAnim clears it, and OnReturnCallBack does nothing while it is set.
 */
#include "halls/HallScreen.h"

#include <functional>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/Intentions.h"
#include "halls/HallActions.h"
#include "halls/HeaderAmounts.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/CoinNode.h"

namespace {

// Lower than kCardsZOrder, so what a hall puts at that order is drawn over the bar.
constexpr int kTopBarZOrder = 20;
constexpr float kDelayLoadSeconds = 0.6F;

}  // namespace

bool CHallScreen::init() {
    if (!CLandSceneBase::init()) return false;
    // Packs and layout come before InitCommonView, whose nodes are built from them.
    LoadTexture();
    LoadLayout();
    InitCommonView();
    EnableTouchOnce();
    return true;
}

void CHallScreen::cleanup() {
    // A hall cleaned up while hidden has already unloaded its packs in setVisible, so
    // UnloadTexture must bear being called twice in a row.
    UnloadTexture();
    CLandSceneBase::cleanup();
}

// The first show does no more than clear m_firstShow, because init has already loaded the packs,
// added the background and started the slide. Later shows repeat these steps.
void CHallScreen::setVisible(bool visible) {
    CLandSceneBase::setVisible(visible);
    if (!visible) {
        // The member is cleared in the same step, since AddBackground builds a new sprite only
        // when it is null.
        removeChild(std::exchange(m_bgSprite, nullptr));
        m_ticker.StopBroadCast();
        UnloadTexture();
    } else if (!std::exchange(m_firstShow, false)) {
        LoadTexture();
        AddBackground();
        Refresh();
        StartBroadCast();
        playShowAnim();
    }
}

void CHallScreen::InitCommonView() {
    AddBackground();
    BuildTopBar();
    BuildContent();
    // The bar's position is recorded after it is built and before playShowAnim sets the panels
    // moving.
    m_panels.RecordPos(m_topNode, kTopBarMotion);
    Localized();
    scheduleOnce("DelayLoad", kDelayLoadSeconds, [this](float) { DelayLoad(); });
    playShowAnim();
}

void CHallScreen::EnableTouchOnce() {
    listenToTouches();
}

void CHallScreen::AddBackground() {
    // Called at the first build and at each later show; the test keeps it to one background.
    if (!m_bgSprite) m_bgSprite = AddSpriteCom(m_layout, "GameHallBG", this);
}

void CHallScreen::BuildTopBar() {
    m_topNode = AddNodeCom(m_layout, "TopNode", this);
    if (!m_topNode) return;
    m_topNode->setLocalZOrder(kTopBarZOrder);
    AddSpriteCom(m_layout, "TopBG", m_topNode);
    m_hallTitle = AddSpriteCom(m_layout, "LandTitle", m_topNode);
    AddButtonCom(m_layout, "ExitBtn", std::bind_front(&CHallScreen::OnExitHall, this), m_topNode);
    AddButtonCom(m_layout, "RankingBtn", OnRankBoard, m_topNode);
    AddButtonCom(m_layout, "SettingBtn", OnSettingConfig, m_topNode);
    AddScore();

    AddSpriteCom(m_layout, "UserMoneyBG", m_topNode);
    AddSpriteCom(m_layout, "CoinIcon", m_topNode);
    AddMoney(AddNodeCom(m_layout, "CoinNode", m_topNode));
    AddButtonCom(m_layout, "AddMoneyBtn", OnAddCoin, m_topNode);

    engine::Sprite* strip = AddSpriteCom(m_layout, "TongZhiBG", m_topNode);
    AddSpriteCom(m_layout, "Bugle", strip);
    m_ticker.AddBroadClip(strip);
}

void CHallScreen::AddMoney(engine::Node* parent) {
    if (m_coinNumber || !parent) return;
    m_coinNumber = CCoinNode::create();
    parent->addChild(m_coinNumber);
    UpdateMoney();
}

void CHallScreen::AddScore() {
    AddSpriteCom(m_layout, "UserNameBG", m_topNode);
    AddSpriteCom(m_layout, "UserScoreLogo", m_topNode);
    m_levelLabel = AddLabelCom(m_layout, "UserLevel", m_topNode);
    if (m_levelLabel) m_levelLabel->setVisible(false);
    m_scoreNumber = CCoinNode::create();
    m_scoreNumber->setName("ScoreNumber");
    m_topNode->addChild(m_scoreNumber);
    UpdateScore();
}

void CHallScreen::DelayLoad() {
    // A hidden hall has no packs, and must leave the broadcasts to the screen that is up.
    if (isVisible()) {
        UpdateMatchState();
        StartBroadCast();
    }
    // Stands outside the test, so the login reward comes up even if the hall has been hidden in
    // the meantime.
    CLandVantaMain::instance()->ShowLoginReward();
}

void CHallScreen::Refresh() {
    UpdateMoney();
    UpdateScore();
    UpdateMatchState();
}

void CHallScreen::UpdateMoney() {
    ShowHostCoins(m_coinNumber);
}

void CHallScreen::UpdateScore() {
    ShowHostPoints(m_scoreNumber, m_levelLabel);
}

// Brings the cards in line with the controller's present state, which makes up for a start or end
// that passed while the hall was hidden.
void CHallScreen::UpdateMatchState() {
    if (CLandVantaMain::instance()->m_hallMatchState > 0) {
        OnHallMatchStart();
    } else {
        OnHallMatchOver();
    }
}

void CHallScreen::StartBroadCast() {
    m_ticker.StartBroadCast();
}

void CHallScreen::playShowAnim() {
    m_leaving = false;
    m_panels.Show();
}

void CHallScreen::playHideAnim() {
    m_leaving = true;
    m_panels.Hide([] { CLandVantaMain::instance()->PreLoadedAnimCallBack(); });
}

void CHallScreen::OnReturnCallBack(int /*code*/) {
    // While a table is being found the hall waits for the answer, and once it has come the hall is on its way to the
    // table, so that the player is never seated out of sight.
    if (m_leaving || IsAwaited(Intention::kTakeSeat)) return;
    // Chosen before the slide begins, so that it is in place by the time Hide calls the controller
    // back.
    CLandVantaMain::instance()->m_nextSceneType = NextScene::kSumHall;
    playHideAnim();
}

void CHallScreen::OnExitHall(engine::Widget* sender, engine::TouchPhase phase) {
    // Takes the same way as the back key, so the guards there hold for the button as well.
    if (ButtonReleased(sender, phase, Feedback::kLight)) OnReturnCallBack(0);
}
