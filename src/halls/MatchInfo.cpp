/*
 * Shows one match's text in a scroll view above a single button whose title and handler change
 * together. SetMathchType picks the match and rebuilds the text. FollowTimedMatch ties the board
 * to the controller's match state: ShowMatchPhase then chooses between entering, waiting, signing
 * up and withdrawing, and a timer renews the time left. Taps end in a network request, and sign-up
 * replies find the board through g_baoMingBoard, which the constructor sets and the destructor
 * clears.
 */
#include "halls/MatchInfo.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "base/Clock.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/Text.h"
#include "halls/HallActions.h"
#include "protocol/NetSystem.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr char kSignedUpMark[] = "BaoMingLogo";
constexpr std::uint8_t kUnlistedMatchKind = 2;

constexpr float kPageWidth = 618;
constexpr int kLeastPageHeight = 270;
constexpr int kLineHeight = 32;
constexpr int kPageMargins = 88;
constexpr int kTextBelowTop = 10;

constexpr char kMatchClockTimer[] = "MatchClock";
constexpr float kMatchClockSeconds = 1;

// In milliseconds, to be compared with differences of TickMilliseconds.
constexpr auto kDoubleTapMs = static_cast<std::int64_t>(kGoingSeconds * 1000);

// Ranks 4 to 10 with a coin prize of 500 give "第4~10名, 奖励: [500", then the prize's name and "]". A
// single rank is written once, without the "~", and other kinds of prize show their name without
// the amount.
std::string PrizeLine(const matchRewardListInfo_t& prize) {
    std::string line = "第" + std::to_string(prize.firstRank);
    if (prize.lastRank != prize.firstRank) line += "~" + std::to_string(prize.lastRank);
    line += ReaderText("名, 奖励: [", "名, 獎勵: [");
    if (prize.prizeKind == protocol::kCoinPrize) line += std::to_string(prize.amount);
    return line + GetInternalString(prize.prizeName) + "]";
}

}  // namespace

CLandlordMatchInfo* CLandlordMatchInfo::create() {
    return CreatePopup<CLandlordMatchInfo>("");
}

// The newest board takes over the pointer, even while an older one still waits to be freed.
CLandlordMatchInfo::CLandlordMatchInfo() {
    g_baoMingBoard = this;
}

CLandlordMatchInfo::~CLandlordMatchInfo() {
    // A board is freed at the end of its last frame, by when the next one may be open.
    if (g_baoMingBoard == this) g_baoMingBoard = nullptr;
}

bool CLandlordMatchInfo::init() {
    if (!CPopuLayer::init()) return false;
    InitView();
    return true;
}

void CLandlordMatchInfo::cleanup() {
    CLandVantaMain::instance()->RemoveSpriteTexture(m_background);
    CPopuLayer::cleanup();
}

// Borrows the nodes of the update tip's layout. Those the layout does not yield stay null, hence
// the tests in the setters.
void CLandlordMatchInfo::InitView() {
    m_centreNode = AddNodeCom(layout::kUpdateTip, "UpdateCenterNode", this);
    m_background = AddSpriteCom(layout::kUpdateTip, "UpdateBg", m_centreNode);
    m_title = AddLabelCom(layout::kUpdateTip, "TitleUpdate", m_centreNode);
    SetBoardTitle(ReaderText("限时赛", "限時賽"));

    m_scrollView = AddScrollViewCom(layout::kUpdateTip, "UpdateScrollView", m_centreNode);
    if (m_scrollView) {
        m_scrollView->setBounceEnabled(true);
        m_scrollView->setScrollBarEnabled(false);
        m_text = AddLabelCom(layout::kUpdateTip, "UpdateText", m_scrollView);
    }

    // Built without a callback, because SetButton below gives it one together with its title.
    m_actionButton = AddButtonCom(layout::kUpdateTip, "SureBtn", {}, m_centreNode);
    if (m_actionButton) m_actionButton->setPositionX(0);
    SetButton(ReaderText("参 赛", "參 賽"), &CLandlordMatchInfo::OnSureBorad);
}

