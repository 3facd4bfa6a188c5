// The deal, the three bottom cards, and the start of the play.
#include <string>

#include "engine/Actions.h"
#include "foundation/PopuLayer.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/GameRoomSupport.h"
#include "room/TimerClock.h"
#include "room/VantaPlayer.h"
#include "rules/GameLogic.h"

using namespace room;

namespace {

constexpr float kBottomCardScale = 0.6F;
constexpr int kBottomCardZOrder = 200;
/// How long the bottom cards stay where they were turned over, and how long they then take to their last places.
constexpr float kBottomCardRestSeconds = 0.5F;
constexpr float kBottomCardMoveSeconds = 0.5F;

// The two name builders differ by one zero: index 2 gives "BackCard2" here and "BackCard02" in
// LastPlace. These are keys into the room layout, so a change of spelling must be matched there.
std::string FirstPlace(std::size_t index) {
    return "BackCard" + std::to_string(index);
}

std::string LastPlace(std::size_t index) {
    return "BackCard0" + std::to_string(index);
}

}  // namespace

// Resets what the last hand left on the table, then deals. The flags are set before the cards are
// sent, because AfterSendCard and onStartGame decide by them which of the two shows the start.
void CLandlordGameRoom::onSendCard() {
    unschedule(kResultTimer);
    removeChildByName(kResultBoardName);
    ShowCornerButtons(true);
    for (const auto& [seat, view] : m_players) {
        view->hideReadyIcon();
        view->onGameReadyStart(false);
        view->HideUserActionFont();
        view->ClearUserCard();
    }
    m_clock->stop();
    m_dealtCount = 0;
    m_startShown = false;
    // A spectator gets no hand dealt here, so there is no deal to wait for.
    m_dealDone = IsSpectator();
    // A new deal has no wild face until the landlord is known.
    HideWildFace();

    if (IsSpectator()) {
        UpdateLeftCard();
    } else if (m_selfPlayer) {
        // The shuffle works on a local copy, so the order in m_handCards stays as it was.
        CardList cards = PlayerAt(kOwnSeat).m_handCards;
        CGameLogic::GetInstance()->RandCardListFromSource(cards);
        OwnHand()->EnableTouchWhite();
        m_selfPlayer->SendCard(cards, true);
    }
    Audio().PlaySpecialEffect(SoundEffect::kDeal);
    AddBackCard(kUnknownBottomCards);
    Hand().SetRoomBaseRX(1);
    UpdateRoomBaseTime();
}

// Each call counts one more card for all seats alike: the third call shows 3 everywhere, whatever
// m_cardNums says.
void CLandlordGameRoom::UpdatePlayerSendLeftCard() {
    ++m_dealtCount;
    // A start that overtook the deal has given the landlord three cards more.
    if (m_startShown) return UpdateLeftCard();
    for (const auto& [seat, view] : m_players) view->onUpdateLeftCard(m_dealtCount);
}

// If the game started while cards were still being dealt, onStartGame left the start unshown, and
// it is made up for here.
void CLandlordGameRoom::AfterSendCard() {
    m_dealDone = true;
    if (Hand().m_gamePhase == GamePhase::kPlaying) DoAfterGameStart();
}

void CLandlordGameRoom::onStartGame() {
    RemovePopuUpView(kUpLevelBoardName);
    Controller().ClearMemoryCache();
    hideJiaoFenBtn();
    for (const auto& [seat, view] : m_players) view->OnUserJiaoFen(CLandVantaPlayer::kNoWord);
    // During the player's own deal this is skipped and left to AfterSendCard; m_startShown keeps a
    // repeated start from turning the bottom cards over again.
    if ((m_dealDone && !m_startShown) || IsSpectator()) DoAfterGameStart();
    Audio().PlaySpecialEffect(SoundEffect::kStart);
    RunClockAt(Hand().m_curUserId, Hand().m_operateTime);

    const CLandlordPlayer& me = PlayerAt(kOwnSeat);
    if (m_selfPlayer && me.m_role == PlayerRole::kLandlord) m_selfPlayer->ReSendCard(me.m_handCards);
    UpdateLeftCard();
}

void CLandlordGameRoom::DoAfterGameStart() {
    // Must come before MoveBackCard, whose call to MarkWildBottomCards does nothing while this
    // flag is false.
    m_startShown = true;
    MoveBackCard();
    UpdateRole();
}

void CLandlordGameRoom::UpdateLeftCard() {
    for (const auto& [seat, view] : m_players) view->onUpdateLeftCard(PlayerAt(seat).m_cardNums);
}

void CLandlordGameRoom::RunClockAt(int userId, int seconds) {
    // Seat 0 means that the user has no seat here; the clock is then left as it is.
    if (const int seat = _converUserToSeat(userId)) m_clock->play(seat, seconds, CLandTimerClock::m_OutCard);
}

void CLandlordGameRoom::AddBackCard(const BottomCards& cards) {
    RemoveBackCards();
    for (std::size_t i = 0; i < kBottomCards; ++i) {
        m_backCard[i] = CreateDoubleCard(FirstPlace(i), cards[i], kBottomCardScale, m_diPaiNode);
        m_backCard[i]->setLocalZOrder(kBottomCardZOrder);
    }
}

// Puts the cards straight at their last places, without flip or move. RestorePlay uses it, after
// onReconnected has set m_startShown, so wild cards get marked.
void CLandlordGameRoom::AddEndBackCard(const BottomCards& cards) {
    RemoveBackCards();
    for (std::size_t i = 0; i < kBottomCards; ++i) {
        m_backCard[i] = CreateBigCard(LastPlace(i), cards[i], kBottomCardScale, m_diPaiNode);
        m_backCard[i]->setLocalZOrder(kBottomCardZOrder);
    }
    MarkWildBottomCards();
}

void CLandlordGameRoom::MoveBackCard() {
    using namespace engine::act;
    // Whatever lies there may be an earlier hand's, face up already, or nothing at all.
    AddBackCard(kUnknownBottomCards);
    const BottomCards cards = KnownBottomCards();
    for (std::size_t i = 0; i < kBottomCards; ++i) {
        CardSprite* card = m_backCard[i];
        card->SetCardValue(cards[i]);
        card->SetDoubleCardHide();
        card->openCard();
        // The wait covers the flip as well: a flip of 0.3 seconds starts the move at 0.8 and ends
        // it at 1.3.
        card->runAction(after(card->m_flipTime + kBottomCardRestSeconds,
                              moveTo(kBottomCardMoveSeconds, RoomLayoutPosition(LastPlace(i)))));
    }
    MarkWildBottomCards();
}

void CLandlordGameRoom::RemoveBackCards() {
    // Taken by reference, so that Discard gets the member's own pointer and not a copy.
    for (CardSprite*& card : m_backCard) Discard(card);
}

void CLandlordGameRoom::MarkWildBottomCards() {
    const CRoom& hand = Hand();
    // Before that they are the backs of three cards of no face.
    if (!m_startShown || !hand.m_laiziMode || hand.m_laiziFace == 0) return;
    for (CardSprite* card : m_backCard) {
        if (!card || !IsWild(card->GetCardValue(), hand.m_laiziFace)) continue;
        card->SetIsLaizi(true);
        card->updateLaiziData();
    }
}
