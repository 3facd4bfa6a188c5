// The play: the local player's turn, everybody's plays and passes, and auto-play.
#include <utility>

#include "app/Localized.h"
#include "base/Clock.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/ProcessHUD.h"
#include "foundation/SVar.h"
#include "foundation/SpriteHelpers.h"
#include "protocol/NetSystem.h"
#include "room/CardManager.h"
#include "room/GameRoomSupport.h"
#include "room/RoomCoord.h"
#include "room/TimerClock.h"
#include "room/VantaPlayer.h"
#include "rules/GameLogic.h"
#include "widgets/ButtonFeedback.h"

using namespace room;

namespace {

constexpr char kActionTimer[] = "ACTIONTIMEOUT";
constexpr float kActionTimeOutSeconds = 6;
/// Two hint presses closer than this are one double tap.
constexpr std::int64_t kDoubleTapMs = 400;
/// Two presses closer than this are one press: no one presses twice on purpose so quickly, but a double click does.
constexpr std::int64_t kOnePressMs = 120;

constexpr float kTipFadeInSeconds = 0.5F;
constexpr float kTipStaySeconds = 0.5F;
constexpr float kTipFadeOutSeconds = 1;

/// Above the seat's own z order.
constexpr int kCancelButtonRise = 2;

enum class Verdict {
    kLegal,
    kNothingRaised,
    kInvalid,  ///< The only refusal that is explained with a tip.
    kTooLowWithWildCards,
};

/// Whether the cards may be laid on the table as it stands. For legal ones, `reading` is how they are to be shown.
Verdict Judge(CardList cards, const CRoom& hand, WildReading& reading) {
    CardList toBeat = hand.m_turnCards;
    if (!hand.m_laiziMode) {
        if (CGameLogic::GetCardType(cards) == CardType::kInvalid) return Verdict::kInvalid;
        if (!toBeat.empty() && !CGameLogic::CompareCard(cards, toBeat)) return Verdict::kInvalid;
        reading.cards = std::move(cards);
        return Verdict::kLegal;
    }
    if (CGameLogic::GetMtiMagicCardType(cards, hand.m_laiziFace, reading) == CardType::kInvalid) {
        return Verdict::kInvalid;
    }
    if (toBeat.empty() || CGameLogic::LaiziCompareCard(cards, toBeat, hand.m_laiziFace, hand.m_laiziUsed, reading)) {
        return Verdict::kLegal;
    }
    return Verdict::kTooLowWithWildCards;
}

}  // namespace

// The local player's turn.

bool CLandlordGameRoom::IsOwnTurn() const {
    // A play or pass that the server has not confirmed yet has used the turn up.
    return m_selfPlayer && Hand().m_curUserId == Table().GetHostPlayer()->m_userId && !isScheduled(kActionTimer) &&
           !m_selfPlayer->GetLocalOutCard();
}

void CLandlordGameRoom::onMyselfOutCard(kfSVar& turn) {
    HideOutCardButton();
    AddOutCardButton();
    // On auto-play the server passes for the player, who has nothing to be told; the word would lie behind the button
    // that ends auto-play, all but its plate hidden.
    if (turn["IsCanOutCard"].ToInt() == 0 && PlayerAt(kOwnSeat).m_autoPlay == 0) {
        CantNotOutTip(ReaderPicture("#GameRoomPack/f_ns.png"));
    }
}

void CLandlordGameRoom::AddOutCardButton() {
    const CLandlordPlayer& me = PlayerAt(kOwnSeat);
    if (me.m_autoPlay != 0) return;
    const bool leads = Hand().m_newTurn != 0;
    const RowButton buttons[] = {
        {"PassBtn1", "PassBtnFont1", kPass, !leads, "GameRoomPack/icon_buchu_d.png"},
        {"OutCardBtn1", "OutCardBtnFont1", kPlay, leads || me.m_canOutCard, "GameRoomPack/icon_chupai_d.png"},
        {"GetTipBtn1", "GetTipBtnFont1", kHint},
        {"ReSelectBtn1", "ReSelectBtnFont1", kReselect},
    };
    OpenButtonRow(m_playNode, "OutCardBtnNode1", this);
    for (const RowButton& button : buttons) {
        AddRowButton(button, std::bind_front(&CLandlordGameRoom::OnOutCardBtn, this), m_playNode);
    }
}

void CLandlordGameRoom::HideOutCardButton() {
    CloseButtonRow(m_playNode);
}

void CLandlordGameRoom::HideClock() {
    m_clock->setVisible(false);
}

void CLandlordGameRoom::OnOutCardBtn(engine::Widget* sender, Phase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) OnUserActionOnCard(sender->getTag());
}

