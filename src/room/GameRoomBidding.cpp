// The bidding for the landlord's role: by a score of 1 to 3, or by calling and grabbing.
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "protocol/NetSystem.h"
#include "room/GameRoomSupport.h"
#include "room/VantaPlayer.h"
#include "widgets/ButtonFeedback.h"

using namespace room;

namespace {

constexpr char kBidRow[] = "JiaoFenBtnStatus1";
constexpr int kHighestBid = 3;
// The server gets and sends the same number for calling and for grabbing. Which of the two is
// meant follows from whether the landlord's role was already called.
constexpr int kCalledOrGrabbed = 1;

bool IsLocalUser(int userId) {
    return userId == g_MyUserData->GetID();
}

/// The local player's turn to bid, which the server takes while auto-play is on.
bool BidsNow(int userId) {
    return IsLocalUser(userId) && !IsSpectator() && PlayerAt(kOwnSeat).m_autoPlay == 0;
}

}  // namespace

// The step that both kinds of bidding share. It has to run before new buttons are shown, because
// it closes the row when the local player was the previous bidder and would otherwise remove the
// fresh one.
void CLandlordGameRoom::PassBidding(int previousId, int nextId) {
    HideClock();
    RunClockAt(nextId, Hand().m_operateTime);
    if (CLandVantaPlayer* next = ViewOfUser(nextId)) next->HideUserActionFont();
    if (IsLocalUser(previousId)) hideJiaoFenBtn();
}

void CLandlordGameRoom::onCallLandlord(kfSVar& turn) {
    const int previousId = turn["PreScoreUserID"].ToInt();
    const int previousBid = turn["PreScore"].ToInt();
    const int nextId = turn["NextScoreUserID"].ToInt();

    PassBidding(previousId, nextId);
    if (BidsNow(nextId) && ViewOfUser(nextId) && previousBid <= kHighestBid) {
        showJiaoFenBtn(turn["IsMustCall"].ToInt() != 0, previousBid);
    }
    // An id of 0 means that nobody has bid yet, so there is nothing to announce.
    if (previousId == 0) return;
    if (CLandVantaPlayer* view = ViewOfUser(previousId)) view->OnUserJiaoFen(previousBid);
    if (const auto* bidder = Table().GetPlayerbyUserId(previousId)) Audio().PlayCallScore(bidder->m_sex, previousBid);
}

void CLandlordGameRoom::onGrabLandlord(kfSVar& turn) {
    const int previousId = turn["PreCallUserID"].ToInt();
    const int choice = turn["PreAction"].ToInt();
    const int nextId = turn["NextCallUserID"].ToInt();
    // Read before the flag changes, so that the first call is shown and spoken as a call and not
    // as a grab. The next player's buttons use the updated flag and offer grabbing.
    const bool wasCalled = Hand().m_landlordCalled;
    if (choice == kCalledOrGrabbed) Hand().m_landlordCalled = true;

    PassBidding(previousId, nextId);
    if (BidsNow(nextId) && ViewOfUser(nextId)) showGrabLandlordBtn(Hand().m_landlordCalled);
    if (previousId == 0) return;
    if (CLandVantaPlayer* view = ViewOfUser(previousId)) view->OnUserGrabLand(GrabWord(wasCalled, choice != 0));
    if (const auto* bidder = Table().GetPlayerbyUserId(previousId)) {
        Audio().PlayCallLandlord(bidder->m_sex, choice, wasCalled);
    }
}

void CLandlordGameRoom::showJiaoFenBtn(bool mustCall, int previousBid) {
    // The flag of a score holds while that score beats the previous bid: after a bid of 1 it is
    // false for 1 and true for 2. Passing depends on mustCall alone, and the highest score has no
    // condition here.
    const RowButton buttons[] = {
        {"JiaoFen0", "JiaoFenFont0", 0, !mustCall, "GameRoomPack/icon_bujiao_d.png"},
        {"JiaoFen1", "JiaoFenFont1", 1, previousBid < 1, "GameRoomPack/icon_1fen_d.png"},
        {"JiaoFen2", "JiaoFenFont2", 2, previousBid < 2, "GameRoomPack/icon_2fen_d.png"},
        {"JiaoFen3", "JiaoFenFont3", kHighestBid},
    };
    OpenButtonRow(m_bidNode, kBidRow, this);
    for (const RowButton& button : buttons) {
        AddRowButton(button, std::bind_front(&CLandlordGameRoom::OnJiaoFenBtn, this), m_bidNode);
    }
}

void CLandlordGameRoom::showGrabLandlordBtn(bool grabPhase) {
    const auto add = [&](const char* name, bool yes, const std::string& title) {
        auto* button = AddButtonGameRoom(name, std::bind_front(&CLandlordGameRoom::OnGrabBtn, this), m_bidNode);
        if (!button) return;
        // The tag records the phase as well as the choice, in the same words that the player views
        // show. OnGrabBtn reads the choice back from it.
        button->setTag(GrabWord(grabPhase, yes));
        button->setTitleText(title);
    };
    OpenButtonRow(m_bidNode, kBidRow, this);
    add("NotRableLable", false, grabPhase ? ReaderText("不抢", "不搶") : std::string("不叫"));
    add("RableLable", true, grabPhase ? ReaderText("抢地主", "搶地主") : std::string("叫地主"));
}

// Both kinds of bidding open their buttons in the same row, so this closes either.
void CLandlordGameRoom::hideJiaoFenBtn() {
    CloseButtonRow(m_bidNode);
}

void CLandlordGameRoom::OnJiaoFenBtn(engine::Widget* sender, Phase phase) {
    // Connection is asked about only after a real release. If the server can't be reached, the row
    // stays open and nothing is sent.
    if (!ButtonReleased(sender, phase, Feedback::kScale) || !ReachesServer()) return;
    // The tag goes out as the score itself, so each button must carry its own bid as its tag.
    CNetSystem::instance()->UserCall(sender->getTag());
    hideJiaoFenBtn();
}

void CLandlordGameRoom::OnGrabBtn(engine::Widget* sender, Phase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale) || !ReachesServer()) return;
    // The yes button has a different tag in each phase, so both are compared. Any other tag is
    // sent as 0, a refusal.
    const bool yes = sender->getTag() == GrabWord(false, true) || sender->getTag() == GrabWord(true, true);
    CNetSystem::instance()->UserCallLand(yes ? kCalledOrGrabbed : 0);
    hideJiaoFenBtn();
}
