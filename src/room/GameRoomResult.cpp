// The end of a hand: the cards that were left, the money, and the result board.
#include "app/GameConfig.h"
#include "app/Popups.h"
#include "foundation/Display.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "room/CardManager.h"
#include "room/GameRoomSupport.h"
#include "room/VantaPlayer.h"
#include "room/overlays/ResultBoard.h"
#include "room/overlays/RoomUpLevel.h"
#include "widgets/CoinRain.h"

using namespace room;

namespace {

// The cards left over and the money changes stay in view this long before the board opens over
// them.
constexpr float kResultDelaySeconds = 2.5F;
constexpr engine::Color4 kResultBoardColor{255, 255, 255, 168};
constexpr float kOwnCardsLeftRise = 38;
constexpr float kCardsLeftScale = 0.6F;

// Takes the player by mutable reference because `CalcateNickName` has to run before `m_nickName`
// is copied: the row then carries the name worked out for the current language.
playerResult_t ResultRow(CLandlordPlayer& player) {
    player.CalcateNickName(g_pGameEngine->GetLaguageCode());
    return {.nickName = player.m_nickName,
            .moneyChange = player.m_lastWinMoney,
            .role = player.m_role,
            .preSeatId = player.GetPreSeatID(),
            .headerId = player.m_headerId,
            .levelName = player.m_levelName,
            .headUrl = player.m_headUrl};
}

}  // namespace

void CLandlordGameRoom::onGameOver() {
    Controller().ClearMemoryCache();
    ForgetHand();
    m_dealtCount = 0;
    UpdateLeftCard();
    // A spectator has no own view, and `OwnHand()` returns null then, so the check has to come
    // first.
    if (m_selfPlayer) OwnHand()->EnableTouchWhite();

    CRoom& hand = Hand();
    // Replaces the whole previous result, so no row of the last hand can survive in a seat that
    // has no view now.
    m_results = {{}, hand.m_roomBaseRX, hand.m_bidMultiple, hand.m_bombMultiple, hand.m_springMultiple};
    for (const auto& [seat, view] : m_players) {
        view->changeRoleReadyView();
        view->updateUserMoney();
        ShowCardsLeft(seat);
        GameOverMoney(seat, PlayerAt(seat).m_lastWinMoney);
        // Seats count from 1 and rows from 0: seat 3 fills the row at index 2.
        m_results.rows.at(seat - 1) = ResultRow(PlayerAt(seat));
    }
    // The board plays one of these as it opens.
    for (const char* sound : {"musicex/Win", "musicex/Lose"}) Audio().LoadEffectMusicInBackground(sound);
    scheduleOnce(kResultTimer, kResultDelaySeconds, [this] { ShowResultBoard(); });
    hand.OnRoomGameOver();
    ShowWildFace();

    // Reads the copy, since `OnRoomGameOver` has already run on the hand. A multiple of 1 changes
    // nothing and gets no animation.
    if (m_results.springMultiple > 1) AddChunTianAnim();
    Audio().PlayBGMusic();
    InitSound();
    HideNoticeMatch();
}

void CLandlordGameRoom::ShowCardsLeft(int seat) {
    const CardList& cards = Hand().GetResultCard(seat - 1);
    CLandVantaPlayer* view = GetPlayerClass(seat);
    CCardManager* panel = view->GetCardPanel();
    // The word of the seat's last turn would lie over the cards that it has kept.
    if (!cards.empty()) view->HideUserActionFont();
    // While spectating `m_selfPlayer` is null, so the bottom seat takes this branch as well.
    if (view != m_selfPlayer) return panel->OutClientCard(panel, cards, false, kCardsLeftScale);

    const engine::Vec2 center = panel->GetCenterPos();
    // The raise lasts for the one `SendCard` call. The centre is put back straight after it, or
    // each hand would climb another step.
    panel->SetCenterPos(center + engine::Vec2(0, kOwnCardsLeftRise * g_display.scaleY));
    view->SendCard(cards, false);
    panel->SetCenterPos(center);
    panel->DisableTouchGray();
}

void CLandlordGameRoom::ShowResultBoard() {
    CResultBoard* board = CResultBoard::create(kResultBoardColor);
    if (!board) return;
    for (const playerResult_t& row : m_results.rows) board->AddInfo(row);
    board->SetResultInfo(m_results.totalMultiple, m_results.bidMultiple, m_results.bombMultiple,
                         m_results.springMultiple);
    board->LoadResultBoard();
    OpenOnLadderUnder(board, popups::kResultBoard, this);
}

void CLandlordGameRoom::OnUpLevel(kfSVar& event) {
    if (IsSpectator()) return;
    UpdateMoney();
    OpenOnLadder(CRoomUpLevel::create(event), popups::kUpLevel);
    RainCoins(Ladder::kPromptEffect);
}