// The id must be one that m_matchList holds, as GetBiSaiInfoString looks up the description by it.
void CLandlordMatchInfo::SetMathchType(int type) {
    m_matchType = type;
    UpdateContent();
}

void CLandlordMatchInfo::SetButtonTitle(const std::string& text) {
    if (m_actionButton) m_actionButton->setTitleText(text);
}

void CLandlordMatchInfo::DisableSureBtn(bool enabled) {
    if (m_actionButton) m_actionButton->setEnabled(enabled);
}

void CLandlordMatchInfo::SetBoardTitle(const std::string& text) {
    if (m_title) m_title->setString(text);
}

// Title, handler and time of change are set in one place, so that the button never says one thing
// and does another, and each change restarts the double-tap guard.
void CLandlordMatchInfo::SetButton(const std::string& title, Handler handler) {
    m_buttonChangedAt = base::TickMilliseconds();
    SetButtonTitle(title);
    if (m_actionButton) m_actionButton->setTouchCallback(std::bind_front(handler, this));
}

// Also counts the rows, from which UpdateContent works out the height. A time line with its empty
// row, two rows of description, an empty row and three prizes make 2 + 2 + 1 + 3 = 8.
std::string CLandlordMatchInfo::GetBiSaiInfoString(int& lines) const {
    CLandVantaMain* controller = CLandVantaMain::instance();
    std::vector<std::string> rows;
    if (!m_timeLeftShown.empty()) {
        rows.push_back(m_timeLeftShown);
        rows.emplace_back();
    }
    SplitString(GetInternalString(controller->m_matchList[m_matchType].description), '|', rows);
    rows.emplace_back();
    const matchRewardKey_t key{static_cast<std::int16_t>(m_matchType), kUnlistedMatchKind};
    for (const matchRewardListInfo_t& prize : controller->m_matchRewardMap[key]) rows.push_back(PrizeLine(prize));

    lines = static_cast<int>(rows.size());
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

void CLandlordMatchInfo::UpdateContent() {
    // InitView adds the text only inside an existing scroll view, so this one test covers
    // m_scrollView too.
    if (!m_text) return;
    int lines = 0;
    m_text->setString(GetBiSaiInfoString(lines));
    // Eight lines need 32 * 8 + 88 = 344, and the text then starts at 344 - 10 = 334. Five lines
    // would need 248 and are raised to the least height of 270.
    const int height = std::max(kLeastPageHeight, kLineHeight * lines + kPageMargins);
    m_scrollView->setInnerContainerSize({kPageWidth, static_cast<float>(height)});
    m_text->setPositionY(static_cast<float>(height - kTextBelowTop));
}

void CLandlordMatchInfo::FollowTimedMatch(Opener opener) {
    // Must be set before the next call, which returns at once on a board that follows nothing.
    m_follows = opener;
    ShowMatchPhase();
    // The timer renews only the time line. The button changes when ShowMatchPhase is called.
    schedule(kMatchClockTimer, kMatchClockSeconds, [this] { ShowTimeLeft(); });
}

// A running match offers entry to either opener. Before it, the card's board shows an inert
// button, and the sign-up board offers signing up or withdrawing, depending on the player's entry
// in the sign-up map.
void CLandlordMatchInfo::ShowMatchPhase() {
    if (!m_follows) return;
    const CLandVantaMain* controller = CLandVantaMain::instance();
    if (controller->m_hallMatchState > 0) {
        m_touchCode = TouchCode::kEnter;
        if (m_centreNode) m_centreNode->removeChildByName(kSignedUpMark);
        SetButton(ReaderText("参 赛", "參 賽"), &CLandlordMatchInfo::OnSureBorad);
        DisableSureBtn(true);
    } else if (m_follows == Opener::kCard) {
        m_touchCode = TouchCode::kEnter;
        if (m_centreNode) m_centreNode->removeChildByName(kSignedUpMark);
        SetButton(ReaderText("未开始", "未開始"), &CLandlordMatchInfo::OnSureBorad);
        DisableSureBtn(false);
    } else {
        // Makes OnSureBorad send a sign-up instead of entering a room.
        m_touchCode = TouchCode::kSignUp;
        DisableSureBtn(true);
        const auto& signUps = controller->m_matchSignUpMap;
        const auto signUp = signUps.find({protocol::kTimedMatchId});
        // No entry counts as not signed up, the same as any value other than 1.
        if (signUp != signUps.end() && signUp->second == 1) {
            UpdateBaoMingSuccess();
        } else {
            UpdateCancleBaoMing();
        }
    }
    ShowTimeLeft();
}

void CLandlordMatchInfo::ShowTimeLeft() {
    const CLandVantaMain* controller = CLandVantaMain::instance();
    std::string line;
    if (m_follows && controller->m_hallMatchState > 0) {
        // A count that has run below zero is shown as zero until the state itself changes. With no
        // match running the line stays empty, which takes the time out of the text.
        line = LocalizedIt("KEY_GameRoom_BiSaiTime_Font1") + MatchTimeLeft(std::max(controller->MatchSecondsLeft(), 0));
    }
    // Rebuilt only when it reads otherwise, which leaves the text where the player has scrolled it meanwhile.
    if (line == m_timeLeftShown) return;
    // Stored first, because UpdateContent reads it back through GetBiSaiInfoString.
    m_timeLeftShown = line;
    UpdateContent();
}

void CLandlordMatchInfo::UpdateBaoMingSuccess() {
    if (!m_centreNode) return;
    // The old mark goes first, so that a repeated success leaves just one.
    m_centreNode->removeChildByName(kSignedUpMark);
    AddSpriteCom(layout::kUpdateTip, kSignedUpMark, m_centreNode);
    SetButton(ReaderText("退 赛", "退 賽"), &CLandlordMatchInfo::OnCancleMatchBaoMingBorad);
}

void CLandlordMatchInfo::UpdateCancleBaoMing() {
    if (m_centreNode) m_centreNode->removeChildByName(kSignedUpMark);
    SetButton(ReaderText("报 名", "報 名"), &CLandlordMatchInfo::OnSureBorad);
}

// InitView sets the button through SetButton as well, so a board that has just opened also ignores
// taps for this short span.
bool CLandlordMatchInfo::IsSecondTapOnChangedButton() const {
    return base::TickMilliseconds() - m_buttonChangedAt < kDoubleTapMs;
}

void CLandlordMatchInfo::OnSureBorad(Widget* sender, TouchPhase phase) {
    // ButtonReleased is asked first, so the button's feedback runs for every phase, even when the
    // tap is then dropped.
    if (!ButtonReleased(sender, phase, Feedback::kGrey) || IsSecondTapOnChangedButton()) return;
    if (m_touchCode != TouchCode::kEnter) {
        // The board stays open here, so that the reply can change its button.
        if (BeginIntention(Intention::kSignUp)) CNetSystem::instance()->RequireMatchBaoMing();
        return;
    }
    // The state is read at the tap, not when the board opened. If the match has ended by then, the
    // board just closes.
    if (const int roomLevel = CLandVantaMain::instance()->m_hallMatchState; roomLevel > 0) RequestRoom(roomLevel);
    DismissIt(this);
}

void CLandlordMatchInfo::OnCancleMatchBaoMingBorad(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey) || IsSecondTapOnChangedButton()) return;
    // Signing up and withdrawing share one intention, as they are two directions of the same
    // request.
    if (BeginIntention(Intention::kSignUp)) CNetSystem::instance()->RequireCancleMatchBaoMing();
}

void CLandlordMatchInfo::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_background)) DismissIt(this);
}