int CLandlordGameRoom::OnUserActionOnCard(int action) {
    if (!IsOwnTurn()) return 0;
    if (action == kPass) return Pass() ? 1 : 0;
    if (action == kPlay) return PlaySelection() ? 1 : 0;
    if (action == kReselect) OwnHand()->Card_Reset();
    if (action == kHint) RaiseHint();
    return 1;
}

bool CLandlordGameRoom::ReachesServer() {
    if (CNetSystem::instance()->IsRoomLoggedIn()) return true;
    VantaProcessHUD* tip = ShowTipStatus(LocalizedIt("str_net_have_problem"), 0, this, kStatusTipName);
    tip->setPosition(convertToNodeSpace(PlaceForTip(tip->GetBoxSize())));
    return false;
}

void CLandlordGameRoom::OnRoomOnline() {
    removeChildByName(kStatusTipName);
}

bool CLandlordGameRoom::Pass() {
    if (!ReachesServer()) return false;
    if (CNetSystem::instance()->OnUserPass() != CNetSystem::kSent) return false;
    StartActionTimeOut();
    HideOutCardButton();
    OwnHand()->Card_Reset();
    return true;
}

bool CLandlordGameRoom::PlaySelection() {
    if (!ReachesServer()) return false;
    CCardManager& hand = *OwnHand();
    const CardList cards = hand.m_selectedCards;
    WildReading reading;
    const Verdict verdict = cards.empty() ? Verdict::kNothingRaised : Judge(cards, Hand(), reading);
    if (verdict != Verdict::kLegal) {
        if (verdict == Verdict::kInvalid) AddCardIsInValidTip();
        if (verdict == Verdict::kNothingRaised) {
            Controller().AddTipMsg(ReaderText("请选择要出的牌", "請選擇要出的牌"), kTipSeconds);
        }
        hand.Card_Reset();
        return false;
    }
    // Nothing has changed up to here, so a play that comes too soon after the last can simply be tried again.
    if (CNetSystem::instance()->OnUserOutCard(cards) != CNetSystem::kSent) return false;
    StartActionTimeOut();

    CLandlordPlayer& host = *Table().GetHostPlayer();
    if (Hand().m_laiziMode) {
        Hand().m_laiziUsed = reading.used;
        host.m_laiziReplaceCards = reading.substitutes;
    }
    host.MinOutCardNums(static_cast<int>(cards.size()));

    // The play is shown at once; the server's echo will only confirm it.
    hand.SetFinalCards(reading.cards, reading.substitutes);
    hand.OutBaseCard(cards, false);
    CardAnimationSound_Self(PlayerAt(kOwnSeat), reading.cards);
    m_selfPlayer->SetLocalOutCard(true);
    MyselfOutCardAnim();
    HideClock();
    HideOutCardButton();
    return true;
}

void CLandlordGameRoom::RaiseHint() {
    CardList cards = CCardManager::SpriteLinkCardToArrary(OwnHand()->m_handCards);
    if (cards.empty()) return;
    const std::int64_t now = base::TickMilliseconds();
    if (now - m_lastHintMs < kOnePressMs) return;
    CGameLogic::SortCardList(cards);  // The sort button may have put them in groups.
    auto hint = Hand().TipOutCard(cards);
    // The cycle's empty step lowers the cards, which a quick second press never means: it goes on to the first hint
    // again.
    const bool quickAgain = now - std::exchange(m_lastHintMs, now) < kDoubleTapMs;
    if (hint && hint->empty() && quickAgain) hint = Hand().TipOutCard(cards);
    if (hint) {
        OwnHand()->On_User_NeedPromote(*hint);
    } else {
        Pass();
    }
}

void CLandlordGameRoom::StartActionTimeOut() {
    scheduleOnce(kActionTimer, kActionTimeOutSeconds, [this] { TimeOutForActionCheck(); });
}

void CLandlordGameRoom::StopActionTimeOut() {
    unschedule(kActionTimer);
}

void CLandlordGameRoom::TimeOutForActionCheck() {
    CNetSystem::instance()->ReconnectWithNoActionTimeOut();
}

void CLandlordGameRoom::CantNotOutTip(const std::string& picture) {
    using namespace engine::act;
    engine::Sprite* tip = IsSpectator() ? nullptr : AddSpriteGameRoom("WarnCantOutTip", this);
    if (!tip) return;
    tip->setName("PassTip");
    SetSpritePicture(tip, picture);
    tip->setOpacity(0);
    tip->runAction(
        sequence(fadeIn(kTipFadeInSeconds), delay(kTipStaySeconds), fadeOut(kTipFadeOutSeconds), removeSelf()));
}

void CLandlordGameRoom::AddCardIsInValidTip() {
    CantNotOutTip(ReaderPicture("#GameRoomPack/f_ow.png"));
}

// The plays and passes that the server announces.

