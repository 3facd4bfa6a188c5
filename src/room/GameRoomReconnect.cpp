// Redrawing a running hand from the table state alone, without its animations and voices.
#include "engine/ui/Button.h"
#include "foundation/PopuLayer.h"
#include "room/CardManager.h"
#include "room/GameRoomSupport.h"
#include "room/TimerClock.h"
#include "room/VantaPlayer.h"

using namespace room;

namespace {

void ShowLastBid(const CLandlordPlayer& player, CLandVantaPlayer& view) {
    const int bid = player.GetCurActionScore();
    if (player.GetUserCurAction() == PlayerAction::kGrabbed) {
        view.OnUserGrabLand(GrabWord(Hand().m_landlordCalled, bid != 0));
    } else if (player.GetUserCurAction() == PlayerAction::kCalledScore && Hand().m_bidMode == BidMode::kCallScore) {
        view.OnUserJiaoFen(bid);
    }
}

void ShowLastPlay(const CLandlordPlayer& player, CLandVantaPlayer& view) {
    if (player.GetUserCurAction() == PlayerAction::kPlayed) {
        // The state gives each play as it was laid: it is shown as it was read, as the play was shown when made.
        const WildReading reading = Hand().ReadLaidPlay(player.GetCurOutCard());
        CCardManager* cards = view.GetCardPanel();
        cards->PlayerOutCard(&view, reading.cards, false);
        if (Hand().m_laiziMode) cards->MarkWildCards(reading.substitutes, Hand().m_laiziFace);
    } else if (player.GetUserCurAction() == PlayerAction::kPassed) {
        view.OnUserPass();
    }
}

}  // namespace

void CLandlordGameRoom::onReconnected() {
    const GamePhase phase = Hand().m_gamePhase;
    const bool running = phase == GamePhase::kBidding || phase == GamePhase::kPlaying;

    RemovePopuUpView(kUpLevelBoardName);
    Discard(m_cancelAIBtn);
    StopActionTimeOut();
    HideOutCardButton();
    hideJiaoFenBtn();
    m_clock->stop();
    ShowCornerButtons(running);
    for (const auto& [seat, view] : m_players) {
        view->HideUserActionFont();
        view->GetCardPanel()->ClearUserOutCard();
        view->SetLocalOutCard(false);
        if (!running) continue;
        view->hideReadyIcon();
        view->onGameReadyStart(false);
    }
    ShowWildFace();
    if (m_selfPlayer) m_selfPlayer->SendCard(PlayerAt(kOwnSeat).m_handCards, false);
    if (!running) return;
    // The last result left the hand greyed and still; a deal that the cut swallowed would have woken it.
    if (m_selfPlayer) OwnHand()->EnableTouchWhite();

    removeChildByName(kResultBoardName);
    UpdateLeftCard();
    m_dealDone = true;
    m_startShown = phase == GamePhase::kPlaying;
    if (m_startShown) {
        RestorePlay();
    } else {
        RestoreBidding();
    }
}

void CLandlordGameRoom::RestoreBidding() {
    const CRoom& hand = Hand();
    const CLandVantaPlayer* bidder = ViewOfUser(hand.m_nextBidUserId);
    for (const auto& [seat, view] : m_players) {
        if (view != bidder) ShowLastBid(PlayerAt(seat), *view);
    }
    clearTableForGame();
    AddBackCard(kUnknownBottomCards);
    RunClockAt(hand.m_nextBidUserId, hand.m_leftTime);

    if (!m_selfPlayer) return;
    // The server bids for a player on auto-play.
    for (const int seat : kSeats) ShowAutoPlay(seat);
    if (bidder != m_selfPlayer || PlayerAt(kOwnSeat).m_autoPlay != 0) return;
    if (hand.m_bidMode == BidMode::kCallScore) {
        showJiaoFenBtn(false, hand.m_preBid);
    } else {
        showGrabLandlordBtn(hand.m_landlordCalled);
    }
}

void CLandlordGameRoom::RestorePlay() {
    const CLandVantaPlayer* actor = ViewOfUser(Hand().m_curUserId);
    for (const auto& [seat, view] : m_players) {
        if (view != actor) ShowLastPlay(PlayerAt(seat), *view);
    }
    AddEndBackCard(KnownBottomCards());
    UpdateRole();
    RunClockAt(Hand().m_curUserId, Hand().m_leftTime);

    if (!m_selfPlayer) return;
    // This also brings back the play buttons when it is the local player's turn.
    for (const int seat : kSeats) ShowAutoPlay(seat);
    Audio().PlaySpecialEffect(SoundEffect::kAutoPlay);
}