void CLandlordGameRoom::BeginTurn() {
    HideClock();
    HideOutCardButton();  // Still there when the server has acted for the local player.
    RunClockAt(Hand().m_curUserId, Hand().m_outCardTime);
    if (CLandVantaPlayer* view = ViewOfUser(Hand().m_curUserId)) {
        view->GetCardPanel()->ClearUserOutCard();
        view->HideUserActionFont();
    }
}

void CLandlordGameRoom::onUserOutCard() {
    BeginTurn();
    const int seat = _converUserToSeat(Hand().m_lastOutUserId);
    if (CLandVantaPlayer* view = GetPlayerClass(seat)) {
        if (view == m_selfPlayer) {
            ShowOwnPlay();
        } else {
            ShowOthersPlay(PlayerAt(seat), *view);
            PlayOutCardAnim(seat);
        }
    }
    UpdateLeftCard();
}

void CLandlordGameRoom::ShowOwnPlay() {
    if (m_selfPlayer->GetLocalOutCard()) return m_selfPlayer->SetLocalOutCard(false);

    // The server has played for the local player: on a time-out, or in auto-play. It gives the cards as they left the
    // hand, and beside them what the wild ones stood for, which is what is shown.
    CLandlordPlayer& me = PlayerAt(kOwnSeat);
    const CardList& laid = Hand().m_turnCards;
    const CardList shown = CGameLogic::PutSubstitutes(laid, Hand().m_laiziFace, me.m_laiziReplaceCards);
    OwnHand()->SetFinalCards(shown, me.m_laiziReplaceCards);
    OwnHand()->OutBaseCard(laid, me.m_autoPlay != 0);
    me.m_laiziReplaceCards.clear();
    AnnouncePlay(me, shown, me.m_cardNums);
}

void CLandlordGameRoom::ShowOthersPlay(CLandlordPlayer& player, CLandVantaPlayer& view) {
    view.GetCardPanel()->PlayerOutCard(&view, Hand().m_turnCards, true);
    SetOutCardLaizi(view.GetCardPanel(), player.GetPreSeatID());
    player.m_laiziReplaceCards.clear();
    CardAnimationSound(player);
}

void CLandlordGameRoom::onUserPass() {
    BeginTurn();
    const int seat = _converUserToSeat(Hand().m_lastOutUserId);
    CLandVantaPlayer* view = GetPlayerClass(seat);
    if (!view) return;
    view->SetLocalOutCard(false);
    view->OnUserPass();
    Audio().PlayPassSound(PlayerAt(seat).m_sex);
}

// Auto-play. The room only asks; it changes what it shows when the server has agreed.

// Until the server has agreed, the own state is the old one: a second request would ask for the same again.
void CLandlordGameRoom::RoomTuoGuan() {
    if (IsSpectator() || !BeginIntention(Intention::kAutoPlay)) return;
    CNetSystem::instance()->OnUserRequireAI(PlayerAt(kOwnSeat).m_autoPlay == 0 ? 1 : 0);
}

void CLandlordGameRoom::OnCancleAIBtn(engine::Widget* sender, Phase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) RoomTuoGuan();
}

void CLandlordGameRoom::onUserAI(kfSVar& event) {
    const int seat = _converUserToSeat(event["UserID"].ToInt());
    if (seat == 0) return;
    Audio().PlaySpecialEffect(SoundEffect::kAutoPlay);
    ShowAutoPlay(seat);
}

void CLandlordGameRoom::ShowAutoPlay(int seat) {
    const bool on = PlayerAt(seat).m_autoPlay != 0;
    CLandVantaPlayer* view = GetPlayerClass(seat);
    view->onUserAI(on);
    if (view != m_selfPlayer) return;
    if (on) {
        HideOutCardButton();
        // The server bids for the player too; a turn it has begun to bid is its own even if auto-play ends.
        hideJiaoFenBtn();
        OwnHand()->DisableTouchGray();
        ShowCancleAIBtn();
    } else {
        HideCancleAIBtn();
        OwnHand()->EnableTouchWhite();
        if (Hand().m_gamePhase == GamePhase::kPlaying && IsOwnTurn()) AddOutCardButton();
    }
}

void CLandlordGameRoom::ShowCancleAIBtn() {
    if (!m_cancelAIBtn) {
        const auto callback = std::bind_front(&CLandlordGameRoom::OnCancleAIBtn, this);
        m_cancelAIBtn = AddButtonGameRoom("CancleAIBtn", callback, this);
    }
    if (!m_cancelAIBtn) return;
    m_cancelAIBtn->setLocalZOrder(CLandRoomCoord::instance()->m_SeatZOrder[kOwnSeat] + kCancelButtonRise);
    m_cancelAIBtn->setVisible(true);
}

void CLandlordGameRoom::HideCancleAIBtn() {
    if (m_cancelAIBtn) m_cancelAIBtn->setVisible(false);
}
